// Scenario files on disk: read with the file named in every refusal, and
// saved so that a save that fails leaves the old file whole and no
// temporary file behind.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioFile.h"
#include "ScenarioSamples.h"

namespace AbsentiaTest {
namespace {

using namespace Absentia;
namespace fs = std::filesystem;

// A folder of its own for each test, removed afterwards.
class ScenarioFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep separate processes running the same test from
        // sharing a folder. remove_all clears anything left from an earlier run.
        FFolder = fs::path(::testing::TempDir()) /
                  ("scenario-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(FFolder);
        fs::create_directories(FFolder);
    }
    void TearDown() override {
        // Gives the owner full permissions on the test folder again, which the read-only test
        // narrows, before removing it.
        fs::permissions(FFolder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(FFolder);
    }

    static std::string Contents(const fs::path& path) {
        // Reads in binary mode, so the bytes compare exactly with WriteScenario's output on any
        // platform.
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static void Write(const fs::path& path, const std::string& text) {
        // Creates the file or truncates it, and writes the bytes unchanged.
        std::ofstream(path, std::ios::binary) << text;
    }
    // The names in the folder, so that a temporary file left behind shows.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(FFolder))
            names.push_back(entry.path().filename().string());
        // Sorting makes the listing independent of the order in which the directory is read, so it
        // compares with a fixed vector.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path FFolder;
};

TEST_F(ScenarioFileTest, SavedFileOpensAsTheSameScenario) {
    const fs::path path = FFolder / "plan.absentia";
    const Scenario saved = EveryFieldScenario();
    // An empty reason means the save succeeded.
    ASSERT_EQ(SaveScenarioFile(path, saved), "");
    const ScenarioReading reading = ReadScenarioFile(path);
    ASSERT_TRUE(reading.Read) << reading.Refusal;
    EXPECT_TRUE(*reading.Read == saved);
    // The file holds exactly the writer's bytes, and no temporary file is left beside it.
    EXPECT_EQ(Contents(path), WriteScenario(saved));
    EXPECT_EQ(Names(), std::vector<std::string>{"plan.absentia"});
}

TEST_F(ScenarioFileTest, SaveReplacesTheOldFileAndKeepsItsPermissions) {
    const fs::path path = FFolder / "plan.absentia";
    Write(path, "old");
    // Gives the old file a non-default mode, so the check below shows that the replacement takes
    // the old file's permissions.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(SaveScenarioFile(path, Scenario{}), "");
    EXPECT_EQ(Contents(path), WriteScenario(Scenario{}));
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A write that stops after `limit` bytes with the disk full.
WriteStep FailingAfter(std::size_t limit) {
    // The count lives behind a shared pointer, so every copy of the returned write step shares one
    // running total across calls.
    auto written = std::make_shared<std::size_t>(0);
    return [written, limit](int fd, const char* bytes, std::size_t size) -> long {
        // Once the limit is reached, every later call fails the way a full disk does: it returns
        // -1 and sets errno to ENOSPC.
        if (*written >= limit) {
            errno = ENOSPC;
            return -1;
        }
        // Writes only what is left of the limit. With a limit of 100 and 60 already written, a
        // call for 80 bytes writes 40 and reports a short write, and the next call fails.
        const std::size_t part = std::min(size, limit - *written);
        const long done = PosixWrite(fd, bytes, part);
        // Only positive counts are added, so a failed real write leaves the total as it was.
        if (done > 0) *written += static_cast<std::size_t>(done);
        return done;
    };
}

TEST_F(ScenarioFileTest, InterruptedSaveLeavesTheOldFileWholeAndNoTemporaryFile) {
    struct Case {
        const char* Name;
        std::size_t Limit;  // bytes written before the disk is full
    };
    const std::string old = WriteScenario(EveryFieldScenario());
    // A limit of 0 fails the first write, 100 stops partway, and one byte short fails with all but
    // the last byte written.
    for (const Case& c : {Case{"at once", 0}, Case{"midway", 100}, Case{"one byte short", old.size() - 1}}) {
        SCOPED_TRACE(c.Name);
        const fs::path path = FFolder / "plan.absentia";
        Write(path, old);
        Scenario changed = EveryFieldScenario();
        changed.Main.Alpha = "0.02";  // the same length: a partial write shows as a changed byte
        const std::string reason = SaveScenarioFile(path, changed, FailingAfter(c.Limit));
        // The reason ends with the system's text for ENOSPC.
        EXPECT_EQ(reason, "Could not save " + path.string() + ": No space left on device");
        // The old file must still hold every old byte, and the folder holds nothing else.
        EXPECT_EQ(Contents(path), old);
        EXPECT_EQ(Names(), std::vector<std::string>{"plan.absentia"});
    }
}

TEST_F(ScenarioFileTest, SaveThatCannotStartReportsWhy) {
    struct Case {
        const char* Name;
        fs::path Path;
        std::string Reason;
    };
    const fs::path folderTarget = FFolder / "a folder.absentia";
    // A directory stands at the target name, with a file inside whose contents the save must leave
    // untouched.
    fs::create_directory(folderTarget);
    Write(folderTarget / "inside", "kept");
    const std::vector<Case> cases{
        {"missing folder", FFolder / "missing" / "plan.absentia", "No such file or directory"},
        {"a folder in the way", folderTarget, "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each reason is "Could not save", then the path, then the system's error text.
        EXPECT_EQ(SaveScenarioFile(c.Path, Scenario{}), "Could not save " + c.Path.string() + ": " + c.Reason);
    }
    EXPECT_EQ(Contents(folderTarget / "inside"), "kept");
    // The failed saves leave nothing new, not even the missing folder of the first case.
    EXPECT_EQ(Names(), std::vector<std::string>{"a folder.absentia"});
}

// The reason a save gives, from a process that runs as the user "nobody"
// when this one may write anywhere (the superuser), so that a folder's
// permissions apply to it.
std::string SaveAsAnOrdinaryUser(const fs::path& path) {
    // Only a superuser process bypasses folder permissions, so any other user saves directly.
    if (::geteuid() != 0) return SaveScenarioFile(path, Scenario{});
    int pipe[2];
    // The child sends its reason back through this pipe.
    if (::pipe(pipe) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        // The group is dropped first, because once the user id is no longer the superuser's, the
        // process may not change its group.
        const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        const std::string reason = dropped ? SaveScenarioFile(path, Scenario{}) : "could not drop privileges";
        // The child exits right after writing, without returning into the test framework.
        [[maybe_unused]] const auto written = ::write(pipe[1], reason.data(), reason.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    // The parent closes its write end, so the read below sees end of file once the child exits
    // instead of waiting forever.
    std::string reason;
    char buffer[512];
    // Reads until end of file or an error, appending each chunk, so a reason longer than the
    // buffer still arrives whole.
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) reason.append(buffer, std::size_t(got));
    ::close(pipe[0]);
    ::waitpid(child, nullptr, 0);
    return reason;
}

TEST_F(ScenarioFileTest, SaveIntoAReadOnlyFolderReportsWhy) {
    const fs::path folder = FFolder / "read-only";
    fs::create_directory(folder);
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    // The test folder keeps its owner's write permission, while the inner folder is left readable
    // and searchable only.
    fs::permissions(FFolder, readOnly | fs::perms::owner_write);
    fs::permissions(folder, readOnly);
    Write(folder / "plan.absentia", "old");
    fs::permissions(folder, readOnly);
    const fs::path path = folder / "plan.absentia";
    // The save must fail with the permission error, and the old bytes must stay.
    EXPECT_EQ(SaveAsAnOrdinaryUser(path), "Could not save " + path.string() + ": Permission denied");
    EXPECT_EQ(Contents(path), "old");
}

TEST_F(ScenarioFileTest, OpenRefusalsNameTheFile) {
    struct Case {
        const char* Name;
        std::string FileName;
        // Cases with empty text test a path that is missing or is a directory.
        std::string Text;  // not written when empty
        std::string Reason;
    };
    fs::create_directory(FFolder / "folder.absentia");
    const std::vector<Case> cases{
        {"missing", "missing.absentia", "", "No such file or directory"},
        {"a folder", "folder.absentia", "", "Is a directory"},
        {"not JSON", "notes.absentia", "plan for Tuesday",
         "it is not JSON: parse error at line 1, column 1: syntax error while parsing value - invalid literal; "
         "last read: 'p' (byte 1)."},
        {"newer", "newer.absentia", R"({"format": "absentia-scenario", "version": 7})",
         "it was written by a newer Absentia (version 7); this one reads up to version 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path path = FFolder / c.FileName;
        if (!c.Text.empty()) Write(path, c.Text);
        const ScenarioReading reading = ReadScenarioFile(path);
        EXPECT_FALSE(reading.Read);
        // Every open refusal starts with "Could not open" and the path, whatever its reason.
        EXPECT_EQ(reading.Refusal, "Could not open " + path.string() + ": " + c.Reason);
    }
}

}  // namespace
}  // namespace AbsentiaTest
