/*
 * Picks the folder for the cache file and does the file-system work on it through POSIX calls.
 * Where a function returns optional error text, an empty optional means success.
 * prepare_cache_directory belongs before replace_file_atomically, which neither creates nor checks
 * the folder it writes to.
 */
#include "core/performance/cache_directory.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace quorvane {

namespace {

namespace fs = std::filesystem;

// A relative or empty value counts as unset; for an empty string the first character is the
// terminator.
std::optional<fs::path> absolute_from(const char* text) {
  if (text == nullptr || text[0] != '/') return std::nullopt;
  return fs::path(text);
}

std::optional<fs::path> home_directory() {
  if (auto home = absolute_from(std::getenv("HOME"))) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry gives return value 0 and a null result, hence both tests. The strings
  // of the entry point into the buffer, so the path is built before the buffer goes.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return std::nullopt;
  return absolute_from(found->pw_dir);
}

// Closes the descriptor when it goes out of scope.
struct FileDescriptor {
  // -1 means nothing is owned; code that closes by hand must set it back.
  int fd = -1;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

std::optional<std::string> make_folder(const fs::path& folder) {
  // EEXIST is success, since another process may have made the folder after the caller's lstat.
  if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) return std::nullopt;
  return folder.string() + ": " + os_error_text(errno);
}

// One generator per thread needs no lock. A name that is already taken is caught by O_EXCL when
// the file is opened.
std::string temporary_name() {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string name = ".quorvane_cache.";
  for (int i = 0; i < 12; ++i) name += kDigits[random() % 36];
  return name + ".tmp";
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
  // For /home/u/.cache this visits /, /home, /home/u and /home/u/.cache, skipping the root.
  for (const fs::path& part : directory) {
    partial /= part;
    if (partial == partial.root_path()) continue;
    struct stat info{};
    if (::lstat(partial.c_str(), &info) == 0) continue;
    if (errno != ENOENT) return partial.string() + ": " + os_error_text(errno);
    if (auto failure = make_folder(partial)) return failure;
  }
  struct stat info{};
  // lstat looks at a link itself, so a link in the folder's place fails the folder test below.
  if (::lstat(directory.c_str(), &info) != 0) return directory.string() + ": " + os_error_text(errno);
  if (!S_ISDIR(info.st_mode)) return directory.string() + " is not a folder";
  if (info.st_uid != ::geteuid()) return directory.string() + " is owned by another user";
  // Mode 0755 passes; 0775 is refused for its group write bit.
  if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) return directory.string() + " is writable by other users";
  return std::nullopt;
}

std::optional<std::string> replace_file_atomically(const fs::path& directory, const fs::path& file,
                                                   std::string_view text) {
  fs::path temporary;
  FileDescriptor out;
  // Only a name collision is retried, with a new name, at most 16 times.
  for (int attempt = 0; attempt < 16 && out.fd < 0; ++attempt) {
    temporary = directory / temporary_name();
    out.fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out.fd < 0 && errno != EEXIST) return os_error_text(errno);
  }
  if (out.fd < 0) return os_error_text(EEXIST);
  // The error is passed by value, so it is read before unlink can overwrite errno.
  auto abandon = [&](int error) {
    ::unlink(temporary.c_str());
    return os_error_text(error);
  };
  // write may take fewer bytes than asked, so the loop continues from where it stopped.
  for (std::size_t written = 0; written < text.size();) {
    const ssize_t n = ::write(out.fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return abandon(errno);
    }
    written += static_cast<std::size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the new name on
  // incomplete contents.
  if (::fsync(out.fd) != 0) return abandon(errno);
  if (::close(out.fd) != 0) {
    // Even after a failed close the destructor must not close the number again, as it may already
    // belong to another file.
    out.fd = -1;
    return abandon(errno);
  }
  out.fd = -1;
  if (::rename(temporary.c_str(), file.c_str()) != 0) return abandon(errno);
  return std::nullopt;
}

CacheFileRead read_cache_file(const fs::path& file) {
  using Status = CacheFileRead::Status;
  struct stat info{};
  if (::lstat(file.c_str(), &info) != 0) return {Status::Missing, {}};
  FileDescriptor in;
  in.fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (in.fd < 0) return {Status::Failed, os_error_text(errno)};
  // Type and size are taken from the opened file, so they hold for what is read even if the name
  // was replaced since the lstat.
  if (::fstat(in.fd, &info) != 0) return {Status::Failed, os_error_text(errno)};
  if (!S_ISREG(info.st_mode)) return {Status::Failed, "not a regular file"};
  if (static_cast<std::uint64_t>(info.st_size) > kMaxCacheFileBytes)
    return {Status::Failed, "file larger than " + std::to_string(kMaxCacheFileBytes) + " bytes"};
  std::string text(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t filled = 0;
  while (filled < text.size()) {
    const ssize_t n = ::read(in.fd, text.data() + filled, text.size() - filled);
    if (n < 0) {
      if (errno == EINTR) continue;
      return {Status::Failed, os_error_text(errno)};
    }
    // The file became shorter after its size was taken; the resize below cuts off the unfilled
    // tail.
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  text.resize(filled);
  return {Status::Read, std::move(text)};
}

}  // namespace quorvane
