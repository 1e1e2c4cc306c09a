#pragma once
// The bundled content of data/ in a fresh engine, over a clean scriptable
// state: the game's content and framework types registered, the content and
// the scriptable assets loaded, objects built from content keys.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DunroFramework/boot/DunroTypes.h"
#include "DunroFramework/boot/GameContentTypes.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/app/Application.h"
#include "engine/driver/Engine.h"
#include "engine/scene/Prefab.h"
#include "support/ScriptableTestKit.h"

namespace TestSupport {

class BundledContentFixture : public ScriptableFixture {
protected:
    // `registerAssets`: the content's assets go on the engine too.
    explicit BundledContentFixture(bool registerAssets = true) : registerAssets(registerAssets) {}

    void SetUp() override {
        ScriptableFixture::SetUp();
        game.emplace();
        engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
        engine::Application::SetPersistentDataPath(folder.string());
        DunroFramework::RegisterGameContentTypes();
        content.Load();
        DunroFramework::RegisterDunroTypes();
        MorvaneFramework::ScriptableAssets::Current().Load();
        if (registerAssets) content.RegisterAssets(game->assets());
    }
    void TearDown() override {
        game->scene().Clear();
        templates.clear();
        game.reset();
        engine::ComponentRegistry::Reset();
        ScriptableFixture::TearDown();
    }
    // An instance of the content's template `key` (the template is kept).
    engine::GameObject* Make(const std::string& key) {
        templates.push_back(content.BuildTemplate(key));
        return engine::Instantiate(*templates.back());
    }

    bool registerAssets;
    std::optional<engine::Engine> game;
    ZEMTFramework::Engine::ContentStore content;
    std::vector<std::unique_ptr<engine::GameObject>> templates;
};

}  // namespace TestSupport
