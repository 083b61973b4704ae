/*
 * Tests the on-disk cache of simplified expressions, each test in its own temporary folder. The
 * usual path is a crafted file, a PersistentCache that reads it on construction, then put, get and
 * save_to_disk. An entry is saved only after it has been fetched at least once, so many tests call
 * get before saving. Messages on stdout and stderr are part of the checked behaviour and are
 * captured around each step. Later tests cover what may be read, removed or replaced in the
 * folder: links, pipes, other users' files and leftovers of ended processes.
 */
#include "performance/persistent_cache.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "performance/cache_directory.hpp"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// A fresh cache folder below a temporary directory, removed afterwards.
class CacheFolder : public ::testing::Test {
 protected:
  // mkdtemp writes the chosen name into its argument, hence the writable array. folder_ is not
  // created here, so a test starts with no cache folder unless it makes one.
  void SetUp() override {
    char pattern[] = "/tmp/quorvane-cache-test-XXXXXX";
    root_ = mkdtemp(pattern);
    folder_ = root_ / "quorvane";
  }
  void TearDown() override { fs::remove_all(root_); }

  PersistentCacheConfig config(std::uint64_t max_entries = 50000) const {
    PersistentCacheConfig c;
    c.cache_dir = folder_;
    c.max_entries = max_entries;
    return c;
  }
  fs::path file() const { return folder_ / "quorvane_cache.json"; }
  // Sets the folder to owner access explicitly, whatever the umask, because a folder that others
  // may write is refused before the file is read.
  void write(const std::string& text) const {
    fs::create_directories(folder_);
    fs::permissions(folder_, fs::perms::owner_all);
    std::ofstream(file(), std::ios::binary) << text;
  }
  std::string contents() const {
    std::ifstream in(file(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // One entry in the file's JSON form, with created used for both times. The count of 2 is what an
  // entry has after one put and one get.
  static std::string entry(std::uint64_t key, std::uint64_t created, std::uint64_t count = 2) {
    return "\"" + std::to_string(key) + "\": {\"expression_hash\": " + std::to_string(key) +
           ", \"simplified_expression\": \"Number(Integer(" + std::to_string(key) + "))\", \"access_count\": " +
           std::to_string(count) + ", \"last_access\": " + std::to_string(created) +
           ", \"created_at\": " + std::to_string(created) + "}";
  }

  fs::path root_;
  // A child of root_, so tests can place link targets and replacement files beside the cache
  // folder and still have them removed at the end.
  fs::path folder_;
};

TEST_F(CacheFolder, AMissingFileGivesAnEmptyCacheSilently) {
  // Both streams are captured because a first run without a file is normal and must print neither
  // a count nor a warning.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  PersistentCache cache(config());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(cache.entries().empty());
}

TEST_F(CacheFolder, LoadsOnlyEntriesYoungerThanSevenDays) {
  const std::uint64_t now = unix_seconds_now();
  // 604800 seconds are exactly seven days, so entry 2 is just too old. Entry 3 lies 1000 seconds
  // in the future and is dropped as well, which leaves one.
  write("{" + entry(1, now - 10) + ", " + entry(2, now - 604800) + ", " + entry(3, now + 1000) + "}");
  testing::internal::CaptureStdout();
  PersistentCache cache(config());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Loaded 1 persistent cache entries\n");
  EXPECT_EQ(cache.get(1), Expression::integer(1));
  EXPECT_FALSE(cache.get(2).has_value());
}

TEST_F(CacheFolder, SavesTheFileFormatExactly) {
  PersistentCache cache(config());
  // A put alone gives the entry a count of 1, too low to be saved, so the file is written as an
  // empty object.
  cache.put(7, Expression::symbol("x"));
  testing::internal::CaptureStdout();
  cache.save_to_disk();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Saved 0 entries to persistent cache\n");
  EXPECT_EQ(contents(), "{}");

  // The fetch raises the count to 2 and makes the entry worth saving.
  ASSERT_TRUE(cache.get(7).has_value());
  testing::internal::CaptureStdout();
  cache.save_to_disk();
  testing::internal::GetCapturedStdout();
  const std::string text = contents();
  // Stops before the first time value, which changes from run to run; the end of the text is
  // checked separately.
  const std::string prefix =
      "{\n  \"7\": {\n    \"expression_hash\": 7,\n    \"simplified_expression\": \"Symbol(Symbol { name: \\\"x\\\", "
      "symbol_type: Scalar })\",\n    \"access_count\": 2,\n    \"last_access\": ";
  EXPECT_EQ(text.substr(0, prefix.size()), prefix);
  EXPECT_EQ(text.substr(text.size() - 6), "\n  }\n}");

  struct stat info{};
  ASSERT_EQ(stat(folder_.c_str(), &info), 0);
  // The mask leaves the permission bits: the folder is open to its owner alone, and so is the file
  // below.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(stat(file().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  testing::internal::CaptureStdout();
  // A second cache on the same folder proves that the written text can be read back as the same
  // expression.
  PersistentCache reloaded(config());
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(reloaded.get(7), Expression::symbol("x"));
}

TEST_F(CacheFolder, EvictsTheLowestScoresBeyondTheBound) {
  PersistentCache cache(config(10));
  for (std::uint64_t key = 1; key <= 10; ++key) cache.put(key, Expression::integer(1));
  testing::internal::CaptureStdout();
  // The eleventh entry passes the bound of 10. Cleaning goes below the bound, 11 - 3 = 8, so the
  // next put does not have to clean again.
  cache.put(11, Expression::integer(1));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Cleaned up 3 old cache entries\n");
  EXPECT_EQ(cache.entries().size(), 8u);
}

TEST_F(CacheFolder, TheHundredthOperationSaves) {
  PersistentCache cache(config());
  testing::internal::CaptureStdout();
  // Keys 0 to 98 are 99 operations, one short of the automatic save.
  for (std::uint64_t key = 0; key < 99; ++key) cache.put(key, Expression::integer(1));
  EXPECT_FALSE(fs::exists(file()));
  cache.put(99, Expression::integer(1));
  // The save may still be running when put returns, so the test waits before it reads the output
  // or looks for the file. No entry was fetched, so the count is 0, but the file is written.
  cache.wait_for_saves();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Saved 0 entries to persistent cache\n");
  EXPECT_TRUE(fs::exists(file()));
}

TEST_F(CacheFolder, ClearDeletesTheFileAndNeedsNone) {
  PersistentCache cache(config());
  // Neither the file nor its folder exists yet, and clear must cope with that.
  cache.clear();
  cache.put(1, Expression::integer(1));
  testing::internal::CaptureStdout();
  cache.save_to_disk();
  testing::internal::GetCapturedStdout();
  // This time there is a file to delete, and the entry must be gone from memory too.
  cache.clear();
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_FALSE(cache.get(1).has_value());
}

TEST_F(CacheFolder, HostileFilesGiveAnEmptyCacheAndAWarning) {
  const std::uint64_t now = unix_seconds_now();
  const std::string good = entry(1, now);
  // In order: a list instead of an object, a cut-off object, a field given twice, a negative key,
  // a key of 2^64 that no longer fits, a negative hash, a million open brackets that must not
  // exhaust the stack, text after the closing brace, and a byte that is not UTF-8. The last one
  // counts as a failure to read, not to parse, and so has another warning.
  const struct {
    std::string text;
    const char* warning;
  } cases[] = {
      {"[]", "WARNING: Failed to parse persistent cache: "},
      {"{", "WARNING: Failed to parse persistent cache: "},
      {"{" + good.substr(0, good.size() - 1) + ", \"access_count\": 3}}", "WARNING: Failed to parse persistent cache: "},
      {"{\"-1\": {}}", "WARNING: Failed to parse persistent cache: "},
      {"{\"18446744073709551616\": {}}", "WARNING: Failed to parse persistent cache: "},
      {"{\"1\": {\"expression_hash\": -1}}", "WARNING: Failed to parse persistent cache: "},
      {std::string(1000000, '['), "WARNING: Failed to parse persistent cache: "},
      {"{" + good + "} x", "WARNING: Failed to parse persistent cache: "},
      {"{\"1\": \"\xff\"}", "WARNING: Failed to read persistent cache file: "},
  };
  for (const auto& c : cases) {
    write(c.text);
    testing::internal::CaptureStderr();
    PersistentCache cache(config());
    const std::string err = testing::internal::GetCapturedStderr();
    // Compares the start of the warning; the details after the colon are left open.
    EXPECT_EQ(err.substr(0, std::string(c.warning).size()), c.warning) << c.text.substr(0, 80);
    EXPECT_TRUE(cache.entries().empty());
  }
}

TEST_F(CacheFolder, UnreadableEntryTextsAreMisses) {
  const std::uint64_t now = unix_seconds_now();
  std::string deep = "x";
  // The JSON is well formed, but the expression text lacks its last closing parenthesis. Asking
  // for the entry must give a miss and not an exception.
  write("{\"5\": {\"expression_hash\": 5, \"simplified_expression\": \"Number(Integer(5)\", \"access_count\": 2, "
        "\"last_access\": " + std::to_string(now) + ", \"created_at\": " + std::to_string(now) + "}}");
  testing::internal::CaptureStdout();
  PersistentCache cache(config());
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(cache.get(5).has_value());
}

TEST_F(CacheFolder, OversizedFilesAreNotReadAndKeptAside) {
  write("{}");
  // Extends the two-byte file to one byte over the limit. truncate fills the gap with zeros,
  // normally without using disk space for them.
  ASSERT_EQ(truncate(file().c_str(), static_cast<off_t>(kMaxCacheFileBytes + 1)), 0);
  testing::internal::CaptureStderr();
  PersistentCache cache(config());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("larger than 268435456 bytes"), std::string::npos);
  // The file was moved aside at its full size, not cut or copied in part.
  EXPECT_EQ(fs::file_size(folder_ / "quorvane_cache.json.unreadable.1"), kMaxCacheFileBytes + 1);
}

TEST_F(CacheFolder, AnUnreadableFileIsKeptAsideNeverSavedOver) {
  const std::string broken = "{\"1\": {\"expression_hash\": 1,";
  // The second pass finds the first kept file still there, so the next free number is used and the
  // earlier file is not overwritten.
  for (const char* kept : {"quorvane_cache.json.unreadable.1", "quorvane_cache.json.unreadable.2"}) {
    write(broken);
    testing::internal::CaptureStderr();
    PersistentCache cache(config());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("WARNING: Kept the unreadable persistent cache file as " + (folder_ / kept).string()),
              std::string::npos)
        << err;
    // Stored and fetched so that the save has one entry to write; the file name is free again
    // because the broken file was moved.
    cache.put(2, Expression::integer(2));
    ASSERT_TRUE(cache.get(2).has_value());
    testing::internal::CaptureStdout();
    cache.save_to_disk();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Saved 1 entries to persistent cache\n");
    std::ifstream in(folder_ / kept, std::ios::binary);
    // The kept file must hold the same bytes as the broken one.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), broken);
  }
}

// A pipe, a folder or a link at the file's name is not read (opening a pipe
// would wait for a writer), not kept aside, and replaced by the next save
// where the system allows it.
TEST_F(CacheFolder, OnlyARegularFileIsRead) {
  fs::create_directories(folder_);
  fs::permissions(folder_, fs::perms::owner_all);
  // make puts the item at the file's name. replaced is false for the folder, since a file cannot
  // be renamed over a directory, whereas a pipe or a link gives way.
  const struct {
    const char* what;
    std::function<void()> make;
    bool replaced;
  } cases[] = {
      {"pipe", [&] { ASSERT_EQ(mkfifo(file().c_str(), 0600), 0); }, true},
      {"folder", [&] { fs::create_directory(file()); }, false},
      {"link to a folder", [&] { fs::create_directory_symlink(root_, file()); }, true},
  };
  for (const auto& c : cases) {
    // Clears the previous item. remove_all deletes a link itself and does not go into its target,
    // which here is root_.
    fs::remove_all(file());
    c.make();
    testing::internal::CaptureStderr();
    PersistentCache cache(config());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "WARNING: Failed to read persistent cache file: not a regular file\n")
        << c.what;
    cache.put(1, Expression::integer(1));
    ASSERT_TRUE(cache.get(1).has_value());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    cache.save_to_disk();
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    // symlink_status looks at the item at the name without following it, so a link left in place
    // would not pass as a regular file.
    EXPECT_EQ(fs::is_regular_file(fs::symlink_status(file())), c.replaced) << c.what;
    EXPECT_FALSE(fs::exists(folder_ / "quorvane_cache.json.unreadable.1")) << c.what;
  }
}

// The name of a temporary file of a save by a process that has ended: a
// child that exits at once and is reaped.
std::string temporary_of_ended_process(const std::string& random) {
  const pid_t ended = fork();
  // _exit skips the exit handlers and stream buffers inherited from the test process, so the child
  // prints and cleans up nothing.
  if (ended == 0) _exit(0);
  // Until it is reaped, an ended child still holds its process id and would look alive.
  waitpid(ended, nullptr, 0);
  return ".quorvane_cache." + std::to_string(ended) + "." + random + ".tmp";
}

// Sets the modification time two hours back and leaves the access time alone. With
// AT_SYMLINK_NOFOLLOW the age of a link itself is changed, not that of its target.
void make_hours_old(const fs::path& file) {
  const timespec times[2] = {{0, UTIME_OMIT}, {time(nullptr) - 2 * 3600, 0}};
  utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// A user other than the one running the tests, for files and folders a
// test gives away; only root can give them.
constexpr uid_t kOtherUser = 65534;

TEST_F(CacheFolder, OpeningRemovesTheTemporaryFilesOfEndedSavesAndNothingElse) {
  fs::create_directories(folder_);
  fs::permissions(folder_, fs::perms::owner_all);
  // Carries the id of the running test process, so it could belong to a save in progress and must
  // stay.
  const std::string own = ".quorvane_cache." + std::to_string(getpid()) + ".aaaaaaaaaaaa.tmp";
  const std::string dead = temporary_of_ended_process("bbbbbbbbbbbb");
  // Has no process id in its name, so age has to decide; it is made two hours old below.
  const std::string old = ".quorvane_cache.cccccccccccc.tmp";
  const std::string other = "notes.tmp";
  for (const auto& name : {own, dead, old, other}) std::ofstream(folder_ / name) << "partial";
  make_hours_old(folder_ / old);
  // Names of temporary files on what is not a temporary file of this
  // user's saves: links to files elsewhere, a file of another user.
  const fs::path elsewhere = root_ / "elsewhere";
  // Its text is read at the end to show that sweeping the links left the file they lead to alone.
  std::ofstream(elsewhere) << "keep";
  const std::string symlinked = temporary_of_ended_process("dddddddddddd");
  const std::string hard_linked = temporary_of_ended_process("eeeeeeeeeeee");
  const std::string old_link = ".quorvane_cache.ffffffffffff.tmp";
  const std::string others = temporary_of_ended_process("gggggggggggg");
  // By name and age these would qualify for removal; what keeps them is being a symbolic link or
  // having a second hard link.
  fs::create_symlink(elsewhere, folder_ / symlinked);
  fs::create_hard_link(elsewhere, folder_ / hard_linked);
  fs::create_symlink(elsewhere, folder_ / old_link);
  make_hours_old(folder_ / old_link);
  std::vector<std::string> kept = {own, other, symlinked, hard_linked, old_link};
  // Giving a file away needs root, so for other users this case is left out.
  if (geteuid() == 0) {
    std::ofstream(folder_ / others) << "partial";
    ASSERT_EQ(chown((folder_ / others).c_str(), kOtherUser, kOtherUser), 0);
    kept.push_back(others);
  }
  // Opening the cache does the sweep; no save is needed.
  PersistentCache cache(config());
  EXPECT_FALSE(fs::exists(folder_ / dead));
  EXPECT_FALSE(fs::exists(folder_ / old));
  // Looks at the names themselves, so a link counts as present whatever it leads to.
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(fs::symlink_status(folder_ / name))) << name;
  std::ifstream in(elsewhere);
  std::string text;
  in >> text;
  EXPECT_EQ(text, "keep");
}

// A folder that fails its checks is neither read nor swept: not through a
// link at the folder's name, not when others may write it or own it.
TEST_F(CacheFolder, RefusedFoldersAreNeverTouched) {
  const fs::path target = root_ / "target";
  // Returns a function that builds the folder later, inside the loop. mode is captured by value
  // because the parameter is gone by then; the paths are captured by reference.
  auto link_to_folder = [&](fs::perms mode) {
    return [&, mode] {
      fs::create_directory(target);
      fs::permissions(target, mode);
      fs::create_directory_symlink(target, folder_);
      return target;
    };
  };
  const struct {
    const char* what;
    std::function<fs::path()> make;  // gives the folder the files go in
  } cases[] = {
      {"link to a private folder", link_to_folder(fs::perms::owner_all)},
      {"link to a folder all may write", link_to_folder(fs::perms::all)},
      {"folder all may write",
       [&] {
         fs::create_directory(folder_);
         fs::permissions(folder_, fs::perms::all);
         return folder_;
       }},
      {"folder of another user",
       [&] {
         fs::create_directory(folder_);
         fs::permissions(folder_, fs::perms::owner_all);
         // An empty path tells the loop that the folder could not be given away and the case is to
         // be skipped.
         if (chown(folder_.c_str(), kOtherUser, kOtherUser) != 0) return fs::path();
         return folder_;
       }},
  };
  for (const auto& c : cases) {
    // Both places are cleared, since the previous case may have left a link, a folder or a target
    // behind.
    fs::remove_all(folder_);
    fs::remove_all(target);
    const fs::path files = c.make();
    if (files.empty()) continue;  // only root can give a folder away
    const std::string dead = temporary_of_ended_process("hhhhhhhhhhhh");
    const std::string old = ".quorvane_cache.iiiiiiiiiiii.tmp";
    // Two leftovers that opening an accepted folder would remove, and below them a broken cache
    // file that would be moved aside if it were read.
    for (const auto& name : {dead, old}) std::ofstream(files / name) << "partial";
    make_hours_old(files / old);
    std::ofstream(files / "quorvane_cache.json") << "{";
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    PersistentCache cache(config());
    // The cache goes on working in memory, while save and clear must leave the files in the folder
    // alone.
    cache.put(1, Expression::integer(1));
    ASSERT_TRUE(cache.get(1).has_value());
    cache.save_to_disk();
    cache.clear();
    testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    // rfind from position 0 matches at the start only, so this warning must come first.
    EXPECT_EQ(err.rfind("WARNING: Failed to read persistent cache file: ", 0), 0u) << c.what << ": " << err;
    std::vector<std::string> left, made = {old, dead, "quorvane_cache.json"};
    for (const auto& item : fs::directory_iterator(files)) left.push_back(item.path().filename().string());
    std::sort(left.begin(), left.end());
    std::sort(made.begin(), made.end());
    // Both lists are sorted because a directory is listed in no fixed order. Equal lists mean that
    // nothing was removed, renamed or added.
    EXPECT_EQ(left, made) << c.what;
  }
}

// An unreadable file is kept aside only while it is the very file that was
// read: one that another process moved, replaced or wrote to meanwhile is
// left as it is.
TEST_F(CacheFolder, OnlyTheFileThatFailedToReadIsKeptAside) {
  const std::string name(PersistentCache::kFileName);
  // act plays the other process between the read and the move. Replacing puts a different file at
  // the name, while appending changes the same file, so both the identity and the state of the
  // file have to be compared.
  const struct {
    const char* what;
    std::function<void()> act;
    KeptAside::Status status;
  } cases[] = {
      {"left as it was", [] {}, KeptAside::Status::Kept},
      {"moved away", [&] { fs::rename(file(), root_ / "moved"); }, KeptAside::Status::Gone},
      {"replaced", [&] {
         std::ofstream(root_ / "fresh") << "{}";
         fs::rename(root_ / "fresh", file());
       }, KeptAside::Status::Gone},
      {"written to", [&] { std::ofstream(file(), std::ios::app) << "}"; }, KeptAside::Status::Gone},
  };
  for (const auto& c : cases) {
    fs::remove_all(folder_);
    write("{");
    const auto directory = CacheDirectory::open(folder_, false);
    ASSERT_TRUE(directory);
    const CacheFileRead read = directory->read_file(name);
    // Reading gives the file's identity even though its text is not valid JSON; keep_aside needs
    // it to recognize the file.
    ASSERT_TRUE(read.file.has_value());
    c.act();
    // Taken after act, because in the moved case there is no file at the name any more. keep_aside
    // must leave that as it is.
    const bool there = fs::exists(file());
    const KeptAside kept = directory->keep_aside(name, *read.file);
    EXPECT_EQ(kept.status, c.status) << c.what;
    EXPECT_EQ(fs::exists(folder_ / (name + ".unreadable.1")), c.status == KeptAside::Status::Kept) << c.what;
    if (c.status == KeptAside::Status::Gone) {
      EXPECT_EQ(fs::exists(file()), there) << c.what;
    }
  }
}

// Past 100 kept files an unreadable file stays at the name, and no save of
// the process replaces it; once another process has put another file
// there, saves go on.
TEST_F(CacheFolder, AnUnreadableFileLeftInPlaceIsSavedOverOnlyOnceReplaced) {
  write("{");
  // Takes the names 1 to 100 with empty files, so there is no number left to move the broken file
  // to.
  for (int n = 1; n <= 100; ++n) std::ofstream(folder_ / ("quorvane_cache.json.unreadable." + std::to_string(n)));
  testing::internal::CaptureStderr();
  PersistentCache cache(config());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("already 100 unreadable files kept beside it"),
            std::string::npos);
  cache.put(1, Expression::integer(1));
  ASSERT_TRUE(cache.get(1).has_value());
  testing::internal::CaptureStderr();
  // Both calls would normally replace or delete the file at the name; here each has to leave it
  // there, as the unchanged text below shows.
  cache.save_to_disk();
  cache.clear();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("is kept; move it away to save"), std::string::npos);
  EXPECT_EQ(contents(), "{");

  // The rename puts a different file at the name, which lifts the block. The entry is stored and
  // fetched again because clear came in between.
  std::ofstream(root_ / "fresh") << "{}";
  fs::rename(root_ / "fresh", file());
  cache.put(1, Expression::integer(1));
  ASSERT_TRUE(cache.get(1).has_value());
  testing::internal::CaptureStdout();
  cache.save_to_disk();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Saved 1 entries to persistent cache\n");
}

// Big entries: the bytes the entries take in the file stay within the
// bound, and the file of a full cache is read back whole.
TEST_F(CacheFolder, LargeEntriesKeepTheCacheWithinItsBytes) {
  PersistentCacheConfig small = config();
  // 8 MiB hold roughly two dozen entries of 350 kB, so 60 of them force the cache to clean up.
  small.max_bytes = std::uint64_t{8} << 20;
  PersistentCache cache(small);
  bool within = true;
  testing::internal::CaptureStdout();
  for (std::uint64_t key = 0; key < 60; ++key) {
    // About 350 kB of text from a tree of 2^12 leaves sharing one subtree.
    Expression e = Expression::symbol(std::string("x").append(std::to_string(key)));
    for (int level = 0; level < 12; ++level) e = Expression::function("f", {e, e});
    cache.put(key, e);
    // Checked after each put, because a later cleanup could hide a moment above the limit.
    within = within && cache.file_bytes() <= small.max_bytes;
    // A fetched entry counts as used, so the save at the end writes each entry that is left.
    cache.get(key);
  }
  // Waits for saves started along the way, so their messages end up in this capture and not in the
  // next one.
  cache.wait_for_saves();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(within);
  EXPECT_NE(out.find("Cleaned up "), std::string::npos);
  const std::size_t kept = cache.entries().size();
  // Some entries must have gone, but cleaning must not empty the cache either.
  EXPECT_LT(kept, 60u);
  EXPECT_GT(kept, 8u);
  testing::internal::CaptureStdout();
  cache.save_to_disk();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Saved " + std::to_string(kept) + " entries to persistent cache\n");
  // The two extra bytes are those of an empty file, the outer pair of braces.
  EXPECT_LE(fs::file_size(file()), cache.file_bytes() + 2);
  testing::internal::CaptureStdout();
  PersistentCache reloaded(small);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Loaded " + std::to_string(kept) + " persistent cache entries\n");
}

// Trees whose text would pass the writers' bounds, and numbers too long to
// be written and read back in a few seconds, are refused before the text
// is written out, and the cache is left as it was.
TEST_F(CacheFolder, EntriesPastTheWritersBoundsAreRefused) {
  // Forty doublings make 2^41 - 1 nodes when written out but share 41 in memory, so the count has
  // to stop early instead of walking the whole tree.
  Expression many_nodes = Expression::symbol("x");
  for (int i = 0; i < 40; ++i) many_nodes = Expression::function("f", {many_nodes, many_nodes});
  Expression long_text = Expression::symbol("x");
  // Has 2^22 - 1 nodes, under the node limit, but its 2^21 leaves take about 50 bytes each, some
  // 100 MB, so the length limit is the one that refuses it.
  for (int i = 0; i < 21; ++i) long_text = Expression::function("g", {long_text, long_text});
  mpz_class power;
  // 10 to the power 5000000 has 5000001 digits, one more than allowed.
  mpz_ui_pow_ui(power.get_mpz_t(), 10, PersistentCache::kMaxNumberDigits);
  const Expression long_number = Expression::number(Number::big_integer(power));
  // Numerator and denominator have 4999998 digits each. Either alone would pass, so the limit has
  // to cover the two together.
  const Expression long_fraction = Expression::add(
      Expression::symbol("x"), Expression::number(Number::rational(mpq_class(power / 1000 + 1, power / 1000))));
  // One digit under the limit for a single number. Three occurrences come to 14999997 digits and
  // pass the total of 10000000.
  const Expression shared_number = Expression::number(Number::big_integer(power / 100));
  PersistentCache cache(config());
  const std::pair<Expression, const char*> cases[] = {
      {many_nodes, "more than 16777216 nodes"},
      {long_text, "longer than 67108864 bytes"},
      {long_number, "a number of more than 5000000 digits"},
      {long_fraction, "a number of more than 5000000 digits"},
      // Shared once, but written and read back at each of its occurrences.
      {Expression::function("f", {shared_number, shared_number, shared_number}), "more than 10000000 digits in all"},
  };
  for (const auto& [e, reason] : cases) {
    try {
      cache.put(1, e);
      // Reached only if put accepted the entry.
      ADD_FAILURE() << reason;
    } catch (const PersistentCacheEntryTooLarge& error) {
      EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
    }
  }
  EXPECT_TRUE(cache.entries().empty());
  // The number that was refused three times over is accepted once, and it has to come back equal.
  const Expression within = Expression::number(Number::big_integer(power / 100));
  cache.put(2, within);
  EXPECT_EQ(cache.get(2), within);
}

TEST_F(CacheFolder, ALinkAtTheFileNameIsReplacedNeverFollowed) {
  fs::create_directories(folder_);
  fs::permissions(folder_, fs::perms::owner_all);
  // The link leads to a readable regular file, so the refusal comes from the link and not from
  // what lies behind it.
  const fs::path target = root_ / "target";
  std::ofstream(target) << "keep";
  fs::create_symlink(target, file());
  testing::internal::CaptureStderr();
  PersistentCache cache(config());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("WARNING: Failed to read persistent cache file: "),
            std::string::npos);
  testing::internal::CaptureStdout();
  // The cache is empty, but the save still puts a real file in place of the link, and the text
  // behind the link stays the same.
  cache.save_to_disk();
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(fs::is_symlink(file()));
  std::ifstream in(target);
  std::string kept;
  in >> kept;
  EXPECT_EQ(kept, "keep");
}

TEST_F(CacheFolder, AFolderOthersMayWriteIsNotUsed) {
  fs::create_directories(folder_);
  fs::permissions(folder_, fs::perms::all);
  testing::internal::CaptureStderr();
  PersistentCache cache(config());
  // The full message is compared, so it must name the folder and the reason.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "WARNING: Failed to read persistent cache file: " + folder_.string() + " is writable by other users\n");
  cache.put(1, Expression::integer(1));
  testing::internal::CaptureStderr();
  // A save into a refused folder ends in a warning, not an exception, and leaves no file behind.
  cache.save_to_disk();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("WARNING: Failed to create cache directory: "),
            std::string::npos);
  EXPECT_FALSE(fs::exists(file()));
}

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  // A null value removes the variable. The old value is copied first, because the pointer from
  // getenv may no longer hold after setenv.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  // A variable that was not set before is removed again rather than left empty.
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  // Kept as a bare pointer, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(CacheDirectory, FollowsTheBaseDirectoryRuleWithAbsolutePathsOnly) {
  {
    ScopedEnv xdg("XDG_CACHE_HOME", "/var/cache/user");
    EXPECT_EQ(default_cache_directory(), fs::path("/var/cache/user/quorvane"));
  }
  {
    // A relative path is ignored as if the variable were not set, and the folder comes from HOME
    // instead.
    ScopedEnv xdg("XDG_CACHE_HOME", "relative");
    ScopedEnv home("HOME", "/home/someone");
    EXPECT_EQ(default_cache_directory(), fs::path("/home/someone/.cache/quorvane"));
  }
  {
    ScopedEnv xdg("XDG_CACHE_HOME", nullptr);
    ScopedEnv home("HOME", "relative/home");
    // With neither variable usable, the result may depend on the system. It must be empty or
    // absolute, so that no cache appears in the current folder.
    const fs::path dir = default_cache_directory();
    EXPECT_TRUE(dir.empty() || dir.is_absolute());
    EXPECT_NE(dir, fs::path(".quorvane_cache"));
  }
}

}  // namespace
}  // namespace quorvane
