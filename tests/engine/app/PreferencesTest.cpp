/*
 * Checks that preferences survive from one engine run to the next, and what happens when their
 * file is damaged, blocked or of the wrong kind. Each test calls Run to start an engine on the
 * same scratch folder, changes values, and calls Run again to see what reached the disk. Log
 * messages and the list of files in the data folder serve as evidence beside the values read back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/app/Preferences.h"
#include "engine/driver/Engine.h"
#include "support/EngineTestKit.h"

namespace {

using namespace engine;
using enginetest::LogCapture;
using enginetest::ScratchFolder;
namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
protected:
    // A new engine run on the same persistent folder.
    void Run() {
        // The old engine is destroyed first; assigning the new one directly would construct it
        // while the old one was still alive. Nothing here calls Save, so changes not yet written
        // are dropped.
        engine_.reset();
        engine_ = std::make_unique<Engine>();
        Application::SetPersistentDataPath((folder.path() / "data").string());
    }
    // The data folder has to exist, or the iterator throws. Directory order is unspecified, so the
    // names are sorted before they are compared.
    std::vector<std::string> FilesInData() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder.path() / "data"))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    ScratchFolder folder{"prefs"};
    // Declared after folder and therefore destroyed before it, so the engine ends while its data
    // folder still exists.
    std::unique_ptr<Engine> engine_;
};

TEST_F(PreferencesTest, WrittenByOneRunAreReadByTheNext) {
    Run();
    Preferences::SetInt("launches", 3);
    Preferences::SetFloat("music", 0.6f);
    // The quotes, braces and semicolon must come back unchanged, so the store has to escape them
    // in its own JSON.
    Preferences::SetString("SaveCheckpoints", R"({"_serializedList": []} ; with "quotes")");
    Preferences::SetString("gone", "x");
    Preferences::DeleteKey("gone");
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(FilesInData(), std::vector<std::string>{"preferences.json"}) << "no temporary file left";

    Run();
    EXPECT_EQ(Preferences::GetInt("launches"), 3);
    // An exact comparison: 0.6f has to come back as the same float, not merely close to it.
    EXPECT_EQ(Preferences::GetFloat("music"), 0.6f);
    EXPECT_EQ(Preferences::GetString("SaveCheckpoints"), R"({"_serializedList": []} ; with "quotes")");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(Preferences::GetInt("missing", 7), 7);
    // A value of another type counts as absent, so the caller's default is returned without
    // conversion.
    EXPECT_EQ(Preferences::GetInt("music", -1), -1) << "a float does not read as an int";
    Preferences::SetString("launches", "three");
    EXPECT_EQ(Preferences::GetInt("launches"), 0) << "setting replaces the type";
    EXPECT_EQ(Preferences::GetString("launches"), "three");
}

TEST_F(PreferencesTest, UnsavedChangesAreSavedAtQuitAndLostWithoutIt) {
    Run();
    Preferences::SetInt("a", 1);
    Run();
    EXPECT_FALSE(Preferences::HasKey("a")) << "a new run does not save the last one's changes";
    Preferences::SetInt("b", 2);
    // No Save is called for "b": Quit and one more frame are all that lies between setting it and
    // the next run.
    Application::Quit();
    engine_->RunFrame(0.02f);
    Run();
    EXPECT_EQ(Preferences::GetInt("b"), 2);
}

// An empty text is a marker for "cut the good file in half", which is why the case named Empty
// holds a space instead.
struct BadFile {
    const char* name;
    std::string text;
};
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter to an existing fixture; TestWithParam would bring in a
// second ::testing::Test base.
class BadPreferencesTest : public PreferencesTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadPreferencesTest, IsKeptAsideAndTheStoreStartsEmpty) {
    Run();
    Preferences::SetInt("launches", 3);
    Preferences::SetString("name", "Ada");
    ASSERT_TRUE(Preferences::Save());
    const std::string good = folder.Read("data/preferences.json");
    const std::string bad = GetParam().text.empty() ? good.substr(0, good.size() / 2) : GetParam().text;
    // Written after Save, while the first run is still alive. Ending that run must not write the
    // good values back over it.
    folder.Write("data/preferences.json", bad);

    Run();
    // The capture starts after Run and still sees the error, so the file is read on first use,
    // here by HasKey, and not when the run starts.
    LogCapture log;
    EXPECT_FALSE(Preferences::HasKey("launches"));
    ASSERT_EQ(log.errors.size(), 1u);
    const auto files = FilesInData();
    ASSERT_EQ(files.size(), 1u);
    // rfind with position 0 tests for a prefix. What follows it is left open and is matched
    // against the log instead.
    EXPECT_EQ(files[0].rfind("preferences.json.corrupt-", 0), 0u) << files[0];
    EXPECT_NE(log.errors[0].find(files[0]), std::string::npos) << "the log says where: " << log.errors[0];
    EXPECT_EQ(folder.Read("data/" + files[0]), bad) << "kept byte for byte";

    Preferences::SetInt("fresh", 1);
    ASSERT_TRUE(Preferences::Save());
    Run();
    EXPECT_EQ(Preferences::GetInt("fresh"), 1);
}

// 4294967296 is 2^32, one past what 32 bits hold, and would become 0 if simply cut to an int.
// 1e308 fits a double but not a float, whose limit is about 3.4e38; -1e39 is below the lowest
// float. One bad value is enough to have the whole file set aside.
INSTANTIATE_TEST_SUITE_P(Cases, BadPreferencesTest,
                         ::testing::Values(BadFile{"Truncated", ""}, BadFile{"Empty", " "},
                                           BadFile{"NotAnObject", "[1, 2]"},
                                           BadFile{"WrongType", R"({"values": {"a": {"int": "3"}}})"},
                                           BadFile{"IntTooBig", R"({"values": {"a": {"int": 4294967296}}})"},
                                           BadFile{"FloatTooBig", R"({"values": {"a": {"float": 1e308}}})"},
                                           BadFile{"FloatTooSmall", R"({"values": {"a": {"float": -1e39}}})"},
                                           BadFile{"UnknownKind", R"({"values": {"a": {"long": 3}}})"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, FailedSaveLeavesNoTemporaryFileAndStaysUnsaved) {
    Run();
    Preferences::SetInt("a", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("a", 2);
    // Something that cannot be replaced by a file stands where the file goes.
    fs::remove(folder.path() / "data/preferences.json");
    // This turns preferences.json into a folder with something in it, which a rename cannot
    // replace with a file.
    folder.Write("data/preferences.json/keep", "x");
    LogCapture log;
    EXPECT_FALSE(Preferences::Save());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("not saved"), std::string::npos) << log.errors[0];
    // The one name listed is the folder made above, so the failed save has removed its temporary
    // file.
    EXPECT_EQ(FilesInData(), std::vector<std::string>{"preferences.json"});
    EXPECT_EQ(folder.Read("data/preferences.json/keep"), "x");

    fs::remove_all(folder.path() / "data/preferences.json");
    // "a" is not set again, so this writes 2 only if the failed Save left the change marked as
    // unsaved.
    EXPECT_TRUE(Preferences::Save()) << "still unsaved, so the next Save writes";
    Run();
    EXPECT_EQ(Preferences::GetInt("a"), 2);
}

TEST_F(PreferencesTest, AFifoAtTheFileIsKeptAsideWithoutBlockingAndReplaced) {
    Run();
    // Run sets the path but nothing has been saved yet, so the folder has to be made for mkfifo.
    fs::create_directories(folder.path() / "data");
    ASSERT_EQ(::mkfifo((folder.path() / "data/preferences.json").c_str(), 0600), 0);
    LogCapture log;
    // Opening a FIFO for reading normally waits for a writer, and there is none; a plain open
    // would hang the test here.
    EXPECT_EQ(Preferences::GetInt("launches", 7), 7);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("is not a file"), std::string::npos) << log.errors[0];
    Preferences::SetInt("launches", 1);
    ASSERT_TRUE(Preferences::Save());
    Run();
    EXPECT_EQ(Preferences::GetInt("launches"), 1);
}

TEST_F(PreferencesTest, AFailingSaveIsToldOnceAndTheNextThatWorksWrites) {
    Run();
    Preferences::SetInt("a", 1);
    folder.Write("data/preferences.json/keep", "x");  // no file can be put there
    LogCapture log;
    // Each round changes the value, so there is something new to save each time, yet the three
    // failures log one error. The last round sets 2 + 2 = 4, the value that the final run reads.
    for (int i = 0; i < 3; ++i) {
        Preferences::SetInt("a", 2 + i);
        EXPECT_FALSE(Preferences::Save());
    }
    EXPECT_EQ(log.errors.size(), 1u);
    fs::remove_all(folder.path() / "data/preferences.json");
    EXPECT_TRUE(Preferences::Save());
    Run();
    EXPECT_EQ(Preferences::GetInt("a"), 4);
}

}  // namespace
