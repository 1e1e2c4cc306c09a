// Content files that cannot be used stop the boot with an error naming the
// file and the field.
#include "support/BridgeTestKit.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/app/Application.h"
#include "engine/app/SceneLoading.h"
#include "engine/ui/UI.h"

namespace BridgeTest {
namespace {

namespace fs = std::filesystem;

// Feeds broken and sound content to the content store and checks what comes out. File-based tests
// write a small content folder, point the application at it and call Load; the broken ones expect
// a ContentError with the file and field at fault. Scenes that pass loading but fail on waking go
// straight into the store as JSON, and their errors are looked for in the log. The remaining tests
// follow good content further, to label look-ups and to a dialog that can be clicked. The content
// path is set on the application as a whole, so each file-based test sets its own before loading.
struct BadContent {
    // Used in the test's name and in its folder's name, so it must be unique and hold only letters
    // and digits.
    const char* name;
    std::map<std::string, std::string> files;  // path -> text; "catalogue.json" included
    // Relative to the content folder, as the catalogue writes it.
    std::string file;
    // Path to the faulty value inside the file, with indexes from 0; empty when the file as a
    // whole cannot be used.
    std::string field;
    // Only a part of the expected message, so a row can leave out variable text such as a folder
    // path or a parser's details.
    std::string message;
};
// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const BadContent& c, std::ostream* os) { *os << c.name; }

// Makes a catalogue with a single entry. The arguments are pasted in unescaped, so they must not
// contain quotes or backslashes.
std::string Catalogue(const std::string& key, const std::string& type, const std::string& path) {
    return R"({"assets": [{"key": ")" + key + R"(", "type": ")" + type + R"(", "path": ")" + path + R"("}]})";
}

// A bridge fixture whose content lies in the folder `root`, removed at the end.
class ContentFolderFixture : public BridgeFixture {
protected:
    void TearDown() override {
        // Deleted while the fixture is still up; a folder that was never created is no error for
        // remove_all.
        fs::remove_all(root);
        BridgeFixture::TearDown();
    }
    // Left empty here; the derived fixture's SetUp has to choose the folder.
    fs::path root;
};

class ContentErrors : public ContentFolderFixture, public ::testing::WithParamInterface<BadContent> {
protected:
    void SetUp() override {
        ContentFolderFixture::SetUp();
        // The process ID and the case's name keep tests that run at the same time out of each
        // other's folders.
        root = fs::temp_directory_path() / ("zemt_content_" + std::to_string(::getpid()) + "_" + GetParam().name);
        // A run that was cut short may have left a folder behind under a process ID that is now in
        // use again.
        fs::remove_all(root);
        for (const auto& [path, text] : GetParam().files) {
            // Paths such as "Scenes/Main.json" need their subfolder first. The NoCatalogue row has
            // no files, so for it not even the root is created.
            fs::create_directories((root / path).parent_path());
            // The stream is a temporary and closes at the end of the statement, so the text is on
            // disk before Load reads it.
            std::ofstream(root / path) << text;
        }
        engine::Application::SetContentPath(root.string());
    }
};

// File and field must match exactly, the message only in part. The text from what() must name the
// file as well, since that may be all that a general handler prints.
TEST_P(ContentErrors, NameTheFileAndTheField) {
    const BadContent& p = GetParam();
    Engine::ContentStore content;
    try {
        content.Load();
        // Reached only if Load accepts the content; FAIL records the failure and returns, so it
        // does not end up in the handler below.
        FAIL() << "no error";
    } catch (const Engine::ContentError& e) {
        EXPECT_EQ(e.File, p.file);
        EXPECT_EQ(e.Field, p.field);
        EXPECT_NE(e.Message.find(p.message), std::string::npos) << e.Message;
        EXPECT_NE(std::string(e.what()).find(p.file), std::string::npos);
    }
}

// The file is called after the key "Points", because the catalogue refuses a file whose name
// differs from its asset's key.
const std::string kPoints = "BluePrints/Points.json";
const std::string kScene = "Scenes/Main.json";

std::string SceneCatalogue() { return Catalogue("Main", "Scene", kScene); }
// A scene of one object nested `depth` levels deep.
std::string NestedScene(int depth) {
    // Built from the inside out: the leaf comes first and each round wraps it in one more parent.
    // A depth of 2 gives N, N, Leaf, so there is always one object more than `depth`.
    std::string text = R"({"name": "Leaf"})";
    for (int i = 0; i < depth; ++i) text = R"({"name": "N", "children": [)" + text + "]}";
    return R"({"objects": [)" + text + "]}";
}

// Some rows sit right at a limit. 2147483648 is one more than a 32-bit int can hold, and 1e300
// fits a double but not a float. With two worlds the valid indexes are 0 and 1, so worldIndex 2 is
// the first one refused. In the container row the null at position 0 is accepted, which is why the
// error names components[1]. The row with two controllers hides the second in a child object, so
// the count has to cover the whole tree and not just the top level.
INSTANTIATE_TEST_SUITE_P(
    Files, ContentErrors,
    ::testing::Values(
        BadContent{"WrongFieldType",
                   {{"catalogue.json", Catalogue("Points", "ComponentBluePrint", kPoints)},
                    {kPoints, R"({"class": "PlayerPointsComponentBluePrint", "fields": {"value": "ten"}})"}},
                   "BluePrints/Points.json",
                   "fields.value",
                   "expected an integer, got string"},
        BadContent{"UnknownStoredField",
                   {{"catalogue.json", Catalogue("Points", "ComponentBluePrint", kPoints)},
                    {kPoints, R"({"class": "PlayerPointsComponentBluePrint", "fields": {"points": 1}})"}},
                   "BluePrints/Points.json",
                   "fields.points",
                   "not a stored field"},
        BadContent{"UnknownComponentName",
                   {{"catalogue.json", Catalogue("Points", "ComponentBluePrint", kPoints)},
                    {kPoints, R"({"class": "NoSuchComponentBluePrint"})"}},
                   "BluePrints/Points.json",
                   "class",
                   "unknown component blueprint \"NoSuchComponentBluePrint\""},
        BadContent{"UnknownBluePrintInContainer",
                   {{"catalogue.json", Catalogue("Hero", "ActorContainer", "Containers/Hero.json")},
                    {"Containers/Hero.json", R"({"components": [null, "Missing"]})"}},
                   "Containers/Hero.json",
                   "components[1]",
                   "unknown component blueprint \"Missing\""},
        BadContent{"UnknownBehaviour",
                   {{"catalogue.json", Catalogue("Main", "Scene", "Scenes/Main.json")},
                    {"Scenes/Main.json", R"({"objects": [{"name": "A", "behaviours": [{"type": "Rocket"}]}]})"}},
                   "Scenes/Main.json",
                   "objects[0].behaviours[0].type",
                   "unknown behaviour \"Rocket\""},
        BadContent{"WrongActorField",
                   {{"catalogue.json", Catalogue("Main", "Scene", "Scenes/Main.json")},
                    {"Scenes/Main.json",
                     R"({"objects": [{"name": "A", "behaviours": [{"type": "Actor", "worldIndex": "0"}]}]})"}},
                   "Scenes/Main.json",
                   "objects[0].behaviours[0].worldIndex",
                   "expected an integer"},
        BadContent{"WrongUIField",
                   {{"catalogue.json", Catalogue("Main", "Scene", "Scenes/Main.json")},
                    {"Scenes/Main.json",
                     R"({"objects": [{"name": "A", "behaviours": [{"type": "RectTransform", "pivot": 1}]}]})"}},
                   "Scenes/Main.json",
                   "objects[0].behaviours[0]",
                   "field \"pivot\" must be an array of 2 numbers"},
        BadContent{"NotJson",
                   {{"catalogue.json", Catalogue("Points", "ComponentBluePrint", kPoints)}, {kPoints, "{\"class\": "}},
                   "BluePrints/Points.json",
                   "",
                   "not JSON"},
        BadContent{"PathOutsideTheContent",
                   {{"catalogue.json", Catalogue("passwd", "ComponentBluePrint", "../../etc/passwd")}},
                   "catalogue.json",
                   "assets[0].path",
                   "not a plain path"},
        BadContent{"FileNotNamedAfterAsset",
                   {{"catalogue.json", Catalogue("Points", "ComponentBluePrint", "BluePrints/Other.json")},
                    {"BluePrints/Other.json", R"({"class": "PlayerPointsComponentBluePrint"})"}},
                   "catalogue.json",
                   "assets[0].path",
                   "named after the asset"},
        BadContent{"NoCatalogue", {}, "catalogue.json", "", "missing: no regular file at "},
        BadContent{"CatalogueNotJson", {{"catalogue.json", "{\"assets\": ["}}, "catalogue.json", "", "not JSON: "},
        BadContent{"IntOutOfRange",
                   {{"catalogue.json", Catalogue("Points", "ComponentBluePrint", kPoints)},
                    {kPoints, R"({"class": "PlayerPointsComponentBluePrint", "fields": {"value": 2147483648}})"}},
                   "BluePrints/Points.json",
                   "fields.value",
                   "the number 2147483648 is out of range for this field (-2147483648 to 2147483647)"},
        BadContent{
            "FloatTooLarge",
            {{"catalogue.json", Catalogue("Radius", "ComponentBluePrint", "BluePrints/Radius.json")},
             {"BluePrints/Radius.json", R"({"class": "RadiusComponentBluePrint", "fields": {"Radius": 1e300}})"}},
            "BluePrints/Radius.json",
            "fields.Radius",
            "is out of range for a float"},
        BadContent{
            "HugeWorldCount",
            {{"catalogue.json", SceneCatalogue()},
             {kScene,
              R"({"objects": [{"name": "G", "behaviours": [{"type": "GameController", "worldCount": 1000000000}]}]})"}},
            "Scenes/Main.json",
            "objects[0].behaviours[0].worldCount",
            "must be from 1 to 64"},
        BadContent{"NestedThousandsDeep",
                   {{"catalogue.json", SceneCatalogue()}, {kScene, NestedScene(5000)}},
                   "Scenes/Main.json",
                   "objects[0]" +
                       [] {
                           std::string path;
                           // objects[0] is level 1, so 64 steps down is level 65, the first one
                           // past the limit. The error must name that object and not the leaf
                           // thousands of levels further down, which shows that the descent stops
                           // at the limit.
                           for (int i = 0; i < 64; ++i) path += ".children[0]";
                           return path;
                       }(),
                   "objects nested deeper than 64 levels"},
        BadContent{"TwoGameControllers",
                   {{"catalogue.json", SceneCatalogue()},
                    {kScene, R"({"objects": [{"name": "G", "behaviours": [{"type": "GameController"}]},
                                             {"name": "H", "children": [{"name": "I", "behaviours": [{"type": "GameController"}]}]}]})"}},
                   "Scenes/Main.json",
                   "objects[1].children[0].behaviours[0]",
                   "a second game controller (the first is objects[0].behaviours[0]); a scene has one at most"},
        BadContent{"WorldIndexOutsideTheWorlds",
                   {{"catalogue.json", SceneCatalogue()},
                    {kScene, R"({"objects": [{"name": "G", "behaviours": [{"type": "GameController", "worldCount": 2}]},
                                             {"name": "A", "behaviours": [{"type": "Actor", "worldIndex": 2}]}]})"}},
                   "Scenes/Main.json",
                   "objects[1].behaviours[0].worldIndex",
                   "world 2 is outside the 2 world(s) of the scene's game controller"},
        BadContent{"NegativeWorldIndex",
                   {{"catalogue.json", SceneCatalogue()},
                    {kScene, R"({"objects": [{"name": "A", "behaviours": [{"type": "Actor", "worldIndex": -1}]}]})"}},
                   "Scenes/Main.json",
                   "objects[0].behaviours[0].worldIndex",
                   "must be 0 or more"},
        BadContent{
            "LabelsOnABluePrint",
            {{"catalogue.json",
              R"({"assets": [{"key": "Points", "type": "ComponentBluePrint", "path": "BluePrints/Points.json", "labels": ["Stats"]}]})"},
             {kPoints, R"({"class": "PlayerPointsComponentBluePrint"})"}},
            "catalogue.json",
            "assets[0].labels",
            "labels are kept for templates, scenes and UI blueprints only, not for a \"ComponentBluePrint\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The missing catalogue's error gives the path it was looked for at.
TEST_F(BridgeFixture, AMissingCatalogueNamesTheResolvedPath) {
    // The folder is only named and never created, so the catalogue is certain to be missing.
    const fs::path root = fs::temp_directory_path() / ("zemt_no_content_" + std::to_string(::getpid()));
    engine::Application::SetContentPath(root.string());
    Engine::ContentStore content;
    try {
        content.Load();
        FAIL() << "no error";
    } catch (const Engine::ContentError& e) {
        // Compared in full, unlike in the table, because here the resolved path is the point.
        EXPECT_EQ(e.Message, "missing: no regular file at " + (root / "catalogue.json").string());
    }
}

// Labels in the catalogue reach the loader, so a look-up by label finds
// the template and the scene.
TEST_F(BridgeFixture, CatalogueLabelsFindTemplatesAndScenes) {
    const TestSupport::ScratchFolder scratch("labels");
    const fs::path& root = scratch.path();
    fs::create_directories(root / "Templates");
    fs::create_directories(root / "Scenes");
    std::ofstream(root / "catalogue.json") << R"({"assets": [
        {"key": "Crate", "type": "Template", "path": "Templates/Crate.json", "labels": ["Props", "Breakable"]},
        {"key": "Main", "type": "Scene", "path": "Scenes/Main.json", "labels": ["Levels"]}]})";
    std::ofstream(root / "Templates/Crate.json") << R"({"name": "Crate"})";
    std::ofstream(root / "Scenes/Main.json") << R"({"objects": []})";
    engine::Application::SetContentPath(root.string());
    Engine::ContentStore content;
    // Load reads the files into the store; only RegisterAssets makes them known to the loader, so
    // the look-ups below depend on both, in this order.
    content.Load();
    content.RegisterAssets(engine->assets());
    // "Breakable" is the second of the crate's two labels, so this also shows that the list is not
    // cut off after the first.
    const auto props = engine->assets().Locations<engine::GameObject>("Breakable");
    ASSERT_EQ(props.size(), 1u);
    EXPECT_EQ(props[0].key, "Crate");
    EXPECT_EQ(engine->assets().Locations<engine::SceneAsset>("Levels").size(), 1u);
    // A look-up filters by type as well as by label: "Levels" exists, but only on a scene, so
    // asking for game objects finds none.
    EXPECT_TRUE(engine->assets().Locations<engine::GameObject>("Levels").empty());
}

// Content that is only wrong once the scene wakes: the failing behaviour's
// error is logged by name and the game goes on; nothing crashes.
struct BadWake {
    // Becomes the test's suffix, so it must be unique and made of letters and digits.
    const char* name;
    // The scene file's JSON text. It must pass the loading checks, or the test would fail before
    // anything wakes.
    const char* scene;
    bool managerBefore;  // a manager exists already, as after an earlier scene
    // Text expected in the log, naming the actor or the object whose behaviour failed.
    const char* logged;
};
void PrintTo(const BadWake& c, std::ostream* os) { *os << c.name; }

class WakeErrors : public BridgeFixture, public ::testing::WithParamInterface<BadWake> {};

// Builds the scene from JSON in memory, runs it for two frames and expects exactly one failed
// behaviour with its message logged.
TEST_P(WakeErrors, AreLoggedByName) {
    const BadWake& p = GetParam();
    if (p.managerBefore) MakeManager();
    Engine::ContentStore content;
    // Puts the asset into the store without a catalogue or a folder; the path given last is a
    // label here, as no such file is written.
    content.LoadAsset("Main", "Scene", nlohmann::json::parse(p.scene), "Scenes/Main.json");
    int failures = 0;
    // Counts the exceptions the scene reports, so the test sees the failure without being ended by
    // it.
    engine->scene().onBehaviourException = [&failures](const std::exception_ptr&) { ++failures; };
    content.BuildScene("Main", engine->scene());
    // An actor with InitOnStart fails only once frames run. The second frame shows that the failed
    // behaviour is not tried again, since the count must stay at 1.
    engine->RunFrames(2, 1.f / 60.f);
    EXPECT_EQ(failures, 1);
    EXPECT_GE(LogIndex(p.logged), 0) << p.logged;
    engine->scene().Clear();
    // Where no manager existed before, the failed scene must not have brought one into being.
    if (!p.managerBefore) {
        EXPECT_FALSE(Core::EntityManager::IsAlive());
    }
}

// The first two rows have the same cause but fail at different moments, on waking and on starting.
// In the third the scene has no game controller of its own, so loading has no world count to hold
// index 7 against; only the manager, with its 2 slots, can refuse it. The last row needs the
// earlier manager, because a single controller in a scene is otherwise valid.
INSTANTIATE_TEST_SUITE_P(
    Scenes, WakeErrors,
    ::testing::Values(
        BadWake{"ActorWithoutAGameController",
                R"({"objects": [{"name": "A", "behaviours": [{"type": "Actor", "initActorMode": "InitOnAwake"}]}]})",
                false,
                "actor 'A': there is no entity manager; its scene, or one loaded before, needs a game controller"},
        BadWake{"ActorStartingWithoutAGameController",
                R"({"objects": [{"name": "A", "behaviours": [{"type": "Actor", "initActorMode": "InitOnStart"}]}]})",
                false, "actor 'A': there is no entity manager"},
        BadWake{
            "WorldIndexOutsideTheWorlds",
            R"({"objects": [{"name": "A", "behaviours": [{"type": "Actor", "initActorMode": "InitOnAwake", "worldIndex": 7}]}]})",
            true, "actor 'A': worldIndex 7 names no world of the entity manager (2 slots)"},
        BadWake{"ASecondGameController", R"({"objects": [{"name": "G", "behaviours": [{"type": "GameController"}]}]})",
                true, "game controller on 'G': an entity manager exists already; a game has one game controller"}),
    [](const auto& info) { return std::string(info.param.name); });

// Content can describe UI: canvases, rect transforms and widgets are the
// engine's own components.
class UIContent : public ContentFolderFixture {
protected:
    void SetUp() override {
        ContentFolderFixture::SetUp();
        root = fs::temp_directory_path() / ("zemt_ui_content_" + std::to_string(::getpid()));
        fs::remove_all(root);
        // Creates the root folder along with the subfolder, so the catalogue can be written next.
        fs::create_directories(root / "Templates");
        std::ofstream(root / "catalogue.json") << Catalogue("Dialog", "Template", "Templates/Dialog.json");
        // The button is anchored to its parent's lower right corner and has its pivot in its own
        // lower right corner, which the expected rectangle in the test depends on.
        std::ofstream(root / "Templates/Dialog.json") << R"({
          "name": "Dialog",
          "behaviours": [{"type": "RectTransform", "sizeDelta": [400, 200]}, {"type": "Canvas", "sortingOrder": 2},
                         {"type": "Image", "color": [1, 1, 1, 0.5]}],
          "children": [{"name": "Ok", "behaviours": [
              {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "sizeDelta": [100, 40]},
              {"type": "Image"}, {"type": "Button"}]}]
        })";
        engine::Application::SetContentPath(root.string());
    }
};

TEST_F(UIContent, AUITemplateFromContentIsAWorkingWindow) {
    // Fixes the screen size, since the button's expected position is worked out from it.
    engine::Screen::SetResolution(800, 600);
    Engine::ContentStore content;
    content.Load();
    auto dialog = content.BuildTemplate("Dialog");
    ASSERT_NE(dialog->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(dialog->GetComponent<engine::Canvas>()->sortingOrder(), 2);
    // The template itself is not shown. The listener goes on the instance's button, because that
    // is the one that will be clicked.
    engine::GameObject* shown = engine::Instantiate(*dialog);
    int clicks = 0;
    shown->transform()->Find("Ok")->gameObject()->GetComponent<engine::Button>()->onClick.AddListener(
        [&clicks] { ++clicks; });
    engine->RunFrame(0.02f);
    const engine::Rect ok =
        shown->transform()->Find("Ok")->gameObject()->GetComponent<engine::RectTransform>()->screenRect();
    // The parent is the root canvas, which spans the 800 by 600 screen whatever its own sizeDelta
    // of 400 by 200 says. With anchor and pivot at the lower right, the button ends at x = 800 and
    // starts at 800 - 100 = 700; its bottom edge is at 0.
    EXPECT_EQ(ok, (engine::Rect{700.f, 0.f, 100.f, 40.f}));
    // The path starts with the instance's name, which is the template's name with " (Clone)"
    // added.
    EXPECT_TRUE(engine::UITest::Click("Dialog (Clone)/Ok"));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace BridgeTest
