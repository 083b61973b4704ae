/*
 * Finds the user's cache folder, opens it once, and does all later file work through that one
 * descriptor. CacheDirectory::open checks the opened folder before handing it out, so the other
 * methods need no checks of it. read_file returns a FileIdentity taken from stat data; a caller
 * passes it back to keep_aside to move that very file away, or as `keep` to stop replace_file and
 * remove_file from touching it. New contents are written to a temporary file first, and FolderLock
 * is taken just for the final look at the name and the rename or deletion.
 */
#include "performance/cache_directory.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <thread>
#include <utility>
#include <vector>

namespace quorvane::inline performance {

namespace {

namespace fs = std::filesystem;

// Unset, empty and relative values all give nothing, so a cache path never depends on the current
// directory.
std::optional<fs::path> absolute_from(const char* text) {
  if (text == nullptr || text[0] != '/') return std::nullopt;
  return fs::path(text);
}

std::optional<fs::path> home_directory() {
  if (auto home = absolute_from(std::getenv("HOME"))) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // A return of 0 with a null `found` means that the user has no entry in the database.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return std::nullopt;
  // pw_dir points into `buffer`, so it must be copied into a path before this function returns.
  return absolute_from(found->pw_dir);
}

// Closes the descriptor when it goes out of scope.
struct FileDescriptor {
  int fd = -1;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Makes the folder and its missing ancestors, one level at a time,
// outermost first.
std::optional<std::string> make_folders(const fs::path& directory) {
  fs::path partial;
  for (const fs::path& part : directory) {
    partial /= part;
    if (partial == partial.root_path()) continue;
    struct stat info{};
    // Anything already at the name is accepted here, even a file or a link; if it is no folder, a
    // later mkdir or the open that follows fails.
    if (::lstat(partial.c_str(), &info) == 0) continue;
    if (errno != ENOENT) return partial.string() + ": " + os_error_text(errno);
    // EEXIST means that someone else made the folder between the lstat and this call, which serves
    // just as well.
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return partial.string() + ": " + os_error_text(errno);
  }
  return std::nullopt;
}

FileIdentity identity_of(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
          static_cast<std::int64_t>(info.st_size), static_cast<std::int64_t>(info.st_mtim.tv_sec),
          static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

// Holds the folder's lock while it lives. Every rename or deletion of the
// cache file is made under it, so that looking at the file at the name and
// acting on it are one step for every process of this system. A lock still
// held by another process after a few seconds (one stopped while it held
// it) is given up on; where the file system has no such locks, the steps
// go on without one.
class FolderLock {
 public:
  // Ends in one of three states: locked (fd_ kept, held_ true), locks not available (fd_ -1, held_
  // true, so callers go on), or timed out (fd_ -1, held_ false, so callers give up). The lock is
  // polled without blocking because a blocking flock has no time limit.
  explicit FolderLock(int fd) : fd_(fd) {
    constexpr auto kPatience = std::chrono::seconds(10);
    const auto give_up = std::chrono::steady_clock::now() + kPatience;
    auto pause = std::chrono::milliseconds(1);
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK) {
        fd_ = -1;
        held_ = true;
        return;
      }
      if (std::chrono::steady_clock::now() >= give_up) {
        fd_ = -1;
        return;
      }
      std::this_thread::sleep_for(pause);
      // The waits grow as 1, 2, 4, 8, 16, 32 and then 50 ms, so a short hold is noticed quickly
      // and a long one costs little.
      pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
    held_ = true;
  }
  ~FolderLock() {
    // The descriptor is borrowed and stays open after this object, so the lock has to be released
    // explicitly.
    if (fd_ >= 0) ::flock(fd_, LOCK_UN);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  explicit operator bool() const { return held_; }

 private:
  int fd_;
  // True when the caller may go on, which includes the case where no lock could be had at all.
  bool held_ = false;
};

constexpr std::string_view kLockedFolder = "the cache folder stays locked by another process";

constexpr std::string_view kTemporaryPrefix = ".quorvane_cache.";
constexpr std::string_view kTemporarySuffix = ".tmp";
// A save that has not written for this long belongs to no running save.
constexpr std::time_t kStaleTemporarySeconds = 3600;
// Text is handed to the file in writes of about this size.
constexpr std::size_t kWriteChunkBytes = std::size_t{1} << 20;
constexpr int kMaxKeptFiles = 100;

// The process id in the name lets remove_stale_temporary_files find out whether the writer still
// runs. The generator is per thread, so concurrent calls need no lock.
std::string temporary_name() {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string name = std::string(kTemporaryPrefix) + std::to_string(::getpid()) + ".";
  for (int i = 0; i < 12; ++i) name += kDigits[random() % 36];
  return name + std::string(kTemporarySuffix);
}

// The process id in a temporary name, when it carries one.
std::optional<pid_t> writer_of(std::string_view name) {
  // The name must already have passed is_temporary_name, since removing a prefix longer than the
  // text is undefined. With 4711 after the prefix, the dot is found at index 4 and from_chars must
  // stop exactly there; "47x1" stops at 2 and gives nothing.
  name.remove_prefix(kTemporaryPrefix.size());
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  pid_t pid = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + dot, pid);
  // Zero and negative ids are refused because kill would take them as process groups.
  if (ec != std::errc() || end != name.data() + dot || pid <= 0) return std::nullopt;
  return pid;
}

bool is_temporary_name(std::string_view name) {
  // The strict comparison asks for at least one character between prefix and suffix.
  return name.size() > kTemporaryPrefix.size() + kTemporarySuffix.size() && name.starts_with(kTemporaryPrefix) &&
         name.ends_with(kTemporarySuffix);
}

// Signal 0 delivers nothing and only probes. A process of another user fails with EPERM, not
// ESRCH, and so counts as running.
bool process_has_ended(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

std::optional<std::string> write_all(int fd, std::string_view text) {
  for (std::size_t written = 0; written < text.size();) {
    // write may take only part of the text, so the loop goes on from the first byte not yet
    // written.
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

Result<CacheDirectory, CacheDirectoryRefusal> CacheDirectory::open(const fs::path& directory, bool create) {
  if (create) {
    if (auto failure = make_folders(directory)) return CacheDirectoryRefusal{*failure};
  }
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    // errno is saved at once because building the message could change it.
    const int error = errno;
    if (error == ELOOP || error == ENOTDIR) return CacheDirectoryRefusal{directory.string() + " is not a folder"};
    return CacheDirectoryRefusal{directory.string() + ": " + os_error_text(error), error == ENOENT};
  }
  // The descriptor gets its owner before the checks, so each refusal below also closes it.
  CacheDirectory opened(fd, directory);
  struct stat info{};
  // The checks look at the open descriptor, not the path, so they hold for the folder used later
  // even if the path is changed.
  if (::fstat(fd, &info) != 0) return CacheDirectoryRefusal{directory.string() + ": " + os_error_text(errno)};
  if (info.st_uid != ::geteuid()) return CacheDirectoryRefusal{directory.string() + " is owned by another user"};
  // Mode 0755 passes; 0775 is refused for its group write bit.
  if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    return CacheDirectoryRefusal{directory.string() + " is writable by other users"};
  }
  return opened;
}

CacheDirectory::CacheDirectory(CacheDirectory&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

CacheDirectory& CacheDirectory::operator=(CacheDirectory&& other) noexcept {
  // After the swap `other` owns the old descriptor and closes it when it is destroyed.
  std::swap(fd_, other.fd_);
  std::swap(path_, other.path_);
  return *this;
}

CacheDirectory::~CacheDirectory() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<FileIdentity> CacheDirectory::identity_at(std::string_view name) const {
  struct stat info{};
  if (::fstatat(fd_, std::string(name).c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return identity_of(info);
}

bool CacheDirectory::holds(std::string_view name, const std::optional<FileIdentity>& keep) const {
  if (!keep) return false;
  const auto found = identity_at(name);
  // Only device and inode count here, so a kept file stays protected even after it was written to.
  return found && found->same_file(*keep);
}

CacheFileRead CacheDirectory::read_file(std::string_view name) const {
  using Status = CacheFileRead::Status;
  const std::string file(name);
  struct stat info{};
  if (::fstatat(fd_, file.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return {Status::Missing, {}, std::nullopt};
  // Links, pipes and devices are turned away before the open, since the lstat-style look above
  // reports a link as itself.
  if (!S_ISREG(info.st_mode)) return {Status::Failed, "not a regular file", std::nullopt};
  FileDescriptor in;
  // A pipe put at the name after the look above must not block the open.
  in.fd = ::openat(fd_, file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (in.fd < 0) return {Status::Failed, os_error_text(errno), std::nullopt};
  // The name may have changed hands since the first look, so type, size and identity are taken
  // again from the file actually opened.
  if (::fstat(in.fd, &info) != 0) return {Status::Failed, os_error_text(errno), std::nullopt};
  if (!S_ISREG(info.st_mode)) return {Status::Failed, "not a regular file", std::nullopt};
  const FileIdentity identity = identity_of(info);
  // Checked before the buffer is allocated. The identity is still returned, so the caller can
  // refer to the refused file.
  if (static_cast<std::uint64_t>(info.st_size) > kMaxCacheFileBytes)
    return {Status::Failed, "file larger than " + std::to_string(kMaxCacheFileBytes) + " bytes", identity};
  std::string text(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t filled = 0;
  while (filled < text.size()) {
    const ssize_t n = ::read(in.fd, text.data() + filled, text.size() - filled);
    if (n < 0) {
      if (errno == EINTR) continue;
      return {Status::Failed, os_error_text(errno), identity};
    }
    // The file became shorter after the fstat; the resize below drops the unfilled tail. Bytes
    // added after the fstat are not read.
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  text.resize(filled);
  return {Status::Read, std::move(text), identity};
}

std::optional<std::string> CacheDirectory::replace_file(std::string_view name, const TextPieces& pieces,
                                                        std::uint64_t max_bytes,
                                                        const std::optional<FileIdentity>& keep) const {
  const std::string file(name);
  const std::string kept_text =
      "an unreadable cache file at " + (path_ / file).string() + " is kept; move it away to save";
  // An early look that saves writing a file in vain; the one under the lock below decides.
  if (holds(name, keep)) return kept_text;
  std::string temporary;
  FileDescriptor out;
  // O_EXCL makes an existing name fail with EEXIST, and just that error leads to another try with
  // a fresh name.
  for (int attempt = 0; attempt < 16 && out.fd < 0; ++attempt) {
    temporary = temporary_name();
    out.fd = ::openat(fd_, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out.fd < 0 && errno != EEXIST) return os_error_text(errno);
  }
  if (out.fd < 0) return os_error_text(EEXIST);
  auto abandon_with = [&](std::string failure) {
    ::unlinkat(fd_, temporary.c_str(), 0);
    return failure;
  };
  // The error number is passed by value, so the unlink cannot overwrite it before it becomes text.
  auto abandon = [&](int error) { return abandon_with(os_error_text(error)); };
  std::string buffer;
  std::uint64_t total = 0;
  // Pieces are gathered until the buffer reaches 1 MiB or they run out: with pieces of 300 KiB,
  // four are joined and 1200 KiB are written at once. `pieces` is not called again after it gives
  // false.
  for (bool more = true; more;) {
    buffer.clear();
    while (more && buffer.size() < kWriteChunkBytes) more = pieces(buffer);
    total += buffer.size();
    // Tested before the write, so the temporary file never grows past the limit; a total of
    // exactly max_bytes is accepted.
    if (total > max_bytes)
      return abandon_with("the file would be larger than " + std::to_string(max_bytes) + " bytes");
    if (auto failure = write_all(out.fd, buffer)) return abandon_with(*failure);
  }
  // The data must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  if (::fsync(out.fd) != 0) return abandon(errno);
  // The exchange keeps the destructor from closing the same number a second time. A failed close
  // counts as a failed save.
  if (::close(std::exchange(out.fd, -1)) != 0) return abandon(errno);
  // Taken only after the slow writing and flushing, so other processes wait just for the check and
  // the rename.
  const FolderLock lock(fd_);
  if (!lock) return abandon_with(std::string(kLockedFolder));
  if (holds(name, keep)) return abandon_with(kept_text);
  if (::renameat(fd_, temporary.c_str(), fd_, file.c_str()) != 0) return abandon(errno);
  return std::nullopt;
}

KeptAside CacheDirectory::keep_aside(std::string_view name, const FileIdentity& file) const {
  using Status = KeptAside::Status;
  const FolderLock lock(fd_);
  if (!lock) return {Status::Failed, std::string(kLockedFolder)};
  // Compares size and modification time too, unlike holds, so a file rewritten in place is Gone as
  // well. A missing file gives an empty optional, which also differs.
  if (identity_at(name) != file) return {Status::Gone, {}};
  const std::string from(name);
  for (int n = 1; n <= kMaxKeptFiles; ++n) {
    const std::string kept = from + ".unreadable." + std::to_string(n);
    // RENAME_NOREPLACE tests and renames in one step. With numbers 1 and 2 taken, two tries fail
    // with EEXIST and the file gets 3.
    if (::renameat2(fd_, from.c_str(), fd_, kept.c_str(), RENAME_NOREPLACE) == 0) {
      return {Status::Kept, (path_ / kept).string()};
    }
    if (errno == ENOENT) return {Status::Gone, {}};
    if (errno != EEXIST) return {Status::Failed, os_error_text(errno)};
  }
  return {Status::Failed, "already " + std::to_string(kMaxKeptFiles) + " unreadable files kept beside it"};
}

void CacheDirectory::remove_file(std::string_view name, const std::optional<FileIdentity>& keep) const {
  const FolderLock lock(fd_);
  // Without the lock nothing is deleted.
  if (lock && !holds(name, keep)) ::unlinkat(fd_, std::string(name).c_str(), 0);
}

void CacheDirectory::remove_stale_temporary_files() const {
  // The listing reads through a descriptor of its own, opened on the
  // checked folder itself.
  const int listing = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* folder = ::fdopendir(listing);
  // fdopendir takes over the descriptor only on success, so it is closed by hand here and by
  // closedir otherwise.
  if (folder == nullptr) {
    ::close(listing);
    return;
  }
  const std::time_t now = std::time(nullptr);
  while (const dirent* item = ::readdir(folder)) {
    const std::string_view name = item->d_name;
    if (!is_temporary_name(name)) continue;
    struct stat info{};
    if (::fstatat(fd_, item->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || info.st_nlink != 1) continue;
    const auto writer = writer_of(name);
    const bool ended = writer && *writer != ::getpid() && process_has_ended(*writer);
    // A name without a readable process id is judged by age alone: 3600 seconds is still kept,
    // 3601 is removed.
    if (ended || now - info.st_mtime > kStaleTemporarySeconds) ::unlinkat(fd_, item->d_name, 0);
  }
  ::closedir(folder);
}

}  // namespace quorvane::performance
