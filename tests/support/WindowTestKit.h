#pragma once
// The bundled windows on a running game: the content from data/, the UI
// factory and window service with the UI root made, and a recorder system on
// world 0's "GameLogic" that hears what the windows send. The recorder type
// says which commands it hears through its ListenOn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DunroFramework/boot/GameContentTypes.h"
#include "DunroFramework/windows/hud/UIFactory.h"
#include "DunroFramework/windows/player/CharacterSetup.h"
#include "DunroFramework/windows/stack/Window-inl.h"
#include "DunroFramework/windows/stack/WindowService.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Prefab.h"
#include "game/services/ServiceLocator.h"
#include "support/GameTestKit.h"

namespace WindowTestKit {

template <class Recorder>
class BundledWindowsFixture : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
        DunroFramework::RegisterGameContentTypes();
        content.Load();
        content.RegisterAssets(engine.assets());
        ZEMTFramework::Core::Entity* logic = WorldAt(0)->GetEntityFromPool("GameLogic");
        logic->AddZemtSystem(recorder);
        logic->Init();
        recorder->ListenOn(*WorldAt(0));
        factory.SetWindowService(&windows);
        factory.Init();
        BeforeTemplatesLoad();
        Frame();
        Frame();
        factory.CreateUIRoot();
    }
    void TearDown() override {
        engine.scene().Clear();
        engine::ComponentRegistry::Reset();
        engine::Layers::Reset();
        GameFixture::TearDown();
    }
    // Services and extra loads, once the factory has asked for its templates
    // and before the frames that finish loading them.
    virtual void BeforeTemplatesLoad() {}

    void UseCharacters(std::vector<Game::BodyType> types) {
        auto config = std::make_shared<DunroFramework::CharacterSelectWindowConfig>();
        for (Game::BodyType t : types) config->CharactersAvailable.push_back({t, nullptr});
        Game::ServiceLocator::SetService(config);
    }

    ZEMTFramework::Engine::ContentStore content;
    DunroFramework::UIFactory factory;
    DunroFramework::WindowService windows{&factory};
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

}  // namespace WindowTestKit
