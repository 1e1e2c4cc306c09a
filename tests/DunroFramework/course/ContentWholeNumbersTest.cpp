// Whole numbers the menu, window and cosmetics readers take from content: one
// past an int's range is refused with the file and the field named, never
// wrapped into another number.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DunroFramework/boot/GameContentTypes.h"
#include "DunroFramework/cases/Cases.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/driver/Engine.h"
#include "engine/scene/Prefab.h"
#include "support/ScriptableTestKit.h"

namespace {

// Feeds numbers too large for an int to several content readers and checks that each refusal says
// where the number stood. Component readers are reached by building a one-component template and
// searching the text of the exception; the case weights are read directly and caught as a typed
// error. The content types are registered before each test, since a template names its components
// by string, and the registry is reset afterwards.
class ContentWholeNumbersTest : public TestSupport::ScriptableFixture {
protected:
    void SetUp() override {
        ScriptableFixture::SetUp();
        game.emplace();
        DunroFramework::RegisterGameContentTypes();
    }
    void TearDown() override {
        // The scene is emptied while the engine that owns it still exists; the registry and the
        // base fixture follow after the engine is gone.
        game->scene().Clear();
        game.reset();
        engine::ComponentRegistry::Reset();
        ScriptableFixture::TearDown();
    }
    // The error a template of one component of `type` with `fields` gives.
    static std::string TemplateError(const std::string& type, nlohmann::json fields) {
        fields["type"] = type;
        try {
            engine::BuildTemplate({{"name", "Probe"}, {"components", {fields}}}, "UI/Probe.json");
        } catch (const std::exception& e) {
            return e.what();
        }
        // This text holds neither the file nor a field, so a value that was accepted fails both
        // searches in the test.
        return "no error";
    }

    std::optional<engine::Engine> game;
};

// 2^32 wraps to 0 in an unchecked read.
const nlohmann::json kContentPastInt = 4294967296LL;

TEST_F(ContentWholeNumbersTest, APastIntValueNamesTheFileAndTheFieldInEachReader) {
    struct Case {
        const char* type;
        nlohmann::json fields;
        const char* field;
    };
    const std::vector<Case> cases = {
        {"UICaseOpenScreen", {{"shakeCount", kContentPastInt}}, "shakeCount"},
        {"UIFunnySkinColorPickButton", {{"index", kContentPastInt}}, "index"},
        {"BotSkinHandler", {{"emptySkinChanceMap", {{"HEAD", kContentPastInt}}}}, "emptySkinChanceMap.HEAD"},
        {"TrailShopWindow", {{"trailPurchasesConfigs", {1, kContentPastInt}}}, "trailPurchasesConfigs"},
    };
    for (const Case& c : cases) {
        const std::string error = TemplateError(c.type, c.fields);
        EXPECT_NE(error.find("UI/Probe.json"), std::string::npos) << c.type << ": " << error;
        // The search includes the opening quote but no closing one: the name must start the quoted
        // field, while an index may still follow it.
        EXPECT_NE(error.find(std::string("\"") + c.field), std::string::npos) << c.type << ": " << error;
    }
}

TEST_F(ContentWholeNumbersTest, ACaseChanceWeightPastIntNamesTheFileAndTheEntry) {
    DunroFramework::SkinCase skinCase;
    try {
        // The arrays are spelled out because nested braces with a string in front would turn into
        // a JSON object. The entry has no key, so the error names it by position.
        skinCase.ReadFields(
            {{"chancesMap", nlohmann::json::array({nlohmann::json::array({"COMMON", kContentPastInt})})}},
            MorvaneFramework::ScriptableAssets::Current(), "Scriptable/Cases/Epic.json");
        ADD_FAILURE() << "a weight past an int's range was taken";
    } catch (const ZEMTFramework::Engine::ContentError& e) {
        EXPECT_EQ(e.File, "Scriptable/Cases/Epic.json");
        EXPECT_EQ(e.Field, "chancesMap[0]");
    }
    // A refused weight must not leave a partly read entry behind.
    EXPECT_TRUE(skinCase.chancesMap.empty());
}

}  // namespace
