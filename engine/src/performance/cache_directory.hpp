#pragma once
// Where the persistent cache keeps its file, and the file-system steps that
// keep that file whole and private and touch nothing else: the folder made
// 0700, checked to be the user's own and held open, so that every file is
// named relative to the checked folder and no link on the way is followed;
// files written to a fresh temporary and renamed over the old one; and a
// size bound on what is read. Renames of the cache file are made under a
// lock on the folder, so that one process never moves or replaces a file
// that another process has just put there.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.hpp"

namespace quorvane::inline performance {

// The largest cache file read or written.
inline constexpr std::uint64_t kMaxCacheFileBytes = std::uint64_t{256} << 20;

// XDG_CACHE_HOME/quorvane when that variable holds an absolute path, else
// <home>/.cache/quorvane with home from HOME (when absolute) or the user
// database (when absolute); empty when there is no absolute home, and the
// cache then stays in memory.
std::filesystem::path default_cache_directory();

// Hands out a file's text piece by piece: appends the next piece to its
// argument and gives false once the whole text has been handed out.
using TextPieces = std::function<bool(std::string&)>;

// A file as it was found: the same device, inode, size and modification
// time mean the same file, unchanged.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modified_seconds = 0;
  std::int64_t modified_nanoseconds = 0;

  // The same file, whatever was written to it since.
  bool same_file(const FileIdentity& other) const { return device == other.device && inode == other.inode; }
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

struct CacheFileRead {
  enum class Status : std::uint8_t { Missing, Failed, Read };
  Status status = Status::Missing;
  std::string text;  // the contents, or the error text
  // The regular file found at the name, once it was opened.
  std::optional<FileIdentity> file;
};

// What became of a file to be kept aside.
struct KeptAside {
  enum class Status : std::uint8_t { Kept, Gone, Failed };
  Status status = Status::Failed;
  std::string text;  // the new path, or the error text
};

// Why a cache folder cannot be used.
struct CacheDirectoryRefusal {
  std::string text;
  bool missing = false;  // the folder does not exist
};

// A cache folder that passed its checks, held open: every operation names
// its files relative to it. Failures of system calls are given as text.
class CacheDirectory {
 public:
  // Opens the folder without following a link at its name and checks that
  // it is a folder of this user that nobody else may write. With `create`,
  // the folder and its missing ancestors are made first (mode 0700).
  static Result<CacheDirectory, CacheDirectoryRefusal> open(const std::filesystem::path& directory, bool create);

  CacheDirectory(CacheDirectory&& other) noexcept;
  CacheDirectory& operator=(CacheDirectory&& other) noexcept;
  CacheDirectory(const CacheDirectory&) = delete;
  CacheDirectory& operator=(const CacheDirectory&) = delete;
  ~CacheDirectory();

  const std::filesystem::path& path() const noexcept { return path_; }

  // Reads the whole file without following a link at its name and without
  // waiting on a pipe or device there (only a regular file is read); a
  // file larger than kMaxCacheFileBytes is refused.
  CacheFileRead read_file(std::string_view name) const;

  // Replaces the file `name` with the text of `pieces`: written to a new
  // file of mode 0600 beside it, named ".quorvane_cache.<pid>.<random>.tmp",
  // flushed to disk, then renamed over it. The text is written as it comes,
  // a few pieces at a time, and the write is abandoned (the old file kept)
  // as soon as it passes `max_bytes`. A link at the name is replaced, never
  // followed; the file `keep`, when it is still at the name, is not
  // replaced. The error text on failure.
  std::optional<std::string> replace_file(std::string_view name, const TextPieces& pieces, std::uint64_t max_bytes,
                                          const std::optional<FileIdentity>& keep) const;

  // Renames the file `name` to "<name>.unreadable.<n>", with the first n
  // from 1 to 100 that is free, so that no save replaces it; only while the
  // file at the name is still `file`, unchanged: one that another process
  // moved or replaced meanwhile is Gone, and left as it is.
  KeptAside keep_aside(std::string_view name, const FileIdentity& file) const;

  // Deletes the file `name` (a link there, not what it names), unless it is
  // the file `keep`. Failures are ignored.
  void remove_file(std::string_view name, const std::optional<FileIdentity>& keep) const;

  // Removes the temporary files of saves that will never finish: regular
  // files of this user with a single link, named as above, whose process no
  // longer runs or that were not written to for an hour. Links, and files
  // of other users, are left alone. Failures are ignored.
  void remove_stale_temporary_files() const;

 private:
  CacheDirectory(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}

  // The file at the name, when there is one.
  std::optional<FileIdentity> identity_at(std::string_view name) const;
  // The file `keep` is at the name.
  bool holds(std::string_view name, const std::optional<FileIdentity>& keep) const;

  int fd_ = -1;
  std::filesystem::path path_;
};

// The text of a failed system call: "No such file or directory (os error 2)".
std::string os_error_text(int error);

}  // namespace quorvane::performance
