#pragma once
// Makes red light, green light's level object from the game factory's static
// data ("StaticData/GameFactoryStaticData", its RedGreenLightPrefab) and
// destroys it again. The template is a content template (by key), asked for
// when the factory starts; CreateLevel waits for nothing, so a caller made
// before the load has finished checks IsReady first.
#include <cstdint>
#include <string>

#include "engine/app/Addressables.h"
#include "engine/scene/GameObject.h"
#include "game/data/GameStaticData.h"

namespace LegacyMirlo::RedGreenLight {

class RedGreenLightGame;

class RedGreenLightFactory {
public:
    RedGreenLightFactory() = default;
    RedGreenLightFactory(const RedGreenLightFactory&) = delete;
    RedGreenLightFactory& operator=(const RedGreenLightFactory&) = delete;
    virtual ~RedGreenLightFactory();

    // Reads the static data from the built-in resources (missing or bad
    // data is logged and leaves the factory without a template) and asks
    // for the level's template.
    virtual void Init();
    virtual bool IsInitialized() const { return initialized; }

    // Initialised, and the level's template is no longer loading.
    bool IsReady() const;
    // The level object, a scene root of its own; null (logged) when the
    // template is not loaded or carries no game.
    RedGreenLightGame* CreateLevel();
    // Destroys the level object when it still exists.
    void Cleanup();

    RedGreenLightGame* Game() const { return _mainLevel.Get(); }
    const Game::GameFactoryStaticData& StaticData() const { return _factoryStaticData; }

private:
    Game::GameFactoryStaticData _factoryStaticData;
    engine::Handle<RedGreenLightGame> _mainLevel;
    engine::AssetHandle<engine::GameObject> levelTemplate;
    engine::Addressables* loader = nullptr;
    std::uint64_t loaderGeneration = 0;
    bool initialized = false;
};

}  // namespace LegacyMirlo::RedGreenLight
