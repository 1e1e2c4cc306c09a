/*
 * Exercises file writes, backups, reads and clean-up against real files, each test in a
 * ScratchFolder of its own. A write goes to a temporary beside the target and then replaces it, so
 * the tests check both what the target holds afterwards and which names are left in the folder.
 * Failures are forced through an injected write function or through what stands at the path: a
 * folder, a FIFO, an oversized file or nothing. KeepAside takes a flag, where false moves the file
 * and true copies it, and the tests for damaged files build on its rule that bytes already kept
 * get no second copy.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "engine/base/FileSafety.h"
#include "support/EngineTestKit.h"

namespace {

namespace fs = std::filesystem;
using enginetest::ScratchFolder;

// The span borrows the string's storage and copies nothing. A temporary argument such as
// BytesOf("new") lives until the end of the full expression, long enough for the call it is passed
// to, but the span must not be stored in a variable first.
std::span<const std::uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Lists the direct entries, folders included. The directory iterator gives no fixed order, so the
// names are sorted to let tests compare the whole vector; one stray temporary then fails the
// comparison.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileSafetyTest, AWriteReplacesTheFileAndLeavesNoTemporary) {
    ScratchFolder folder{"filesafety"};
    // The old text is longer on purpose: three bytes written over it in place would read back as
    // "new contents, longer than the new".
    folder.Write("f.dat", "old contents, longer than the new");
    engine::FileSafety::WriteFailure failure;
    ASSERT_TRUE(engine::FileSafety::WriteAtomically((folder.path() / "f.dat").string(), BytesOf("new"), failure));
    EXPECT_EQ(folder.Read("f.dat"), "new");
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"f.dat"});
}

// A write that breaks off at any point leaves the old file whole.
struct FailedWrite {
    const char* name;
    // Takes the place of the system's write and follows its contract: the number of bytes taken,
    // or -1 with errno set.
    engine::FileSafety::WriteFunction write;
    const char* what;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
// instead of a dump of the struct's bytes.
void PrintTo(const FailedWrite& c, std::ostream* os) { *os << c.name; }

class FileSafetyFailedWriteTest : public ::testing::TestWithParam<FailedWrite> {};

TEST_P(FileSafetyFailedWriteTest, LeavesTheOldFileAndNoTemporary) {
    ScratchFolder folder{"filesafety"};
    folder.Write("f.dat", "old");
    engine::FileSafety::WriteFailure failure;
    EXPECT_FALSE(engine::FileSafety::WriteAtomically((folder.path() / "f.dat").string(), BytesOf(std::string(100, 'n')),
                                                     failure, GetParam().write));
    EXPECT_EQ(failure.what, GetParam().what);
    // A search from position 0 that must answer 0 is a prefix test. The failure names the
    // temporary, not the target, and the end of that name varies from run to run, so it is left
    // out of the comparison.
    EXPECT_EQ(failure.path.rfind((folder.path() / "f.dat.tmp.").string(), 0), 0u) << failure.path;
    // The stub that returns 0 sets no errno, yet a non-zero error is still expected for it.
    EXPECT_NE(failure.error, 0);
    EXPECT_EQ(folder.Read("f.dat"), "old");
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"f.dat"});
}

INSTANTIATE_TEST_SUITE_P(Cases, FileSafetyFailedWriteTest,
                         ::testing::Values(FailedWrite{"DiskFull",
                                                       [](int, const void*, std::size_t) -> long {
                                                           // errno is set before -1 is returned, as the real
                                                           // call would leave it for the caller to read.
                                                           errno = ENOSPC;
                                                           return -1;
                                                       },
                                                       "cannot write"},
                                           FailedWrite{"HalfWayThenNothing",
                                                       [](int fd, const void* data, std::size_t size) -> long {
                                                           // The lambda captures nothing, so a static remembers
                                                           // the first call. If asked for 100 bytes it writes
                                                           // 50, and each later call takes 0. A caller that
                                                           // simply looped until all bytes were gone would
                                                           // never end.
                                                           static bool once = false;
                                                           if (once) return 0;
                                                           once = true;
                                                           // Real bytes go to the descriptor, so a partly
                                                           // filled temporary exists when the write gives up
                                                           // and has to be removed.
                                                           return static_cast<long>(::write(fd, data, size / 2));
                                                       },
                                                       "cannot write"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileSafetyTest, ATargetThatCannotBeReplacedIsNamedAndLeftAlone) {
    ScratchFolder folder{"filesafety"};
    // Writing a file below f.dat makes f.dat itself a folder, and a rename cannot put a regular
    // file in a folder's place. The failure thus comes at the last step, after the temporary has
    // been written.
    folder.Write("f.dat/keep", "x");
    engine::FileSafety::WriteFailure failure;
    const std::string target = (folder.path() / "f.dat").string();
    EXPECT_FALSE(engine::FileSafety::WriteAtomically(target, BytesOf("new"), failure));
    EXPECT_EQ(failure.what, "cannot replace");
    // Here the path is the target, unlike a failed write, which reports the temporary.
    EXPECT_EQ(failure.path, target);
    EXPECT_EQ(folder.Read("f.dat/keep"), "x");
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"f.dat"});
}

TEST(FileSafetyTest, AMissingFolderIsReportedAsCannotCreate) {
    ScratchFolder folder{"filesafety"};
    engine::FileSafety::WriteFailure failure;
    EXPECT_FALSE(engine::FileSafety::WriteAtomically((folder.path() / "no/f.dat").string(), BytesOf("x"), failure));
    EXPECT_EQ(failure.what, "cannot create");
    // ENOENT shows that the missing parent folder is not created on the way.
    EXPECT_EQ(failure.error, ENOENT);
}

TEST(FileSafetyTest, KeptAsideFilesGetNamesNoFileHas) {
    ScratchFolder folder{"filesafety"};
    const std::string path = (folder.path() / "f.dat").string();
    // The name carries the second: retry when the clock ticks between two.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Starts each attempt in an empty folder, so names kept by an earlier attempt cannot
        // affect the suffix or be found as duplicates.
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        folder.Write("f.dat", "one");
        std::error_code ec;
        // The move frees f.dat, so the next write creates a new file there.
        const std::string first = engine::FileSafety::KeepAside(path, false, ec);
        ASSERT_FALSE(ec) << ec.message();
        // The bytes must differ from "one": equal bytes would return the first name again and
        // never need a suffix.
        folder.Write("f.dat", "two");
        const std::string second = engine::FileSafety::KeepAside(path, true, ec);
        ASSERT_FALSE(ec) << ec.message();
        // What follows the original path is ".corrupt-" (9 characters) and a date and time (15),
        // so 24 in all.
        const std::string stamp = first.substr(path.size());
        ASSERT_EQ(stamp.rfind(".corrupt-", 0), 0u) << first;
        ASSERT_EQ(stamp.size(), std::string(".corrupt-yyyymmdd-hhmmss").size()) << first;
        // Stamps such as 120000 and 120001 differ, so the two names never competed and the attempt
        // shows nothing about the suffix. Only a shared stamp leads on to the "-1" check.
        if (second.substr(0, first.size()) != first) continue;
        EXPECT_EQ(second, first + "-1");
        EXPECT_EQ(folder.Read(fs::path(first).filename().string()), "one");
        EXPECT_EQ(folder.Read(fs::path(second).filename().string()), "two");
        EXPECT_EQ(folder.Read("f.dat"), "two") << "a copy leaves the file in place";
        return;
    }
    FAIL() << "the clock ticked between every pair of names";
}

TEST(FileSafetyTest, AFileThatCannotBeKeptAsideGivesNoName) {
    ScratchFolder folder{"filesafety"};
    std::error_code ec;
    // Callers can tell failure by the empty name as well as by the error code.
    EXPECT_EQ(engine::FileSafety::KeepAside((folder.path() / "missing").string(), false, ec), "");
    EXPECT_TRUE(ec);
}

// Whatever stands at a save path, the read answers at once and says what it found.
TEST(FileSafetyTest, AReadRefusesWhatIsNoSmallRegularFileWithoutBlocking) {
    ScratchFolder folder{"filesafety"};
    const std::string fifo = (folder.path() / "fifo").string();
    // Opening a FIFO normally blocks until the other end is opened too. Nobody opens it here, so a
    // plain open would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    folder.Write("sub/x", "x");
    // One byte over the limit of 100 passed to the read below.
    folder.Write("big", std::string(101, 'b'));
    folder.Write("small", "fine");
    const struct {
        const char* name;
        engine::FileSafety::ReadStatus status;
        const char* says;
    } cases[] = {
        {"fifo", engine::FileSafety::ReadStatus::NotAFile, "is not a file"},
        {"sub", engine::FileSafety::ReadStatus::NotAFile, "is a folder"},
        {"big", engine::FileSafety::ReadStatus::TooLarge, "is too large: 101 bytes (at most 100)"},
        {"missing", engine::FileSafety::ReadStatus::Missing, ""},
        {"small", engine::FileSafety::ReadStatus::Ok, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (folder.path() / c.name).string();
        std::string bytes, error;
        EXPECT_EQ(engine::FileSafety::ReadWholeFile(path, bytes, error, 100), c.status);
        // An empty text means the case makes no claim about the error message. The others must
        // name the path as well as the reason.
        if (*c.says) {
            EXPECT_NE(error.find(path), std::string::npos) << error;
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
        }
        // A refused read must hand back no bytes, not even a part of the big file.
        EXPECT_EQ(bytes, c.status == engine::FileSafety::ReadStatus::Ok ? "fine" : "");
    }
    std::string error;
    // Opening for writing would block on a FIFO without a reader as well, so the append path needs
    // the same refusal.
    EXPECT_EQ(engine::FileSafety::OpenForAppend(fifo, error), -1);
    EXPECT_NE(error.find("is not a file"), std::string::npos) << error;
}

TEST(FileSafetyTest, StartUpRemovesOnlyTheTemporariesOfInterruptedWrites) {
    ScratchFolder folder{"filesafety"};
    // Two forms count as temporaries: ".tmp." with six characters after it, and ".tmp-" with two
    // numbers joined by a dash.
    const std::vector<std::string> ours = {"vrkqnd.json.tmp.aB3xYz", "save.data.tmp.000000",
                                           "preferences.json.tmp-1234-5"};
    // Near misses that must survive: suffixes of three, five and seven characters, nothing before
    // ".tmp.", nothing after ".tmp-", ordinary files and a kept-aside copy.
    const std::vector<std::string> kept = {"vrkqnd.json", "timers.json",   "notes.tmp.txt",
                                           "a.tmp.12345", "a.tmp.1234567", ".tmp.abcdef",
                                           "x.tmp-",      "save.data",     "vrkqnd.json.corrupt-20240101-000000"};
    for (const auto& name : ours) folder.Write(name, "half");
    for (const auto& name : kept) folder.Write(name, "whole " + name);
    // The name fits the first form exactly, so being a folder is all that saves it.
    fs::create_directories(folder.path() / "dir.tmp.ABCDEF");
    // The result holds bare file names in sorted order, which is not the order they were created
    // in.
    EXPECT_EQ(
        engine::FileSafety::RemoveStaleTemporaries(folder.str()),
        (std::vector<std::string>{"preferences.json.tmp-1234-5", "save.data.tmp.000000", "vrkqnd.json.tmp.aB3xYz"}));
    for (const auto& name : ours) EXPECT_FALSE(fs::exists(folder.path() / name)) << name;
    for (const auto& name : kept) EXPECT_EQ(folder.Read(name), "whole " + name);
    EXPECT_TRUE(fs::is_directory(folder.path() / "dir.tmp.ABCDEF"));
}

// A file damaged in the same way is kept aside once, however often it is found.
TEST(FileSafetyTest, TheSameDamagedBytesAreKeptAsideOnce) {
    ScratchFolder folder{"filesafety"};
    const std::string path = (folder.path() / "f.dat").string();
    folder.Write("f.dat", "damaged");
    std::error_code ec;
    const std::string copy = engine::FileSafety::KeepAside(path, true, ec);
    ASSERT_FALSE(copy.empty()) << ec.message();
    EXPECT_EQ(engine::FileSafety::KeepAside(path, true, ec), copy);
    EXPECT_EQ(engine::FileSafety::KeepAside(path, false, ec), copy) << "a move of kept bytes just removes them";
    // One name left proves two things: no second copy was made, and the last call removed f.dat.
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{fs::path(copy).filename().string()});
    EXPECT_EQ(folder.Read(fs::path(copy).filename().string()), "damaged");
}

// Files over the read cap compare whole too: the same one found again is
// kept once, one that differs only in its last byte gets its own copy.
TEST(FileSafetyTest, DamagedFilesOverTheCapAreKeptAsideOnce) {
    ScratchFolder folder{"filesafety"};
    const fs::path path = folder.path() / "save.data";
    // Just past the cap, so ReadWholeFile at that limit could not supply the bytes for the
    // comparison.
    const auto size = static_cast<std::uintmax_t>(engine::FileSafety::kMaxSaveFileSize) + 4096;
    // Rebuilds the file from scratch, because a call that moves it leaves nothing at the path.
    auto make = [&](char last) {
        std::ofstream(path, std::ios::binary) << "damaged";
        fs::resize_file(path, size);  // sparse: no 64 MB written
        // Opening for both input and output keeps the existing contents; output alone would
        // truncate the file. The put replaces the final byte, so the size stays the same.
        std::fstream(path, std::ios::binary | std::ios::in | std::ios::out).seekp(-1, std::ios::end).put(last);
    };
    std::error_code ec;
    make('a');
    const std::string first = engine::FileSafety::KeepAside(path.string(), false, ec);
    ASSERT_FALSE(first.empty()) << ec.message();
    make('a');
    EXPECT_EQ(engine::FileSafety::KeepAside(path.string(), false, ec), first);
    EXPECT_FALSE(fs::exists(path));
    // Same size and same leading bytes as the kept file. A comparison that stopped at the cap
    // would take the two for equal and lose this one.
    make('b');
    const std::string second = engine::FileSafety::KeepAside(path.string(), false, ec);
    EXPECT_FALSE(second.empty());
    EXPECT_NE(second, first);
    EXPECT_EQ(NamesIn(folder.path()).size(), 2u);
}

}  // namespace
