#pragma once
// Where the persistent cache keeps its file, and the file-system steps that
// keep that file whole and private: folders made 0700 and checked to be the
// user's own, the file written to a fresh temporary and renamed over the
// old one, never a link followed, and a size bound on what is read.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/result.hpp"

namespace quorvane::inline performance {

// The largest cache file read or written.
inline constexpr std::uint64_t kMaxCacheFileBytes = std::uint64_t{256} << 20;

// XDG_CACHE_HOME/quorvane when that variable holds an absolute path, else
// <home>/.cache/quorvane with home from HOME (when absolute) or the user
// database (when absolute); empty when there is no absolute home, and the
// cache then stays in memory.
std::filesystem::path default_cache_directory();

// Creates the folder and its missing ancestors (mode 0700) and checks that
// it is a real folder of this user that nobody else may write. The error
// text on failure.
std::optional<std::string> prepare_cache_directory(const std::filesystem::path& directory);

// Hands out a file's text piece by piece: appends the next piece to its
// argument and gives false once the whole text has been handed out.
using TextPieces = std::function<bool(std::string&)>;

// Replaces `file` (in `directory`) with the text of `pieces`: written to a
// new file of mode 0600 beside it, named ".quorvane_cache.<pid>.<random>.tmp",
// flushed to disk, then renamed over it. The text is written as it comes,
// a few pieces at a time, and the write is abandoned (the old file kept) as
// soon as it passes `max_bytes`. A link at that name is replaced, never
// followed. The error text on failure.
std::optional<std::string> replace_file_atomically(const std::filesystem::path& directory,
                                                   const std::filesystem::path& file, const TextPieces& pieces,
                                                   std::uint64_t max_bytes);

// Removes the temporary files of saves that will never finish from the
// folder: those whose process no longer runs, and any not written to for
// an hour. Failures are ignored.
void remove_stale_temporary_files(const std::filesystem::path& directory);

// Renames an unreadable cache file to "<file>.unreadable.<n>" with the
// first n from 1 that is free, so that no save replaces it. The new path,
// or the error text.
Result<std::filesystem::path, std::string> keep_file_aside(const std::filesystem::path& file);

struct CacheFileRead {
  enum class Status : std::uint8_t { Missing, Failed, Read };
  Status status = Status::Missing;
  std::string text;  // the contents, or the error text
  bool regular_file = false;  // a regular file was found at the name
};

// Reads the whole file without following a link at its name and without
// waiting on a pipe or device at its name (only a regular file is read); a
// file larger than kMaxCacheFileBytes is refused.
CacheFileRead read_cache_file(const std::filesystem::path& file);

// The text of a failed system call: "No such file or directory (os error 2)".
std::string os_error_text(int error);

}  // namespace quorvane::performance
