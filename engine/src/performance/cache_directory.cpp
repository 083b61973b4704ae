#include "performance/cache_directory.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <vector>

namespace quorvane::inline performance {

namespace {

namespace fs = std::filesystem;

std::optional<fs::path> absolute_from(const char* text) {
  if (text == nullptr || text[0] != '/') return std::nullopt;
  return fs::path(text);
}

std::optional<fs::path> home_directory() {
  if (auto home = absolute_from(std::getenv("HOME"))) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return std::nullopt;
  return absolute_from(found->pw_dir);
}

// Closes the descriptor when it goes out of scope.
struct FileDescriptor {
  int fd = -1;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

std::optional<std::string> make_folder(const fs::path& folder) {
  if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) return std::nullopt;
  return folder.string() + ": " + os_error_text(errno);
}

constexpr std::string_view kTemporaryPrefix = ".quorvane_cache.";
constexpr std::string_view kTemporarySuffix = ".tmp";
// A save that has not written for this long belongs to no running save.
constexpr std::time_t kStaleTemporarySeconds = 3600;
// Text is handed to the file in writes of about this size.
constexpr std::size_t kWriteChunkBytes = std::size_t{1} << 20;

std::string temporary_name() {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string name = std::string(kTemporaryPrefix) + std::to_string(::getpid()) + ".";
  for (int i = 0; i < 12; ++i) name += kDigits[random() % 36];
  return name + std::string(kTemporarySuffix);
}

// The process id in a temporary name, when it carries one.
std::optional<pid_t> writer_of(std::string_view name) {
  name.remove_prefix(kTemporaryPrefix.size());
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  pid_t pid = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + dot, pid);
  if (ec != std::errc() || end != name.data() + dot || pid <= 0) return std::nullopt;
  return pid;
}

bool is_temporary_name(std::string_view name) {
  return name.size() > kTemporaryPrefix.size() + kTemporarySuffix.size() && name.starts_with(kTemporaryPrefix) &&
         name.ends_with(kTemporarySuffix);
}

bool process_has_ended(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

std::optional<std::string> write_all(int fd, std::string_view text) {
  for (std::size_t written = 0; written < text.size();) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return os_error_text(errno);
    }
    written += static_cast<std::size_t>(n);
  }
  return std::nullopt;
}

}  // namespace

std::string os_error_text(int error) {
  return std::string(std::strerror(error)) + " (os error " + std::to_string(error) + ")";
}

fs::path default_cache_directory() {
  if (auto xdg = absolute_from(std::getenv("XDG_CACHE_HOME"))) return *xdg / "quorvane";
  if (auto home = home_directory()) return *home / ".cache" / "quorvane";
  return {};
}

std::optional<std::string> prepare_cache_directory(const fs::path& directory) {
  // Missing folders are made one level at a time, outermost first.
  fs::path partial;
  for (const fs::path& part : directory) {
    partial /= part;
    if (partial == partial.root_path()) continue;
    struct stat info{};
    if (::lstat(partial.c_str(), &info) == 0) continue;
    if (errno != ENOENT) return partial.string() + ": " + os_error_text(errno);
    if (auto failure = make_folder(partial)) return failure;
  }
  struct stat info{};
  if (::lstat(directory.c_str(), &info) != 0) return directory.string() + ": " + os_error_text(errno);
  if (!S_ISDIR(info.st_mode)) return directory.string() + " is not a folder";
  if (info.st_uid != ::geteuid()) return directory.string() + " is owned by another user";
  if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) return directory.string() + " is writable by other users";
  return std::nullopt;
}

std::optional<std::string> replace_file_atomically(const fs::path& directory, const fs::path& file,
                                                   const TextPieces& pieces, std::uint64_t max_bytes) {
  fs::path temporary;
  FileDescriptor out;
  for (int attempt = 0; attempt < 16 && out.fd < 0; ++attempt) {
    temporary = directory / temporary_name();
    out.fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out.fd < 0 && errno != EEXIST) return os_error_text(errno);
  }
  if (out.fd < 0) return os_error_text(EEXIST);
  auto abandon_with = [&](std::string failure) {
    ::unlink(temporary.c_str());
    return failure;
  };
  auto abandon = [&](int error) { return abandon_with(os_error_text(error)); };
  std::string buffer;
  std::uint64_t total = 0;
  for (bool more = true; more;) {
    buffer.clear();
    while (more && buffer.size() < kWriteChunkBytes) more = pieces(buffer);
    total += buffer.size();
    if (total > max_bytes)
      return abandon_with("the file would be larger than " + std::to_string(max_bytes) + " bytes");
    if (auto failure = write_all(out.fd, buffer)) return abandon_with(*failure);
  }
  if (::fsync(out.fd) != 0) return abandon(errno);
  if (::close(out.fd) != 0) {
    out.fd = -1;
    return abandon(errno);
  }
  out.fd = -1;
  if (::rename(temporary.c_str(), file.c_str()) != 0) return abandon(errno);
  return std::nullopt;
}

void remove_stale_temporary_files(const fs::path& directory) {
  DIR* folder = ::opendir(directory.c_str());
  if (folder == nullptr) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* item = ::readdir(folder)) {
    const std::string_view name = item->d_name;
    if (!is_temporary_name(name)) continue;
    struct stat info{};
    if (::fstatat(::dirfd(folder), item->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    const auto writer = writer_of(name);
    const bool ended = writer && *writer != ::getpid() && process_has_ended(*writer);
    if (ended || now - info.st_mtime > kStaleTemporarySeconds) ::unlinkat(::dirfd(folder), item->d_name, 0);
  }
  ::closedir(folder);
}

Result<fs::path, std::string> keep_file_aside(const fs::path& file) {
  constexpr int kMaxKeptFiles = 100;
  for (int n = 1; n <= kMaxKeptFiles; ++n) {
    fs::path kept = file;
    kept += ".unreadable." + std::to_string(n);
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) return kept;
    if (errno != EEXIST) return std::string(os_error_text(errno));
  }
  return std::string("already " + std::to_string(kMaxKeptFiles) + " unreadable files kept beside it");
}

CacheFileRead read_cache_file(const fs::path& file) {
  using Status = CacheFileRead::Status;
  struct stat info{};
  if (::lstat(file.c_str(), &info) != 0) return {Status::Missing, {}};
  if (!S_ISREG(info.st_mode)) return {Status::Failed, "not a regular file"};
  FileDescriptor in;
  // A pipe put at the name after the look above must not block the open.
  in.fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (in.fd < 0) return {Status::Failed, os_error_text(errno)};
  if (::fstat(in.fd, &info) != 0) return {Status::Failed, os_error_text(errno)};
  if (!S_ISREG(info.st_mode)) return {Status::Failed, "not a regular file"};
  if (static_cast<std::uint64_t>(info.st_size) > kMaxCacheFileBytes)
    return {Status::Failed, "file larger than " + std::to_string(kMaxCacheFileBytes) + " bytes", true};
  std::string text(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t filled = 0;
  while (filled < text.size()) {
    const ssize_t n = ::read(in.fd, text.data() + filled, text.size() - filled);
    if (n < 0) {
      if (errno == EINTR) continue;
      return {Status::Failed, os_error_text(errno), true};
    }
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  text.resize(filled);
  return {Status::Read, std::move(text), true};
}

}  // namespace quorvane::performance
