/*
 * Builds and runs the set of game effects. Effect assets hand over their run-time effects, which
 * the constructor initialises and keeps in a map by id; Activate and Deactivate find them there
 * and move them in and out of the active list. UpdateLocal starts the cat grab while the use input
 * is pressed, then ticks that list and drops effects that are no longer alive. GetService ties
 * this together: it finds the input action, builds the service and registers it with the locator
 * and, when there is one, the update service.
 */
#include "gameplay/effects/GameEffectService.h"

#include "MorvaneFramework/assets/AssetFields.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/Ecs.h"
#include "engine/app/Localization.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Graphic.h"
#include "game/input/InputActionsComponent.h"
#include "game/services/DescriptionsContent.h"
#include "game/services/ServiceLocator.h"

namespace Gameplay {

using ZEMTFramework::Core::ZEMTDebug;
namespace Fields = MorvaneFramework::AssetFields;
using Fields::ContentError;

// ---- Assets and collections ------------------------------------------------

std::string GameEffect::EffectName() const { return engine::LocalizationManager::GetTranslation(effectNameTerm); }

std::string GameEffect::Description() const { return engine::LocalizationManager::GetTranslation(descriptionTerm); }

void GameEffect::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets&,
                            const std::string& file) {
    Fields::Read(fields, "effectNameTerm", effectNameTerm, file);
    Fields::Read(fields, "descriptionTerm", descriptionTerm, file);
}

std::string GameEffectCollection::EffectCollectionName() const {
    return engine::LocalizationManager::GetTranslation(_effectCollectionTerm);
}

std::shared_ptr<engine::Sprite> GameEffectCollection::Icon() const {
    return _icon.empty() ? nullptr : engine::Sprite::Get(_icon);
}

void GameEffectCollection::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                                      const std::string& file) {
    Fields::Read(fields, "_effectCollectionTerm", _effectCollectionTerm, file);
    Fields::Read(fields, "_icon", _icon, file);
    Fields::RefList(fields, "_effects", _effects, assets, file);
}

// ---- The service -------------------------------------------------------------

GameEffectService::GameEffectService(const std::vector<GameEffect*>& effects, engine::InputAction* useAction)
    : useAction(useAction) {
    for (GameEffect* asset : effects) {
        if (!asset) continue;
        IGameEffect* effect = asset->GetEffect();
        if (!effect) continue;
        // Of two assets with the same id the later one replaces the earlier. The map holds plain
        // pointers and frees nothing, so the effects must outlive the service.
        _effects[effect->Id()] = effect->Initialize();
    }
    _activeEffects.reserve(_effects.size());
}

// Each missing step, from no entity manager to no action under the id, gives null, which the
// service reads as an input that is never pressed.
engine::InputAction* GameEffectService::FindUseAction() {
    auto* manager = ZEMTFramework::Core::EntityManager::Instance();
    if (!manager) return nullptr;
    ZEMTFramework::Core::World* world = ZEMTFramework::Core::EntityManager::Default();
    Components::InputActionsComponent* input = nullptr;
    if (!world || !world->TryGetSingleComponent(input) || !input) return nullptr;
    engine::InputAction* action = nullptr;
    return input->TryGetInputAction(UseWeaponInputId, action) ? action : nullptr;
}

bool GameEffectService::IsUseInputPressed() const { return useAction && useAction->IsPressed(); }

IGameEffect* GameEffectService::GetEffectById(int id) const {
    auto it = _effects.find(id);
    return it == _effects.end() ? nullptr : it->second;
}

// An unknown id or an effect that is already active is ignored, so calling this every frame while
// a button is held does not restart a running effect.
void GameEffectService::Activate(int effectId, const IEffectProperties* properties) {
    IGameEffect* effect = GetEffectById(effectId);
    if (!effect || effect->State() != EffectState::Inactive) return;
    effect->Activate(properties);
    _activeEffects.push_back(effect);
}

void GameEffectService::Deactivate(int effectId) {
    IGameEffect* effect = GetEffectById(effectId);
    if (!effect || effect->State() != EffectState::Active) return;
    effect->Deactivate();
    _activeEffects.erase(std::remove(_activeEffects.begin(), _activeEffects.end(), effect), _activeEffects.end());
}

void GameEffectService::DeactivateAll() {
    // The list itself is cleaned at the next update.
    const std::vector<IGameEffect*> active = _activeEffects;
    for (IGameEffect* effect : active) effect->Deactivate();
    ZEMTDebug::Log("Deactivate All Effect");
}

void GameEffectService::UpdateLocal() {
    if (IsUseInputPressed()) Activate(CatGrabEffectId, nullptr);
    // Runs from the back because erasing moves the later entries down. With A, B, C active and B
    // ending, C has been ticked already when it slides into B's place, and the loop goes on with
    // A; a forward loop would skip C for this frame.
    for (std::size_t i = _activeEffects.size(); i-- > 0;) {
        IGameEffect* effect = _activeEffects[i];
        effect->UpdateLocal();
        if (!effect->IsAlive()) _activeEffects.erase(_activeEffects.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The use action is looked up once, here. If it is not there at this moment, this service never
// starts the cat grab from input, though Activate by id still works.
std::shared_ptr<GameEffectService> GameEffectServiceDescription::GetService() const {
    engine::InputAction* use = GameEffectService::FindUseAction();
    auto service = std::make_shared<GameEffectService>(effects, use);
    ZEMTDebug::Log("[GameEffects] " + std::to_string(service->Count()) + " effects" +
                   (use ? "; the cat grab starts on \"UseWeapon\"" : "; no \"UseWeapon\" input: no cat grab"));
    Game::ServiceLocator::SetService<IGameEffectService>(service);
    if (Game::IUpdateService* updates = Game::ServiceLocator::TryGet<Game::IUpdateService>())
        updates->RegisterObject(service);
    return service;
}

void GameEffectServiceDescription::RegisterDescriptionReader() {
    Game::DescriptionsContent::AddReader("GameEffectServiceDescriptionContainer", [](const nlohmann::json& description,
                                                                                     const Game::ServiceAssets&,
                                                                                     const std::string& file) {
        auto record = std::make_shared<GameEffectServiceDescription>();
        std::string identifier;
        Fields::Read(description, "serviceIdentifier", identifier, file);
        if (!identifier.empty()) record->serviceIdentifier = std::make_shared<Game::ServiceIdentifier>(identifier);
        // The references are resolved against the asset set that is current when the description
        // is read, not when the reader is added.
        Fields::RefList(description, "effects", record->effects, MorvaneFramework::ScriptableAssets::Current(), file);
        auto container = std::make_shared<Game::DescriptionContainer<GameEffectServiceDescription>>(record);
        return std::static_pointer_cast<Game::Description>(container);
    });
}

}  // namespace Gameplay
