/*
 * Loads the level template named by the static data through the Addressables loader and makes the
 * level from it on request. Init must run first: it reads the data, notes the loader with its
 * generation and starts the asynchronous load. CreateLevel then instantiates the finished
 * template, and Cleanup destroys that instance. The template handle is released only in the
 * destructor, so a level can be made again after Cleanup without another load.
 */
#include "gameplay/modes/RedGreenLightFactory.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "core/base/ZEMTDebug.h"
#include "engine/app/Resources.h"
#include "gameplay/modes/RedGreenLight.h"

namespace LegacyMirlo::RedGreenLight {

namespace {

void RedGreenFactoryError(const std::string& text) {
    ZEMTFramework::Core::ZEMTDebug::LogError("[RedGreenLightFactory] " + text);
}

}  // namespace

RedGreenLightFactory::~RedGreenLightFactory() {
    // The loader may have gone (or been replaced) before the factory.
    if (levelTemplate.IsValid() && loader && loader == engine::Addressables::Current() &&
        loader->Generation() == loaderGeneration)
        loader->Release(levelTemplate);
}

void RedGreenLightFactory::Init() {
    const char* path = Game::GameFactoryStaticData::Path;
    if (std::optional<nlohmann::json> json = engine::Resources::LoadJson(path)) {
        try {
            // A throw from FromJson comes before the assignment, so the static data keeps what it
            // held.
            _factoryStaticData = Game::GameFactoryStaticData::FromJson(*json, path);
        } catch (const std::exception& e) {
            RedGreenFactoryError(e.what());
        }
    } else {
        RedGreenFactoryError(std::string(path) + ": missing or not JSON");
    }
    loader = engine::Addressables::Current();
    // The destructor compares this as well as the pointer, since an equal pointer alone would not
    // show that the handle belongs to the loader's present generation.
    loaderGeneration = loader ? loader->Generation() : 0;
    // A repeated Init keeps a template handle that is still valid.
    if (loader && !_factoryStaticData.RedGreenLightPrefab.empty() && !levelTemplate.IsValid())
        levelTemplate = loader->LoadAsync<engine::GameObject>(_factoryStaticData.RedGreenLightPrefab);
    initialized = true;
}

bool RedGreenLightFactory::IsReady() const {
    // Without a template to wait for, CreateLevel says what is missing.
    return initialized && (!levelTemplate.IsValid() || levelTemplate.IsDone());
}

RedGreenLightGame* RedGreenLightFactory::CreateLevel() {
    const engine::GameObject* level = levelTemplate.Result();
    if (!level) {
        RedGreenFactoryError("no loaded level template \"" + _factoryStaticData.RedGreenLightPrefab + "\"" +
                             (levelTemplate.Error().empty() ? "" : ": " + levelTemplate.Error()));
        return nullptr;
    }
    engine::GameObject* made = engine::Instantiate(*level);
    _mainLevel = made->GetComponent<RedGreenLightGame>();
    if (!_mainLevel) RedGreenFactoryError("\"" + _factoryStaticData.RedGreenLightPrefab + "\" carries no game");
    return _mainLevel.Get();
}

void RedGreenLightFactory::Cleanup() {
    // The handle reads as null once the level is gone, so a second Cleanup does nothing.
    if (RedGreenLightGame* game = _mainLevel.Get()) engine::Object::Destroy(game->gameObject());
    _mainLevel = nullptr;
}

}  // namespace LegacyMirlo::RedGreenLight
