#pragma once
// A game factory over the player bench: the bundled game's types, the
// templates the test reads into `content`, the services the factory asks for
// (the configuration, the mode info on the main mode), and the factory,
// inited, with two frames to load its templates. `Owner` holds it: a shared
// pointer lets its Init offer it as the services it provides, a unique one
// keeps it to the test.
#include <memory>

#include "core/bridge/EntityContainerContent.h"
#include "game/data/ConfigService.h"
#include "game/data/GameModes.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/factory/GameFactory.h"
#include "support/CourseTestKit.h"
#include "support/GameplayTestKit.h"

namespace TestSupport {

template <class Owner>
class GameFactoryFixture : public PlayerServicesFixture {
protected:
    void SetUp() override {
        PlayerServicesFixture::SetUp();
        LoadBundledGameTypes();
        LoadTemplates();
        content.RegisterAssets(Engine().assets());
        auto config = std::make_shared<Game::ConfigService>();
        config->Init();
        Game::ServiceLocator::SetService<Game::ConfigService>(config);
        modes = std::make_shared<Game::GameModeInfoService>();
        modes->SetMode(Game::ModeId::MainMode);
        Game::ServiceLocator::SetService<Game::GameModeInfoService>(modes);
        factory.reset(new Gameplay::GameFactory());
        factory->Init();
        Frames(2);  // the templates load
    }
    void TearDown() override {
        factory.reset();
        PlayerServicesFixture::TearDown();
    }
    // The templates the factory builds from, read into `content`.
    virtual void LoadTemplates() = 0;

    ZEMTFramework::Engine::ContentStore content;
    std::shared_ptr<Game::GameModeInfoService> modes;
    Owner factory;
};

}  // namespace TestSupport
