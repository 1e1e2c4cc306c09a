// The key-value save file: its exact bytes, its reading pair by pair, and
// that no failure (a damaged file, a failed write, a bad float) costs the
// saved values.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "MorvaneFramework/variables/EditorSaver.h"
#include "MorvaneFramework/variables/SaveData.h"
#include "serialization/entities/SaveManager.h"
#include "support/ScriptableTestKit.h"

namespace {

using namespace MorvaneFramework;

// Runs EditorSaver against real files in the test folder and compares exact bytes, reloaded
// values, log lines and the files left beside the save. Most tests write with one saver and read
// with a second, so the answers come from the file and not from the first one's memory. Damaged
// files are written by hand, and a failing disk is simulated through the SaveManager's write hook.
// The constant is the whole text of a save with five empty tables, in the order in which they are
// written.
constexpr const char* kEmptyRecord =
    R"({"timestamp":0,"intSaveDict":{"_serializedList":[]},"boolSaveDict":{"_serializedList":[]},)"
    R"("floatSaveDict":{"_serializedList":[]},"stringSaveDict":{"_serializedList":[]},)"
    R"("longSaveDict":{"_serializedList":[]}})";

// Adds nothing of its own; the save path, the file helpers and the captured log come from the base
// fixture. Savers are locals of each test, so no record carries over.
class KeyValueSaveTest : public TestSupport::ScriptableFixture {};

TEST_F(KeyValueSaveTest, ResetWritesTheEmptyRecordAndFreshInstallAnswersNothing) {
    EditorSaver saver;
    saver.Load();
    int i = 1;
    EXPECT_FALSE(saver.TryGetInt("x", i));
    // `i` started at 1: a failed lookup overwrites the output with 0 and does not leave it alone.
    EXPECT_EQ(i, 0);
    saver.SetInt("x", 3);
    // ResetSave() writes the file itself, without a call to Save(), and that write counts in
    // SavesCount.
    saver.ResetSave();
    EXPECT_EQ(ReadFile(SavePath()), kEmptyRecord);
    EXPECT_EQ(saver.SavesCount, 1);
}

TEST_F(KeyValueSaveTest, BytesMatchTheCompactShapeForEveryKind) {
    EditorSaver saver;
    saver.Load();
    saver.SetInt("level", 5);
    saver.SetInt("coins", -12);
    saver.SetInt("level", 7);      // replaced in its place
    saver.SetBool("level", true);  // another table, same key
    // Floats are written in their shortest form: 0.1f as 0.1, not as the longer decimal of its
    // double, and 2.f as 2.
    saver.SetFloat("volume", 0.1f);
    saver.SetFloat("speed", 2.f);
    saver.SetString("name", "say \"hi\"\n\xc3\xa9");
    // Text that looks like JSON must stay a string: its quotes are escaped and it is not nested as
    // an object.
    saver.SetString("nested", R"({"m_Keys":[1],"m_Values":[true]})");
    saver.SetLong("moment", 638000000000000000LL);
    saver.Save();
    // The expected text is compared byte for byte, with keys in the order they were first set. It
    // leaves the raw literal for "\xc3\xa9" because raw strings do not process escapes; the saver
    // writes these two UTF-8 bytes unescaped, while the newline becomes a backslash and an n.
    EXPECT_EQ(
        ReadFile(SavePath()),
        R"({"timestamp":0,"intSaveDict":{"_serializedList":[{"Key":"level","Value":7},{"Key":"coins","Value":-12}]},)"
        R"("boolSaveDict":{"_serializedList":[{"Key":"level","Value":true}]},)"
        R"("floatSaveDict":{"_serializedList":[{"Key":"volume","Value":0.1},{"Key":"speed","Value":2}]},)"
        R"("stringSaveDict":{"_serializedList":[{"Key":"name","Value":"say \"hi\"\n)"
        "\xc3\xa9"
        R"("},{"Key":"nested","Value":"{\"m_Keys\":[1],\"m_Values\":[true]}"}]},)"
        R"("longSaveDict":{"_serializedList":[{"Key":"moment","Value":638000000000000000}]}})");

    EditorSaver again;
    again.Load();
    float volume = 0;
    ASSERT_TRUE(again.TryGetFloat("volume", volume));
    EXPECT_EQ(volume, 0.1f);  // reads back to the same single-precision value
    bool flag = false;
    EXPECT_TRUE(again.TryGetBool("level", flag) && flag);
    int level = 0;
    EXPECT_TRUE(again.TryGetInt("level", level));
    EXPECT_EQ(level, 7);
    // Loading and writing again gives identical bytes, so neither the order nor the form of the
    // numbers drifts from save to save.
    EXPECT_EQ(ToJson(again.Data()), ReadFile(SavePath()));
}

TEST_F(KeyValueSaveTest, TruncatedFileLoadsEmptyIsLoggedAndKeptAside) {
    // Cut off in the middle of the first entry, so the text is not valid JSON as a whole and
    // nothing is taken from it.
    const std::string broken = R"({"timestamp":0,"intSaveDict":{"_serializedList":[{"Key":"a","Va)";
    WriteFile(SavePath(), broken);
    EditorSaver saver;
    saver.Load();
    int a = 0;
    EXPECT_FALSE(saver.TryGetInt("a", a));
    EXPECT_TRUE(Logged("we cant load player"));
    auto aside = FilesBeside("vrkqnd.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0].string()), broken);
    saver.Save();  // the broken text survives the next save
    EXPECT_EQ(ReadFile(aside[0].string()), broken);
}

TEST_F(KeyValueSaveTest, EmptyOrMissingFileLoadsEmptyWithoutError) {
    EditorSaver saver;
    // The first load finds no file, the second an empty one. Both are normal states: ResetData()
    // leaves an empty file behind.
    saver.Load();
    WriteFile(SavePath(), "");
    saver.Load();
    EXPECT_FALSE(Logged("we cant load player"));
    EXPECT_TRUE(FilesBeside("vrkqnd.json.corrupt-").empty());
}

TEST_F(KeyValueSaveTest, FailedWriteLeavesThePreviousFileLoadable) {
    EditorSaver saver;
    saver.Load();
    saver.SetInt("coins", 10);
    saver.Save();
    const std::string before = ReadFile(SavePath());

    saver.SetInt("coins", 99);
    int calls = 0;
    // The hook stands in for write(): the first call really writes at most 8 bytes, the second
    // fails with ENOSPC. The saver therefore has to go on after a short write and then clean up a
    // temporary file that already holds data.
    ZEMTFramework::Engine::SaveManager::SetWriteFunctionForTesting(
        [&](int fd, const void* data, std::size_t size) -> long {
            if (++calls > 1) {
                errno = ENOSPC;
                return -1;
            }
            return ::write(fd, data, size < 8 ? size : 8);  // a first chunk, then the disk is full
        });
    EXPECT_THROW(saver.Save(), ZEMTFramework::Engine::SaveFileException);
    // The hook is global and refers to the local `calls`, so it must be removed before the test
    // ends.
    ZEMTFramework::Engine::SaveManager::SetWriteFunctionForTesting(nullptr);

    // The old file is unchanged to the byte, so the new text must not go to its path until it is
    // complete.
    EXPECT_EQ(ReadFile(SavePath()), before);
    EXPECT_EQ(FilesBeside("vrkqnd.json.tmp").size(), 0u);  // no half-written temporary left
    EditorSaver reader;
    reader.Load();
    int coins = 0;
    EXPECT_TRUE(reader.TryGetInt("coins", coins));
    EXPECT_EQ(coins, 10);
}

TEST_F(KeyValueSaveTest, SaveCreatesTheFolder) {
    // Neither of the two levels exists yet, so one save has to create both.
    const auto nested = folder / "deeper" / "still";
    ZEMTFramework::Engine::SaveManager::SetPersistentDataPath(nested.string());
    EditorSaver saver;
    saver.Load();
    saver.Save();
    EXPECT_EQ(ReadFile((nested / "vrkqnd.json").string()), kEmptyRecord);
}

TEST_F(KeyValueSaveTest, OneBadEntryNeverCostsTheOthers) {
    // Four kinds of damage: "b" is text in an int table, "c" is above the int maximum of
    // 2147483647, "g" has no value, and the string table is a number. Their neighbours must load,
    // including "l", which comes after the bad table.
    WriteFile(SavePath(),
              R"({"timestamp":5,"intSaveDict":{"_serializedList":[{"Key":"a","Value":1},{"Key":"b","Value":"x"},)"
              R"({"Key":"c","Value":99999999999},{"Key":"d","Value":4}]},"boolSaveDict":{"_serializedList":[]},)"
              R"("floatSaveDict":{"_serializedList":[{"Key":"f","Value":1.5},{"Key":"g"}]},)"
              R"("stringSaveDict":7,"longSaveDict":{"_serializedList":[{"Key":"l","Value":3}]}})");
    EditorSaver saver;
    saver.Load();
    int value = 0;
    EXPECT_TRUE(saver.TryGetInt("a", value));
    EXPECT_TRUE(saver.TryGetInt("d", value));
    EXPECT_EQ(value, 4);
    EXPECT_FALSE(saver.TryGetInt("b", value));
    EXPECT_FALSE(saver.TryGetInt("c", value));
    float f = 0;
    EXPECT_TRUE(saver.TryGetFloat("f", f));
    std::int64_t l = 0;
    EXPECT_TRUE(saver.TryGetLong("l", l));
    EXPECT_EQ(saver.Data().timestamp, 5);
    // Entries are counted from 0 in the log, so index 1 is the second one, "b".
    EXPECT_TRUE(Logged("intSaveDict[1]"));
    EXPECT_TRUE(Logged("stringSaveDict"));
    EXPECT_EQ(FilesBeside("vrkqnd.json.corrupt-").size(), 1u);  // a copy of the original is kept
    saver.Load();                                               // the game loads it twice at start-up: still one copy
    EXPECT_EQ(FilesBeside("vrkqnd.json.corrupt-").size(), 1u);
}

// What cannot be a save is refused at once, without reading it, and kept aside
// once; the next save writes a new file in its place.
TEST_F(KeyValueSaveTest, AFifoOrAHugeFileIsRefusedAtOnceAndKeptAsideOnce) {
    // Each case replaces the empty file at the path with something unreadable and names the text
    // expected in the log. 70 * 1024 * 1024 gives the 73400320 bytes of the second message.
    // Opening a FIFO for reading normally blocks until a writer appears, so it has to be
    // recognised before that.
    const struct {
        const char* name;
        void (*make)(const std::string& path);
        const char* says;
    } cases[] = {
        {"fifo",
         [](const std::string& path) {
             // mkfifo fails when the path exists, so the empty file made by the loop is removed
             // first.
             std::filesystem::remove(path);
             ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
         },
         "is not a file"},
        {"70 MB", [](const std::string& path) { std::filesystem::resize_file(path, 70u * 1024u * 1024u); },
         "is too large: 73400320 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The prefix also matches the copies kept aside, so files of the previous case go too and
        // the counts of 1 below belong to this case alone.
        for (const auto& old : FilesBeside("vrkqnd.json")) std::filesystem::remove(old);
        debug->lines.clear();
        WriteFile(SavePath(), "");
        c.make(SavePath());
        EditorSaver saver;
        saver.Load();
        // The second load must not report or set aside the same thing again; hence exactly one log
        // line and one copy.
        saver.Load();
        EXPECT_EQ(CountLogged("we cant load player"), 1);
        EXPECT_TRUE(Logged(c.says));
        EXPECT_EQ(FilesBeside("vrkqnd.json.corrupt-").size(), 1u);
        saver.SetInt("a", 1);
        // Saving must work although the path held a FIFO or an oversized file a moment ago, and
        // the new file must load normally.
        saver.Save();
        EditorSaver reader;
        reader.Load();
        int a = 0;
        EXPECT_TRUE(reader.TryGetInt("a", a));
    }
}

TEST_F(KeyValueSaveTest, NonFiniteFloatsAreRefusedAndTheFileStaysReadable) {
    EditorSaver saver;
    saver.Load();
    saver.SetFloat("speed", 2.5f);
    // JSON has no number for these values. Each refused write leaves the stored 2.5 in place
    // instead of clearing it.
    for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()})
        saver.SetFloat("speed", bad);
    saver.SetFloat("other", std::numeric_limits<float>::quiet_NaN());
    saver.Save();
    EditorSaver reader;
    reader.Load();
    float speed = 0;
    EXPECT_TRUE(reader.TryGetFloat("speed", speed));
    EXPECT_EQ(speed, 2.5f);
    EXPECT_FALSE(reader.TryGetFloat("other", speed));
    // Three refusals for "speed" and one for "other", which never had a value and so stays absent
    // from the file.
    EXPECT_EQ(CountLogged("refused a non-finite value"), 4);
}

// Every finite float reads back as itself, the extremes included: the reader
// takes a double as the float it rounds to, so nothing is refused, logged as
// a damaged load or copied aside.
TEST_F(KeyValueSaveTest, EveryFiniteFloatReadsBackAsItself) {
    // The edges of the range: largest, smallest normal and smallest denormal, with signs. 1e-45f
    // rounds to the smallest denormal, and 16777217 (2^24 + 1) does not fit a float and is already
    // 16777216 in the array.
    const float cases[] = {std::numeric_limits<float>::max(),
                           -std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::min(),
                           std::numeric_limits<float>::denorm_min(),
                           0.1f,
                           1e-45f,
                           -std::numeric_limits<float>::denorm_min(),
                           16777217.f};
    EditorSaver saver;
    saver.Load();
    for (std::size_t i = 0; i < std::size(cases); ++i) saver.SetFloat("f" + std::to_string(i), cases[i]);
    saver.Save();
    EditorSaver reader;
    reader.Load();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        float back = 0;
        EXPECT_TRUE(reader.TryGetFloat("f" + std::to_string(i), back)) << cases[i];
        // Comparing bits is stricter than ==, which treats 0 and -0 as equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(cases[i])) << cases[i];
    }
    EXPECT_FALSE(Logged("floatSaveDict"));
    EXPECT_FALSE(Logged("we cant load player"));
    EXPECT_TRUE(FilesBeside("vrkqnd.json.corrupt-").empty());
    EXPECT_EQ(ToJson(reader.Data()), ReadFile(SavePath()));  // and writes the same text again
}

// Texts written elsewhere: a double counts when it rounds to a finite float.
TEST_F(KeyValueSaveTest, AFloatTextIsReadAsTheFloatItRoundsTo) {
    struct Case {
        const char* text;
        bool accepted;
        float value;
    };
    // The pairs sit on either side of a rounding limit. Above the largest float the midpoint is
    // about 3.40282357e38: below it a text becomes the maximum, beyond it infinity, which is
    // refused. At the small end half the smallest denormal is about 7.006e-46, so 7e-46 gives 0
    // and 8e-46 gives the denormal.
    const Case cases[] = {
        {"3.4028235e38", true, std::numeric_limits<float>::max()},
        {"3.402823567e38", true, std::numeric_limits<float>::max()},  // just under the rounding midpoint
        {"-3.402823567e38", true, -std::numeric_limits<float>::max()},
        {"3.4028236e38", false, 0.f},  // beyond it: infinity as a float
        {"1e39", false, 0.f},
        {"7e-46", true, 0.f},  // below half the smallest denormal: rounds to 0, still finite
        {"0.10000000149011612", true, 0.1f},
        {"8e-46", true, std::numeric_limits<float>::denorm_min()},
    };
    for (const Case& c : cases) {
        WriteFile(SavePath(),
                  std::string(R"({"timestamp":0,"intSaveDict":{"_serializedList":[]},)") +
                      R"("boolSaveDict":{"_serializedList":[]},"floatSaveDict":{"_serializedList":[)" +
                      R"({"Key":"f","Value":)" + c.text +
                      R"(}]},"stringSaveDict":{"_serializedList":[]},"longSaveDict":{"_serializedList":[]}})");
        EditorSaver reader;
        reader.Load();
        // Starts at -1 so that an accepted 0, as for 7e-46, differs from a value that was never
        // written.
        float back = -1;
        EXPECT_EQ(reader.TryGetFloat("f", back), c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_EQ(back, c.value) << c.text;
        }
    }
}

TEST_F(KeyValueSaveTest, RepeatedLoadKeepsUnsavedChanges) {
    EditorSaver saver;
    saver.Load();
    saver.SetInt("kept", 1);
    saver.SetInt("changed", 1);
    saver.Save();
    saver.SetInt("changed", 2);
    saver.SetBool("new", true);
    // The file still says 1 for "changed" and has no "new". Values in memory win over those in the
    // file, so a second load does not undo what was set since the last save.
    saver.Load();
    int value = 0;
    EXPECT_TRUE(saver.TryGetInt("changed", value));
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(saver.TryGetInt("kept", value));
    bool flag = false;
    EXPECT_TRUE(saver.TryGetBool("new", flag));
}

TEST_F(KeyValueSaveTest, ResetDataEmptiesTheFileButNotTheRecord) {
    EditorSaver saver;
    saver.Load();
    saver.SetInt("a", 1);
    saver.Save();
    // Unlike ResetSave(), this leaves a file of zero bytes and keeps the values in memory, so "a"
    // is still found here but not by a fresh saver.
    saver.ResetData();
    EXPECT_EQ(ReadFile(SavePath()), "");
    int a = 0;
    EXPECT_TRUE(saver.TryGetInt("a", a));
    EditorSaver fresh;
    fresh.Load();
    EXPECT_FALSE(fresh.TryGetInt("a", a));
    EXPECT_FALSE(Logged("we cant load player"));
}

}  // namespace

// A repeated load (the game loads twice at start-up) must not reorder the
// keys it carries over: the file lists them in the order they were first
// stored, after the ones it already held.
TEST_F(KeyValueSaveTest, RepeatedLoadKeepsTheOrderTheKeysWereFirstStoredIn) {
    EditorSaver saver;
    saver.Load();
    saver.SetInt("saved", 1);
    saver.Save();
    for (const char* key : {"zeta", "alpha", "mid"}) saver.SetInt(key, 2);
    // "saved" is already in the file, so it gets the new value 3 but keeps its first place ahead
    // of the three new keys.
    saver.SetInt("saved", 3);
    saver.SetString("later", "b");
    saver.SetString("earlier", "a");  // stored second although it sorts first
    // Two loads in a row, because an order that changes on each carry-over could come out right
    // after one and wrong after the next.
    saver.Load();
    saver.Load();
    saver.Save();
    const std::string file = ReadFile(SavePath());
    EXPECT_NE(file.find(R"({"_serializedList":[{"Key":"saved","Value":3},{"Key":"zeta","Value":2},)"
                        R"({"Key":"alpha","Value":2},{"Key":"mid","Value":2}]})"),
              std::string::npos)
        << file;
    EXPECT_NE(file.find(R"({"_serializedList":[{"Key":"later","Value":"b"},{"Key":"earlier","Value":"a"}]})"),
              std::string::npos)
        << file;
}
