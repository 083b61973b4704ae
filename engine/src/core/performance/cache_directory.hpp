#pragma once
// Where the persistent cache keeps its file, and the file-system steps that
// keep that file whole and private: folders made 0700 and checked to be the
// user's own, the file written to a fresh temporary and renamed over the
// old one, never a link followed, and a size bound on what is read.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace quorvane {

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

// Replaces `file` (in `directory`) with `text`: written to a new file of
// mode 0600 beside it, flushed to disk, then renamed over it. A link at
// that name is replaced, never followed. The error text on failure.
std::optional<std::string> replace_file_atomically(const std::filesystem::path& directory,
                                                   const std::filesystem::path& file, std::string_view text);

struct CacheFileRead {
  enum class Status : std::uint8_t { Missing, Failed, Read };
  Status status = Status::Missing;
  std::string text;  // the contents, or the error text
};

// Reads the whole file without following a link at its name; a file larger
// than kMaxCacheFileBytes is refused.
CacheFileRead read_cache_file(const std::filesystem::path& file);

// The text of a failed system call: "No such file or directory (os error 2)".
std::string os_error_text(int error);

}  // namespace quorvane
