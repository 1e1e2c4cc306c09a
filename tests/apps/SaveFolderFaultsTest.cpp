// The game against a save folder that fights back: FIFOs where its saves go,
// a full disk, a read-only folder, temporaries left by killed saves. It never
// hangs, starts the level, exits 0, keeps the old saves whole and saves again
// once it can.
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

// A data home of its own under the build folder, removed when done.
struct SaveFaultsHome {
    // The folder is wiped first because a run that was killed never reaches the destructor and
    // leaves its files behind. Each test passes its own name, so two tests running at once do not
    // delete each other's saves.
    explicit SaveFaultsHome(const std::string& name) : root(fs::path(ZEMT_BINARY_DIR) / name) {
        fs::remove_all(root);
        fs::create_directories(saves());
    }
    // The error_code overload keeps a failed removal from throwing; an exception leaving a
    // destructor would end the whole test program.
    ~SaveFaultsHome() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path saves() const { return root / "data" / "zemt"; }
    // This goes in front of a shell command, and callers append a wrapper such as "timeout 120" to
    // it. XDG_DATA_HOME is the parent of "zemt", so it has to stay in step with saves().
    std::string env() const { return "HOME=" + root.string() + " XDG_DATA_HOME=" + (root / "data").string(); }
    fs::path root;
};

// A missing file and one that cannot be opened both read as an empty string, with no error. A
// comparison of two reads therefore proves little unless one side is known to exist.
std::string SaveFaultsRead(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa". The tests use the count where a message must appear exactly once, which a plain
// find cannot tell.
std::size_t SaveFaultsCount(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

constexpr const char* kLevelStarted = "game state LoadLevelState -> LevelInProgressState";
constexpr const char* kRunFrames = "--seed 5 --frames 150";

// Opening a FIFO normally blocks until the other end is opened too, and nobody opens it here. A
// game that opens its saves without checking their type would wait forever, so "timeout" turns
// such a hang into a failing status.
TEST(SaveFolderFaultsTest, FifosAtEverySavePathNeitherHangNorStopTheGame) {
    SaveFaultsHome home("save-faults-fifo");
    for (const char* name : {"vrkqnd.json", "timers.json", "save.data", "preferences.json", "analytics.jsonl"})
        ASSERT_EQ(::mkfifo((home.saves() / name).c_str(), 0600), 0) << name;
    const GameRun run = RunGame(kRunFrames, home.env() + " timeout 120");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(kLevelStarted), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("is not a file"), std::string::npos) << run.output;
    // A FIFO is not a regular file, so this passes when the pipe itself has been replaced, not
    // when something was written into it.
    EXPECT_TRUE(fs::is_regular_file(home.saves() / "vrkqnd.json")) << "the key-value save is written anew";
}

TEST(SaveFolderFaultsTest, AnEventLogThatIsASymbolicLinkIsRefusedOnceAndItsTargetLeftAlone) {
    SaveFaultsHome home("save-faults-event-log-link");
    const fs::path notes = home.root / "notes.txt";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the game starts. The other tests write their files in the same way.
    std::ofstream(notes) << "the player's own file\n";
    fs::create_symlink(notes, home.saves() / "analytics.jsonl");
    const GameRun run = RunGame(kRunFrames, home.env() + " timeout 120");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(kLevelStarted), std::string::npos) << run.output;
    EXPECT_EQ(SaveFaultsRead(notes), "the player's own file\n");
    // One report for the whole run: a refusal repeated at each logged event would raise the count
    // above 1.
    EXPECT_EQ(SaveFaultsCount(run.output, "analytics.jsonl is a symbolic link, not a file"), 1u) << run.output;
    // is_symlink looks at the link itself, so this fails if the game replaced the link with a file
    // of its own.
    EXPECT_TRUE(fs::is_symlink(home.saves() / "analytics.jsonl"));
}

// The value is the smallest 64-bit signed integer. It parses as a valid number, but negating it or
// subtracting from it can overflow, so it has to be refused by range and not by syntax.
TEST(SaveFolderFaultsTest, ATimerStartAtTheEdgeOfItsNumbersIsRefusedWithItsKey) {
    SaveFaultsHome home("save-faults-timer-edge");
    const fs::path timers = home.saves() / "timers.json";
    std::ofstream(timers)
        << R"({"longSaveDic":{"_serializedList":[{"Key":"WheelSpinTimer","Value":-9223372036854775808}]},)"
        << R"("boolSaveDic":{"_serializedList":[{"Key":"WheelSpinTimer_STARED","Value":true}]}})";
    const GameRun run = RunGame(kRunFrames, home.env() + " timeout 120");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(kLevelStarted), std::string::npos) << run.output;
    EXPECT_EQ(SaveFaultsCount(run.output, "Failed to load timer data from " + timers.string() +
                                              R"(: skipped longSaveDic ("WheelSpinTimer") holds -9223372036854775808)"),
              1u)
        << run.output;
    // The rest of the copy's name is not known beforehand, so copies are matched by prefix: rfind
    // with position 0 can match at the very start and nowhere else.
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(home.saves()))
        if (e.path().filename().string().rfind("timers.json.corrupt-", 0) == 0) kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 1u);
    // The copy must still hold the refused number, so what the player had is not lost.
    EXPECT_NE(SaveFaultsRead(kept[0]).find("-9223372036854775808"), std::string::npos);
}

// A first run writes a genuine save, and then the inventory value alone is damaged. The file
// around it stays as the game wrote it.
TEST(SaveFolderFaultsTest, ADamagedInventoryTextIsKeptAsideOnceAndItsFileNamed) {
    SaveFaultsHome home("save-faults-inventory");
    ASSERT_EQ(RunGame(kRunFrames, home.env()).status, 0);
    const fs::path store = home.saves() / "vrkqnd.json";
    std::string saved = SaveFaultsRead(store);
    // The pattern ends with the quote that opens the value, so from + key.size() is the value's
    // first character.
    const std::string key = R"({"Key":"Inventory","Value":")";
    const auto from = saved.find(key);
    ASSERT_NE(from, std::string::npos) << saved;
    const auto to = saved.find("\"}", from + key.size());
    // The inventory is JSON stored as a string inside JSON. The backslashes are literal here, so
    // the string decodes to {"AppliedItems":{"Trail":5, whose two opened braces are never closed:
    // the outer text can be parsed, the inner cannot.
    saved.replace(from + key.size(), to - from - key.size(), R"({\"AppliedItems\":{\"Trail\":5)");
    std::ofstream(store, std::ios::trunc) << saved;
    // Both runs must report the damage once, yet a single copy may exist after them, so the second
    // run must not keep the same text again.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const GameRun game = RunGame(kRunFrames, home.env() + " timeout 120");
        ASSERT_EQ(game.status, 0) << game.output;
        EXPECT_EQ(SaveFaultsCount(game.output,
                                  "the stored inventory in " + store.string() + R"( ("Inventory") cannot be read)"),
                  1u)
            << game.output;
    }
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(home.saves()))
        if (e.path().filename().string().rfind("vrkqnd.json.Inventory.corrupt-", 0) == 0) kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 1u);
    // The copy holds the decoded inventory text, without the backslashes, and not the whole save
    // file.
    EXPECT_EQ(SaveFaultsRead(kept[0]), R"({"AppliedItems":{"Trail":5)");
}

TEST(SaveFolderFaultsTest, ANegativeBalanceInTheSaveIsRaisedToZeroWithAWarning) {
    SaveFaultsHome home("save-faults-negative-coins");
    ASSERT_EQ(RunGame(kRunFrames, home.env()).status, 0);
    const fs::path store = home.saves() / "vrkqnd.json";
    std::string saved = SaveFaultsRead(store);
    // The match includes the value, so the test also relies on the first run ending with no coins.
    // If it earned some, the assertion below stops the test before anything is replaced.
    const std::string coins = R"({"Key":"CoinsAmount","Value":0})";
    const auto at = saved.find(coins);
    ASSERT_NE(at, std::string::npos) << saved;
    saved.replace(at, coins.size(), R"({"Key":"CoinsAmount","Value":-50})");
    std::ofstream(store, std::ios::trunc) << saved;
    const GameRun run = RunGame(kRunFrames, home.env() + " timeout 120");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(SaveFaultsCount(run.output, "CoinsAmount: the saved value -50 in " + store.string() +
                                              " is below its least, 0; using 0"),
              1u)
        << run.output;
    // The run must not count as a first game, so the rest of the save was still used and one bad
    // number did not discard it.
    EXPECT_NE(run.output.find("first game no, score 0, coins 0,"), std::string::npos) << run.output;
}

TEST(SaveFolderFaultsTest, StaleTemporariesOfKilledSavesAreRemovedAtStartUp) {
    SaveFaultsHome home("save-faults-stale");
    ASSERT_EQ(RunGame(kRunFrames, home.env()).status, 0);
    // Read before the second run, so the last check sees the launch count as the first run left
    // it, at 1.
    const std::string saved = SaveFaultsRead(home.saves() / "vrkqnd.json");
    // Two shapes of temporary name are covered, ".tmp." and ".tmp-" with a suffix. The file below
    // has ".tmp" inside its name too but belongs to no save, so a match on that text alone would
    // delete too much.
    for (const char* stale : {"vrkqnd.json.tmp.Ab12Cd", "timers.json.tmp.000000", "preferences.json.tmp-9-1"})
        std::ofstream(home.saves() / stale) << "half";
    std::ofstream(home.saves() / "notes.tmp.txt") << "not ours";
    const GameRun run = RunGame("--frames 3 --verbose", home.env());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("removed 3 temporary files of interrupted saves"), std::string::npos) << run.output;
    for (const char* stale : {"vrkqnd.json.tmp.Ab12Cd", "timers.json.tmp.000000", "preferences.json.tmp-9-1"})
        EXPECT_FALSE(fs::exists(home.saves() / stale)) << stale;
    EXPECT_TRUE(fs::exists(home.saves() / "notes.tmp.txt"));
    // The real save is still there and read: the launch count goes on from it.
    EXPECT_NE(SaveFaultsRead(home.saves() / "vrkqnd.json").find(R"({"Key":"PlayerGameLaunchCount","Value":)"),
              std::string::npos);
    EXPECT_NE(saved.find(R"({"Key":"PlayerGameLaunchCount","Value":1})"), std::string::npos);
}

// A save.data the game cannot open: it says so, naming the file and why,
// leaves the file as it is (it cannot be kept aside), and plays from the
// defaults. As root every file is readable, so the permission case runs the
// game as "nobody" over a folder anyone may write.
struct UnreadableSave {
    const char* name;
    // The system's own error text, expected word for word in the game's message.
    const char* reason;
    bool permission;  // else a symlink that loops
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const UnreadableSave& c, std::ostream* os) { *os << c.name; }

class UnreadableSaveTest : public ::testing::TestWithParam<UnreadableSave> {};

TEST_P(UnreadableSaveTest, TheGamePlaysFromTheDefaultsAndLeavesTheFileAsItIs) {
    SaveFaultsHome home(std::string("save-faults-unreadable-") + GetParam().name);
    const fs::path save = home.saves() / "save.data";
    std::string prefix = home.env();
    if (GetParam().permission) {
        // Written before chmod, since an ordinary owner could not open the file for writing once
        // its mode is 0.
        std::ofstream(save) << "progress the player cannot read";
        ASSERT_EQ(::chmod(save.c_str(), 0), 0);
        if (::geteuid() == 0) {
            if (std::system("setpriv --help >/dev/null 2>&1") != 0) GTEST_SKIP() << "no setpriv to drop root";
            // The three folders are opened up so the other user can reach and write the saves. The
            // call is not recursive, so save.data keeps mode 0.
            for (const fs::path& p : {home.root, home.root / "data", home.saves()}) fs::permissions(p, fs::perms::all);
            prefix += " setpriv --reuid=65534 --regid=65534 --clear-groups";
        }
    } else {
        // save.data leads to loop.data and back again. Relative targets resolve in the link's own
        // folder, and the loop fails for root as well, so this case needs no change of user.
        fs::create_symlink("loop.data", save);
        fs::create_symlink("save.data", home.saves() / "loop.data");
    }
    const GameRun run = RunGame(kRunFrames, prefix + " timeout 120");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(kLevelStarted), std::string::npos) << run.output;
    const std::string told = "cannot open " + save.string() + ": " + GetParam().reason +
                             "; the save is left where it is (a file that cannot be read cannot be kept aside)";
    EXPECT_EQ(SaveFaultsCount(run.output, told), 1u) << run.output;
    if (GetParam().permission) {
        EXPECT_EQ(fs::status(save).permissions() & fs::perms::all, fs::perms::none);
        EXPECT_EQ(SaveFaultsRead(save), "progress the player cannot read");
    } else {
        // read_symlink returns the link's text without following it, so it works on a loop.
        EXPECT_EQ(fs::read_symlink(save), "loop.data");
    }
    for (const auto& e : fs::directory_iterator(home.saves()))
        EXPECT_EQ(e.path().filename().string().find("corrupt"), std::string::npos) << e.path();
}

INSTANTIATE_TEST_SUITE_P(Faults, UnreadableSaveTest,
                         ::testing::Values(UnreadableSave{"permission", "Permission denied", true},
                                           UnreadableSave{"loop", "Too many levels of symbolic links", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A full disk and a read-only folder, made real with a small memory file
// system in a mount namespace of its own (skipped where none can be made).
struct FolderFault {
    const char* name;
    // Both run under "set -e", so a command that is expected to fail must hide its status, or the
    // script stops there.
    const char* make;  // shell commands that make the fault in "$D"
    const char* lift;  // and that take it away again
};
void PrintTo(const FolderFault& c, std::ostream* os) { *os << c.name; }

class SaveFolderFaultTest : public ::testing::TestWithParam<FolderFault> {};

TEST_P(SaveFolderFaultTest, TheLevelStartsTheOldSavesStayWholeAndALaterRunSaves) {
    // A trial mount in a throwaway namespace: it vanishes with the shell, and the machine's own
    // /mnt is untouched.
    if (std::system("unshare -m sh -c 'mount -t tmpfs -o size=64k tmpfs /mnt' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no mount namespace can be made here";
    SaveFaultsHome home(std::string("save-faults-") + GetParam().name);
    ASSERT_EQ(RunGame(kRunFrames, home.env()).status, 0);
    // These lie beside the saves folder, not in it, so the snapshots land on the real disk and
    // outlive the memory file system mounted over the saves.
    const fs::path before = home.root / "before", during = home.root / "during", after = home.root / "after";
    fs::copy(home.saves(), before, fs::copy_options::recursive);
    const std::string game = std::string(ZEMT_BINARY_DIR) + "/apps/game/game --data " + ZEMT_SOURCE_DIR + "/data " +
                             kRunFrames + " --seed 6";
    const fs::path script = home.root / "fault.sh";
    // The script mounts 4 MB over the saves, copies the old saves in, makes the fault, plays,
    // takes a snapshot, lifts the fault, plays again and takes another. A failing first game is
    // caught by "||" and leaves faulty.status, so the snapshot is still taken; a failing second
    // game ends the script with an error.
    std::ofstream(script) << "set -e\nD='" << home.saves().string() << "'\n"
                          << "mount -t tmpfs -o size=4m tmpfs \"$D\"\ncp -a '" << before.string() << "'/. \"$D\"/\n"
                          << GetParam().make << "\n"
                          << home.env() << " " << game << " > '" << (home.root / "faulty.log").string()
                          << "' 2>&1 || echo $? > '" << (home.root / "faulty.status").string() << "'\n"
                          << "cp -a \"$D\" '" << during.string() << "'\n"
                          << GetParam().lift << "\n"
                          << home.env() << " " << game << " > '" << (home.root / "later.log").string() << "' 2>&1\n"
                          << "cp -a \"$D\" '" << after.string() << "'\n";
    ASSERT_EQ(std::system(("unshare -m sh '" + script.string() + "'").c_str()), 0)
        << SaveFaultsRead(home.root / "later.log");
    const std::string faulty = SaveFaultsRead(home.root / "faulty.log");
    // The status file is written when the game exits with anything but 0, so its absence means
    // success.
    EXPECT_FALSE(fs::exists(home.root / "faulty.status")) << faulty;
    EXPECT_NE(faulty.find(kLevelStarted), std::string::npos) << faulty;
    EXPECT_EQ(SaveFaultsCount(faulty, "the game could not be saved"), 1u) << faulty;
    // Without this check, a setup run that saved nothing would leave the loop below with little or
    // nothing to compare.
    ASSERT_TRUE(fs::exists(before / "vrkqnd.json"));
    for (const auto& e : fs::directory_iterator(before)) {
        const std::string name = e.path().filename().string();
        if (name == "analytics.jsonl") continue;  // the event log, not a save
        EXPECT_EQ(SaveFaultsRead(during / name), SaveFaultsRead(e.path())) << name << " is kept whole";
    }
    // A save that failed halfway must also clear away its own temporary file.
    for (const auto& e : fs::directory_iterator(during))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    EXPECT_NE(SaveFaultsRead(after / "vrkqnd.json"), SaveFaultsRead(before / "vrkqnd.json")) << "saved again";
}

// dd writes until no space is left and then fails, which "|| true" hides; deleting the filler
// frees the space. Remounting changes whether writing is allowed and keeps the files.
INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFolderFaultTest,
    ::testing::Values(FolderFault{"full", "dd if=/dev/zero of=\"$D\"/filler bs=4k 2>/dev/null || true",
                                  "rm \"$D\"/filler"},
                      FolderFault{"readonly", "mount -o remount,ro \"$D\"", "mount -o remount,rw \"$D\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
