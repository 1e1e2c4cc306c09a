// Content files that cannot be used stop the boot with an error naming the
// file and the field.
#include "support/BridgeTestKit.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/Application.h"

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
                   "BluePrints/Points.json", "fields.value", "expected an integer, got string"},
        BadContent{"UnknownStoredField",
                   {{"catalogue.json", Catalogue("Points", "ComponentBluePrint", kPoints)},
                    {kPoints, R"({"class": "PlayerPointsComponentBluePrint", "fields": {"points": 1}})"}},
                   "BluePrints/Points.json", "fields.points", "not a stored field"},
        BadContent{"UnknownComponentName",
                   {{"catalogue.json", Catalogue("Points", "ComponentBluePrint", kPoints)},
                    {kPoints, R"({"class": "NoSuchComponentBluePrint"})"}},
                   "BluePrints/Points.json", "class", "unknown component blueprint \"NoSuchComponentBluePrint\""},
        BadContent{"UnknownBluePrintInContainer",
                   {{"catalogue.json", Catalogue("Hero", "ActorContainer", "Containers/Hero.json")},
                    {"Containers/Hero.json", R"({"components": [null, "Missing"]})"}},
                   "Containers/Hero.json", "components[1]", "unknown component blueprint \"Missing\""},
        BadContent{"UnknownBehaviour",
                   {{"catalogue.json", Catalogue("Main", "Scene", "Scenes/Main.json")},
                    {"Scenes/Main.json", R"({"objects": [{"name": "A", "behaviours": [{"type": "Rocket"}]}]})"}},
                   "Scenes/Main.json", "objects[0].behaviours[0].type", "unknown behaviour \"Rocket\""},
        BadContent{"WrongActorField",
                   {{"catalogue.json", Catalogue("Main", "Scene", "Scenes/Main.json")},
                    {"Scenes/Main.json", R"({"objects": [{"name": "A", "behaviours": [{"type": "Actor", "worldIndex": "0"}]}]})"}},
                   "Scenes/Main.json", "objects[0].behaviours[0].worldIndex", "expected an integer"},
        BadContent{"NotJson",
                   {{"catalogue.json", Catalogue("Points", "ComponentBluePrint", kPoints)}, {kPoints, "{\"class\": "}},
                   "BluePrints/Points.json", "", "not JSON"},
        BadContent{"PathOutsideTheContent",
                   {{"catalogue.json", Catalogue("passwd", "ComponentBluePrint", "../../etc/passwd")}},
                   "catalogue.json", "assets[0].path", "not a plain path"},
        BadContent{"FileNotNamedAfterAsset",
                   {{"catalogue.json", Catalogue("Points", "ComponentBluePrint", "BluePrints/Other.json")},
                    {"BluePrints/Other.json", R"({"class": "PlayerPointsComponentBluePrint"})"}},
                   "catalogue.json", "assets[0].path", "named after the asset"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace BridgeTest
