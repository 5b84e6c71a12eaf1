/*
 * Checks what the key-value store keeps or refuses across reopening, SIGKILL, damaged files, a
 * second opener, exhausted descriptors, missing permissions and refused writes. File-backed tests
 * share a fixture with a folder per test, while tests of plain value semantics run in memory. Work
 * that lowers limits, drops rights or must die runs in forked children, which report through a
 * pipe or through the store file they leave, and the parent does the asserting. A file can be held
 * by one open store at a time, so a test lets go of its store before a child or a helper opens the
 * same file, unless the refusal is the point.
 */
#include "engine/store/key_value_store.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/web_skip_test_support.h"
#include "engine/store/sqlite_database.h"

namespace pawpair::engine {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{in}, {}};
}

// The text depends on the index alone, so a reader can recompute what a writer must have stored:
// index 1 gives 300 times 'b'. Neighbouring indexes give different letters, so a value taken from
// the entry next door is noticed; 27 repeats the text of 1.
std::string EntryText(int32_t index) {
    return std::string(300, static_cast<char>('a' + index % 26));
}

// Runs `body` in a forked child, so that it may lower limits or drop rights, and gives back the
// text it returned.
std::string InChild(const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return "no pipe";
    }
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        // Objects local to `body` are destroyed when it returns, so a store opened there is
        // closed. The _exit that follows runs no destructors or exit handlers, which keeps the
        // copied state of the parent, such as gtest's, from being wound up twice. An EXPECT
        // failing in here marks just the child's copy, hence the text result.
        const std::string result = body();
        (void)!::write(pipeEnds[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string result;
    char buffer[256];
    // Reads until end of file, which comes because the parent has closed its own write end.
    // Reading precedes waitpid: a child blocked on a full pipe could not exit while the parent
    // waited for it.
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        result.append(buffer, static_cast<size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A crash or a nonzero exit discards any partial text, and "child failed" then shows up in the
    // caller's comparison.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "child failed";
}

// What an opening gave: "opened" with the value of COIN, or the lines it logged.
std::string OpenOutcome(const fs::path& file) {
    // Has to exist before the opening, whose error lines it collects.
    ScopedLogCapture log;
    auto store = KeyValueStore::Open(file);
    if (store) {
        // The default of -1 exposes a fresh store put in place of the expected one: it would read
        // "opened -1" rather than "opened 250".
        return "opened " + std::to_string(store->GetInt("COIN", -1));
    }
    std::string lines;
    for (const LogLine& line : log.Lines()) {
        // With a newline after each message, comparing the whole text also checks how many lines
        // were logged.
        lines += line.message + "\n";
    }
    return lines;
}

// Each test gets its own empty folder; the store file inside it does not exist yet.
class StoreFile : public testing::Test {
  protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep test processes that run at the same time out of
        // each other's folders.
        folder_ = fs::temp_directory_path() /
                  ("pawpair-store-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(folder_);
        // The "profile" folder is not made here, so a test that opens the store directly also
        // covers Open creating missing folders.
        file_ = folder_ / "profile" / "prefs.sqlite";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The store's folder must exist, as the directory iterator throws otherwise. A write-ahead log
    // moved along with the store matches the prefix too and would count as a second entry.
    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator{file_.parent_path()}) {
            if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // A failed ASSERT leaves this helper, not the test that called it. The store closes on return,
    // so the caller can open the file again.
    void SaveCoins(int32_t coins) {
        auto store = KeyValueStore::Open(file_);
        ASSERT_NE(store, nullptr);
        store->SetInt("COIN", coins);
        ASSERT_TRUE(store->Save());
    }

    // For a child that must report rather than assert.
    std::string SavedCoins(int32_t coins) const {
        auto store = KeyValueStore::Open(file_);
        if (store) {
            store->SetInt("COIN", coins);
        }
        // "not saved" covers both a failed opening and a failed Save.
        return store && store->Save() ? "saved" : "not saved";
    }

    fs::path folder_;
    fs::path file_;
};

TEST_F(StoreFile, ValuesSurviveAReopen) {
    {
        auto store = KeyValueStore::Open(file_);
        ASSERT_NE(store, nullptr);
        store->SetInt("COIN", 250);
        // The lowest value that GetInt accepts: integers are stored with 64 bits and range-checked
        // against 32 when read, so an off-by-one in that check would return the default.
        store->SetInt("LOW", std::numeric_limits<int32_t>::min());
        store->SetFloat("MATCHTIME0", 92.5f);
        store->SetString("THEME0", "CardSprites");
        // An empty text must stay distinct from a missing key: below, HasKey is true and GetString
        // gives "" instead of "default".
        store->SetString("EMPTY", "");
        store->SetString("LEVEL_SAVE0", "gone soon");
        store->DeleteKey("LEVEL_SAVE0");
        EXPECT_TRUE(store->Save());
    }
    ScopedLogCapture log;
    auto store = KeyValueStore::Open(file_);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(log.Lines().empty());
    // The defaults passed here differ from the stored values, so a lost key cannot pass for a kept
    // one.
    EXPECT_EQ(store->GetInt("COIN", 100), 250);
    EXPECT_EQ(store->GetInt("LOW", 0), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetFloat("MATCHTIME0", 0), 92.5f);
    EXPECT_EQ(store->GetString("THEME0", ""), "CardSprites");
    EXPECT_TRUE(store->HasKey("EMPTY"));
    EXPECT_EQ(store->GetString("EMPTY", "default"), "");
    EXPECT_FALSE(store->HasKey("LEVEL_SAVE0"));
}

TEST_F(StoreFile, EverythingWrittenBeforeASigkillIsThereAndTheFileOpens) {
    PAWPAIR_SKIP_ON_WEB("processes to kill");
    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        ::close(reports[0]);
        auto store = KeyValueStore::Open(file_);
        if (!store) {
            ::_exit(2);
        }
        // The loop has no exit of its own; the parent's kill ends it, possibly between any two
        // writes.
        for (int32_t index = 1;; ++index) {
            store->SetString("ENTRY_" + std::to_string(index), EntryText(index));
            store->SetInt("COUNT", index);
            // An index is reported after its Save returned true, so what the parent reads from the
            // pipe is a promise the store has made. With every Save succeeding the reports run 20,
            // 40, 60 and so on.
            if (index % 20 == 0 && store->Save()) {
                (void)!::write(reports[1], &index, sizeof index);
            }
        }
    }
    ::close(reports[1]);
    int32_t saved = 0;
    // Waits for 400 saved entries, which is twenty reports when no Save fails. If the writer quits
    // early, read returns 0 and the loop ends instead of hanging.
    for (int32_t report = 0; saved < 400 && ::read(reports[0], &report, sizeof report) > 0;) {
        saved = report;
    }
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    // Reports sent between the last read and the kill are still in the pipe. Draining them raises
    // `saved` to the newest promise, the strictest bound for the check on COUNT.
    for (int32_t report = 0; ::read(reports[0], &report, sizeof report) > 0;) {
        saved = report;
    }
    ::close(reports[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own, status " << status;
    ASSERT_GE(saved, 400);

    ScopedLogCapture log;
    auto store = KeyValueStore::Open(file_);
    ASSERT_NE(store, nullptr);
    // Reopening after a kill is an ordinary opening: no lock left behind and no file taken for
    // damaged.
    EXPECT_TRUE(log.Lines().empty());
    // Each write returned before the kill is there, saved or not: COUNT is written after its entry.
    const int32_t count = store->GetInt("COUNT", 0);
    // COUNT may be ahead of `saved`, since writes made after the last Save are expected to outlive
    // the process as well.
    EXPECT_GE(count, saved);
    for (int32_t index = 1; index <= count; ++index) {
        ASSERT_EQ(store->GetString("ENTRY_" + std::to_string(index), ""), EntryText(index))
            << index;
    }
}

TEST_F(StoreFile, UnreadableFileIsMovedAsideAndAFreshStoreIsUsed) {
    auto garbage = [](const fs::path& file) {
        std::ofstream{file, std::ios::binary} << std::string(10000, '\x5a');
    };
    // Damages a real store in the middle while its beginning stays intact.
    auto damagedPages = [](const fs::path& file) {
        {
            auto store = KeyValueStore::Open(file);
            // 200 entries of 300 characters make at least 60,000 bytes, so the range overwritten
            // below lies well inside the file. The inner scope closes the store before the file is
            // changed behind its back.
            for (int32_t index = 0; index < 200; ++index) {
                store->SetString("ENTRY_" + std::to_string(index), EntryText(index));
            }
        }
        // Opening for both input and output keeps the existing content, where output alone would
        // truncate it. Bytes 4096 to 8191 are then replaced.
        std::fstream out{file, std::ios::binary | std::ios::in | std::ios::out};
        out.seekp(4096);
        out << std::string(4096, '\xa5');
    };
    // Leaves a valid SQLite database whose prefs table has other columns. The store is closed
    // first, so that its lock and connection are gone when the table is swapped.
    auto otherShape = [](const fs::path& file) {
        auto store = KeyValueStore::Open(file);
        store.reset();
        SqliteDatabase database{file.string()};
        database.Execute("DROP TABLE prefs; CREATE TABLE prefs (name TEXT, amount INTEGER)");
    };
    for (const auto& damage :
         {std::function<void(const fs::path&)>{garbage}, {damagedPages}, {otherShape}}) {
        // Clearing the folder each round means that the one file found aside below belongs to this
        // kind of damage.
        fs::remove_all(folder_);
        fs::create_directories(file_.parent_path());
        damage(file_);
        // Taken before the opening, so the later comparison proves that the file was renamed with
        // its content untouched.
        const std::string damagedBytes = ReadFile(file_);

        ScopedLogCapture log;
        auto store = KeyValueStore::Open(file_);
        ASSERT_NE(store, nullptr);
        auto aside = MovedAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), damagedBytes);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        const std::string& message = log.Lines()[0].message;
        // The text in parentheses is SQLite's reason, which depends on the damage, so the message
        // is matched by its start and its end.
        EXPECT_TRUE(message.starts_with("KeyValueStore::Open : " + file_.string() +
                                        " is not a readable store ("))
            << message;
        EXPECT_TRUE(
            message.ends_with("); moved it to " + aside[0].string() + " and started a fresh store"))
            << message;

        EXPECT_FALSE(store->HasKey("ENTRY_1"));
        store->SetInt("COIN", 7);
        EXPECT_TRUE(store->Save());
        // The store must be released before the next line: while it holds the lock, Open returns
        // null, and the result is dereferenced at once.
        store.reset();
        EXPECT_EQ(KeyValueStore::Open(file_)->GetInt("COIN", 0), 7);
    }
}

TEST_F(StoreFile, SecondOpenerGetsAClearErrorAndTheFirstKeepsWorking) {
    PAWPAIR_SKIP_ON_WEB("file locks");
    auto first = KeyValueStore::Open(file_);
    ASSERT_NE(first, nullptr);
    first->SetInt("COIN", 300);
    {
        ScopedLogCapture log;
        // Open gives up at the lock, before it touches the table, so the refusal cannot lead to
        // the file being moved aside.
        EXPECT_EQ(KeyValueStore::Open(file_), nullptr);
        EXPECT_EQ(
            log.Lines(),
            (std::vector<LogLine>{{LogLevel::Error, "KeyValueStore::Open : " + file_.string() +
                                                        " is in use by another running game"}}));
    }
    // Writing again after the refusal shows that the failed opening did not disturb the first
    // store's lock or connection.
    first->SetInt("COIN", 310);
    EXPECT_TRUE(first->Save());
    first.reset();
    auto next = KeyValueStore::Open(file_);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetInt("COIN", 0), 310);
    EXPECT_TRUE(MovedAside().empty());
}

// Whatever opening step runs out of descriptors, the opening fails and the store stays whole.
TEST_F(StoreFile, RunningOutOfDescriptorsLeavesTheStoreAsItIs) {
    PAWPAIR_SKIP_ON_WEB("resource limits");
#if defined(__SANITIZE_ADDRESS__)
    // The undefined-behaviour sanitizer probes memory through a pipe of its own; with no
    // descriptor left it reports every virtual call as a fault.
    GTEST_SKIP() << "needs descriptors that the sanitizers take";
#endif
    SaveCoins(250);
    std::vector<std::string> failures;
    bool opened = false;
    // Grants one more descriptor per round until the opening succeeds, so successive rounds fail
    // at later steps. The bound of 16 ends the loop if it never does.
    for (rlim_t spare = 0; spare < 16 && !opened; ++spare) {
        const std::string outcome = InChild([&] {
            // dup returns the lowest free number, and the limit is one above the highest number
            // allowed. If it returns 5 and `spare` is 2, the limit is 7 and the child can open at
            // most 5 and 6.
            const int lowestFree = ::dup(0);
            ::close(lowestFree);
            const rlimit limit{static_cast<rlim_t>(lowestFree) + spare,
                               static_cast<rlim_t>(lowestFree) + spare};
            if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) {
                return std::string{"no limit"};
            }
            return OpenOutcome(file_);
        });
        SCOPED_TRACE(outcome);
        // Lack of descriptors is not damage, so Open must return null without renaming the file.
        EXPECT_TRUE(MovedAside().empty());
        opened = outcome.starts_with("opened");
        if (opened) {
            EXPECT_EQ(outcome, "opened 250");
        } else {
            // This beginning is shared by the message for a failed lock and the one for a failed
            // table; what follows it tells them apart.
            EXPECT_TRUE(outcome.starts_with("KeyValueStore::Open : cannot open " + file_.string()));
            failures.push_back(outcome);
        }
    }
    EXPECT_TRUE(opened);
    // At least one opening got past the lock before it ran out.
    EXPECT_TRUE(std::any_of(failures.begin(), failures.end(), [](const std::string& failure) {
        // A lock failure ends in the system's own error text, as asked for here. A message without
        // it therefore comes from SQLite, after the lock was taken.
        return failure.find("Too many open files") == std::string::npos;
    }));
    EXPECT_EQ(OpenOutcome(file_), "opened 250");
}

// `body` run by an ordinary user (nobody), since root may read and write any file.
std::string AsOrdinaryUser(const std::function<std::string()>& body) {
    return InChild([&] {
        // The order matters: groups and group id are dropped while the process is still root,
        // because after setuid it may no longer change them. Started by a user other than root,
        // the body runs as that user.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            return std::string{"cannot leave root"};
        }
        return body();
    });
}

// The store is made, refused and read back by an ordinary user.
TEST_F(StoreFile, AFileThatMayNotBeWrittenOrReadIsRefusedAndLeftAsItIs) {
    PAWPAIR_SKIP_ON_WEB("file permissions");
    fs::create_directories(file_.parent_path());
    // The folders belong to whoever runs the tests, perhaps root, so they are opened up for the
    // ordinary user to create the store in them.
    fs::permissions(folder_, fs::perms::all);
    fs::permissions(file_.parent_path(), fs::perms::all);
    ASSERT_EQ(AsOrdinaryUser([&] { return SavedCoins(250); }), "saved");
    // The rights set on the store and its folder for one opening, and the reason that must end the
    // error line.
    struct Case {
        fs::perms file;
        fs::perms folder;
        const char* reason;
    };
    const fs::perms readable =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // The first two cases limit the file itself. The third leaves the file open to all and takes
    // write access to the folder from group and others, where SQLite needs to create its companion
    // files.
    const Case cases[] = {
        {readable, fs::perms::all, "the file can be read but not written"},
        {fs::perms::none, fs::perms::all, "Permission denied"},
        {fs::perms::all, readable | fs::perms::owner_all | fs::perms::others_exec,
         "attempt to write a readonly database"},
    };
    for (const Case& c : cases) {
        fs::permissions(file_.parent_path(), c.folder);
        fs::permissions(file_, c.file);
        EXPECT_EQ(AsOrdinaryUser([&] { return OpenOutcome(file_); }),
                  "KeyValueStore::Open : cannot open " + file_.string() + ": " + c.reason + "\n");
        fs::permissions(file_.parent_path(), fs::perms::all);
        // Owner rights are enough for the check below, since the ordinary user created the store
        // and owns it. Reading 250 again shows that the refused opening changed nothing.
        fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_TRUE(MovedAside().empty()) << c.reason;
        EXPECT_EQ(AsOrdinaryUser([&] { return OpenOutcome(file_); }), "opened 250") << c.reason;
    }
}

// A run as root that was killed leaves its write-ahead log and shared-memory file behind. SQLite
// hands them to the store's owner when it makes them, so the test gives them back to root, as a
// file copied or restored by root would be. Only the ordinary user meets the refusal.
TEST_F(StoreFile, ALogThatMayNotBeWrittenIsRefusedAndLeftAsItIs) {
    PAWPAIR_SKIP_ON_WEB("file permissions");
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to leave files that the ordinary user may not write";
    }
    fs::create_directories(file_.parent_path());
    fs::permissions(folder_, fs::perms::all);
    fs::permissions(file_.parent_path(), fs::perms::all);
    for (const char* suffix : {"-wal", "-shm"}) {
        SCOPED_TRACE(suffix);
        // Resets the value to 250 in each round, so 260 at the end must come from this round's log
        // and not from the round before.
        ASSERT_EQ(AsOrdinaryUser([&] { return SavedCoins(250); }), "saved");
        ASSERT_EQ(InChild([&] {
                      // Never closed: the kill keeps the log and the shared memory.
                      KeyValueStore* killed = KeyValueStore::Open(file_).release();
                      if (killed == nullptr) {
                          return "not opened";
                      }
                      // There is no Save, and release() has left the store without an owner, so
                      // neither its destructor nor SQLite's close runs when the child exits.
                      killed->SetInt("COIN", 260);
                      return "written";
                  }),
                  "written");
        const fs::path companion = file_.string() + suffix;
        ASSERT_TRUE(fs::exists(companion));
        // One companion per round goes to root while the other keeps its owner, so the error must
        // name exactly the one in `companion`.
        ASSERT_EQ(::chown(companion.c_str(), 0, 0), 0);

        EXPECT_EQ(AsOrdinaryUser([&] { return OpenOutcome(file_); }),
                  "KeyValueStore::Open : cannot open " + file_.string() + ": " +
                      companion.string() + " can be read but not written\n");
        EXPECT_TRUE(MovedAside().empty());
        ASSERT_EQ(::chown(companion.c_str(), 65534, 65534), 0);
        // With ownership returned, the value from the log is there: refusing the store did not
        // cost the unsaved write.
        EXPECT_EQ(AsOrdinaryUser([&] { return OpenOutcome(file_); }), "opened 260");
    }
}

// A write that the disk refuses (here a file-size limit, as a full disk would) is lost: the next
// Save says so once, and the one after it starts afresh.
TEST_F(StoreFile, ASaveAfterARefusedWriteFailsOnce) {
    PAWPAIR_SKIP_ON_WEB("resource limits");
    SaveCoins(250);
    const std::string outcome = InChild([&] {
        ScopedLogCapture log;
        auto store = KeyValueStore::Open(file_);
        if (!store) {
            return std::string{"not opened"};
        }
        store->SetInt("COIN", 260);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Lowers the soft limit and keeps the hard one, so the old value can be restored later.
        // SIGXFSZ is ignored because its default action would kill the child; ignored, the
        // oversized write simply fails.
        const rlimit lowered{64 * 1024, limit.rlim_max};
        ::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &lowered) != 0) {
            return std::string{"no limit"};
        }
        // One mebibyte against a limit of 64 KiB, so this write is refused and counted. The small
        // COIN write after it still fits.
        store->SetString("BIG", std::string(1 << 20, 'x'));
        store->SetInt("COIN", 270);
        // False although the flush itself can succeed, because one write was refused. Save resets
        // the count as it reads it, so the second call starts from zero and returns true.
        const bool first = store->Save();
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool second = store->Save();
        std::string result = std::string{first ? "saved" : "not saved"} + ", then " +
                             (second ? "saved" : "not saved") + "\n";
        for (const LogLine& line : log.Lines()) {
            result += line.message + "\n";
        }
        return result;
    });
    std::vector<std::string> lines;
    // Collects only text that ends in a newline. A bare "child failed" or "not opened" thus yields
    // no lines, and the count below fails with the outcome printed.
    for (size_t start = 0, end; (end = outcome.find('\n', start)) != std::string::npos;
         start = end + 1) {
        lines.push_back(outcome.substr(start, end - start));
    }
    ASSERT_EQ(lines.size(), 3u) << outcome;
    EXPECT_EQ(lines[0], "not saved, then saved");
    EXPECT_TRUE(lines[1].starts_with("KeyValueStore::SetString : BIG: ")) << lines[1];
    EXPECT_EQ(lines[2],
              "KeyValueStore::Save : 1 write since the last save was refused and is lost");
    auto store = KeyValueStore::Open(file_);
    ASSERT_NE(store, nullptr);
    // The failed Save concerned BIG alone: the COIN written after the refusal was flushed and is
    // kept.
    EXPECT_EQ(store->GetInt("COIN", 0), 270);
    EXPECT_FALSE(store->HasKey("BIG"));
}

TEST_F(StoreFile, AnotherNameOfTheSameFileIsInUse) {
    PAWPAIR_SKIP_ON_WEB("hard links or file locks");
    auto first = KeyValueStore::Open(file_);
    ASSERT_NE(first, nullptr);
    const fs::path hardLink = folder_ / "hard.sqlite";
    const fs::path symbolicLink = folder_ / "symbolic.sqlite";
    // Both names lead to the same file through different paths, so a lock that compared path text
    // would let a second store in.
    fs::create_hard_link(file_, hardLink);
    fs::create_symlink(file_, symbolicLink);
    for (const fs::path& other : {hardLink, symbolicLink}) {
        EXPECT_EQ(OpenOutcome(other), "KeyValueStore::Open : " + other.string() +
                                          " is in use by another running game\n");
    }
    first->SetInt("COIN", 5);
    EXPECT_TRUE(first->Save());
    first.reset();
    // SQLite names the write-ahead log after the path it opens, so a log beside the original name
    // is not found through the hard link. The 5 must have reached the main file by the time the
    // first store closed.
    EXPECT_EQ(OpenOutcome(hardLink), "opened 5");
}

TEST(KeyValueStore, ReadingAnotherTypeThanStoredGivesTheDefault) {
    auto store = KeyValueStore::OpenInMemory();
    store->SetInt("INT", 3);
    store->SetFloat("FLOAT", 1.25f);
    // Text that looks like a number: GetInt must still give the default, as types are matched and
    // not converted.
    store->SetString("TEXT", "12");
    for (const char* key : {"INT", "FLOAT", "TEXT", "MISSING"}) {
        const std::string name = key;
        EXPECT_EQ(store->GetInt(key, -1), name == "INT" ? 3 : -1) << key;
        EXPECT_EQ(store->GetFloat(key, -1.0f), name == "FLOAT" ? 1.25f : -1.0f) << key;
        EXPECT_EQ(store->GetString(key, "none"), name == "TEXT" ? "12" : "none") << key;
        EXPECT_EQ(store->HasKey(key), name != "MISSING") << key;
    }
    // Writing another type under an existing key replaces both value and type, so the old 3 is no
    // longer readable as an integer.
    store->SetString("INT", "now text");
    EXPECT_EQ(store->GetInt("INT", -1), -1);
    EXPECT_EQ(store->GetString("INT", ""), "now text");
}

TEST(KeyValueStore, DeleteAllEmptiesTheStore) {
    auto store = KeyValueStore::OpenInMemory();
    store->SetInt("COIN0", 1);
    store->SetString("THEME0", "x");
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("COIN0"));
    EXPECT_FALSE(store->HasKey("THEME0"));
    store->SetInt("COIN0", 2);
    EXPECT_EQ(store->GetInt("COIN0", 0), 2);
}

TEST(KeyValueStore, NanIsRefusedAndTheOldValueKept) {
    auto store = KeyValueStore::OpenInMemory();
    store->SetFloat("MATCHTIME0", 60.0f);
    ScopedLogCapture log;
    // SetFloat returns before it reaches the table, which is why the earlier 60 is still there.
    store->SetFloat("MATCHTIME0", std::nanf(""));
    EXPECT_EQ(store->GetFloat("MATCHTIME0", 0), 60.0f);
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{{LogLevel::Error,
                                                  "KeyValueStore::SetFloat : MATCHTIME0: NaN "
                                                  "cannot be stored; the old value is kept"}}));
}

}  // namespace
}  // namespace pawpair::engine

namespace pawpair::engine {
namespace {

TEST_F(StoreFile, WritesMadeTogetherSurviveAKillAllOrNone) {
    PAWPAIR_SKIP_ON_WEB("processes to kill");
    pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        auto store = KeyValueStore::Open(file_);
        if (!store) {
            ::_exit(2);
        }
        // Three keys get the same round number in one transaction, one of them through a nested
        // call. The kill can land at any point of a round.
        for (int32_t round = 1;; ++round) {
            store->WriteTogether([&] {
                store->SetInt("LEVEL0", round);
                store->SetString("ENTRY", EntryText(round));
                // Nested writes join the outer transaction.
                store->WriteTogether([&] { store->SetInt("LEVEL_SAVE0", round); });
            });
        }
    }
    ::usleep(300'000);
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own, status " << status;

    auto store = KeyValueStore::Open(file_);
    ASSERT_NE(store, nullptr);
    const int32_t level = store->GetInt("LEVEL0", 0);
    // Zero would mean that no round was committed before the kill, leaving nothing to compare.
    EXPECT_GT(level, 0);
    // All three values must stem from one round: LEVEL0 at 40 with LEVEL_SAVE0 at 39 would be a
    // group torn apart.
    EXPECT_EQ(store->GetInt("LEVEL_SAVE0", 0), level);
    EXPECT_EQ(store->GetString("ENTRY", ""), EntryText(level));
}

TEST(KeyValueStore, WritesMadeTogetherAreRolledBackByAnExceptionAndSeenInside) {
    auto store = KeyValueStore::OpenInMemory();
    ASSERT_NE(store, nullptr);
    store->SetInt("COIN", 100);
    EXPECT_THROW(store->WriteTogether([&] {
        store->SetInt("COIN", 350);
        // Reads inside the group go through the same connection and see 350 before it is
        // committed.
        EXPECT_EQ(store->GetInt("COIN", 0), 350);
        throw std::runtime_error{"refused"};
    }),
                 std::runtime_error);
    EXPECT_EQ(store->GetInt("COIN", 0), 100);
    // Also checks that the exception brought the nesting depth back to zero. Left at one, this
    // call would join a transaction that no longer exists instead of beginning and committing its
    // own.
    EXPECT_TRUE(store->WriteTogether([&] { store->SetInt("COIN", 400); }));
    EXPECT_EQ(store->GetInt("COIN", 0), 400);
}

}  // namespace
}  // namespace pawpair::engine
