// Content files that cannot be used stop the boot with an error naming the
// file and the field.
#include "support/BridgeTestKit.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/Application.h"
#include "engine/UI.h"

namespace BridgeTest {
namespace {

namespace fs = std::filesystem;

struct BadContent {
    const char* name;
    std::map<std::string, std::string> files;  // path -> text; "catalogue.json" included
    const char* file;
    const char* field;
    const char* message;
};
// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const BadContent& c, std::ostream* os) { *os << c.name; }

std::string Catalogue(const std::string& key, const std::string& type, const std::string& path) {
    return R"({"assets": [{"key": ")" + key + R"(", "type": ")" + type + R"(", "path": ")" + path + R"("}]})";
}

class ContentErrors : public BridgeFixture, public ::testing::WithParamInterface<BadContent> {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        root = fs::temp_directory_path() / ("zemt_content_" + std::to_string(::getpid()) + "_" + GetParam().name);
        fs::remove_all(root);
        for (const auto& [path, text] : GetParam().files) {
            fs::create_directories((root / path).parent_path());
            std::ofstream(root / path) << text;
        }
        engine::Application::SetContentPath(root.string());
    }
    void TearDown() override {
        fs::remove_all(root);
        BridgeFixture::TearDown();
    }
    fs::path root;
};

TEST_P(ContentErrors, NameTheFileAndTheField) {
    const BadContent& p = GetParam();
    Engine::ContentStore content;
    try {
        content.Load();
        FAIL() << "no error";
    } catch (const Engine::ContentError& e) {
        EXPECT_EQ(e.File, p.file);
        EXPECT_EQ(e.Field, p.field);
        EXPECT_NE(e.Message.find(p.message), std::string::npos) << e.Message;
        EXPECT_NE(std::string(e.what()).find(p.file), std::string::npos);
    }
}

const std::string kPoints = "BluePrints/Points.json";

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
                   "named after the asset"}),
    [](const auto& info) { return std::string(info.param.name); });

// Content can describe UI: canvases, rect transforms and widgets are the
// engine's own components.
class UIContent : public BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        root = fs::temp_directory_path() / ("zemt_ui_content_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Templates");
        std::ofstream(root / "catalogue.json") << Catalogue("Dialog", "Template", "Templates/Dialog.json");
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
    void TearDown() override {
        fs::remove_all(root);
        BridgeFixture::TearDown();
    }
    fs::path root;
};

TEST_F(UIContent, AUITemplateFromContentIsAWorkingWindow) {
    engine::Screen::SetResolution(800, 600);
    Engine::ContentStore content;
    content.Load();
    auto dialog = content.BuildTemplate("Dialog");
    ASSERT_NE(dialog->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(dialog->GetComponent<engine::Canvas>()->sortingOrder(), 2);
    engine::GameObject* shown = engine::Instantiate(*dialog);
    int clicks = 0;
    shown->transform()->Find("Ok")->gameObject()->GetComponent<engine::Button>()->onClick.AddListener(
        [&clicks] { ++clicks; });
    engine->RunFrame(0.02f);
    const engine::Rect ok =
        shown->transform()->Find("Ok")->gameObject()->GetComponent<engine::RectTransform>()->screenRect();
    EXPECT_EQ(ok, (engine::Rect{700.f, 0.f, 100.f, 40.f}));
    EXPECT_TRUE(engine::UITest::Click("Dialog (Clone)/Ok"));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace BridgeTest
