/*
 * Holds the working code of the game effects: the service that starts, ticks and drops them, and
 * the gravity, fog, sky, grey-scale and cat-grab effects. ReadFields fills an asset from JSON,
 * GetEffect or Initialize yields the run-time effect, and the service then drives it through
 * Activate, UpdateLocal and Deactivate. Effects act on the game through shared places: render
 * settings, materials, a gravity variable and services from the locator. Timed effects end when
 * remainingTime runs out, while the cat grab steps through its GrabState phases and ends on
 * reaching Ready.
 */
#include "gameplay/effects/GameEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "MorvaneFramework/assets/AssetFields.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/Ecs.h"
#include "engine/app/Localization.h"
#include "engine/base/Time.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputActions.h"
#include "engine/physics/CharacterActor.h"
#include "engine/physics/Physics.h"
#include "engine/render-state/Material.h"
#include "engine/render-state/RenderSettings.h"
#include "engine/render-state/Rendering.h"
#include "engine/ui/Graphic.h"
#include "game/data/GameModes.h"
#include "game/data/LightningSettingsService.h"
#include "game/input/InputActionsComponent.h"
#include "game/services/DescriptionsContent.h"
#include "game/services/ServiceLocator.h"

namespace Gameplay {

using ZEMTFramework::Core::ZEMTDebug;
namespace Fields = MorvaneFramework::AssetFields;
using Fields::ContentError;
using SelmFramework::Core::ModifierCalculationType;

namespace {

// CatGrabEffectId comes from the same function, given "CatGrabEffectIdentifier", so a cat grab
// asset must carry exactly that identifier for the use input to find it.
int IdOf(const std::string& identifierName) {
    return ZEMTFramework::Core::IndexGenerator::GetIndexForType(identifierName);
}

// Here a null counts as a missing field and leaves target alone. Any other wrong shape throws with
// the file and field name, before target is touched.
void ReadColour(const nlohmann::json& fields, const char* name, engine::Color& target, const std::string& file) {
    auto it = fields.find(name);
    if (it == fields.end() || it->is_null()) return;
    if (!it->is_array() || (it->size() != 3 && it->size() != 4))
        throw ContentError(file, name, "expected [r, g, b] or [r, g, b, a]");
    // The preset alpha of 1 survives a three-number list, because the loop then fills the first
    // three entries and no more.
    float c[4] = {0.f, 0.f, 0.f, 1.f};
    for (std::size_t i = 0; i < it->size(); ++i) {
        if (!(*it)[i].is_number()) throw ContentError(file, name, "expected numbers");
        c[i] = (*it)[i].get<float>();
    }
    target = engine::Color{c[0], c[1], c[2], c[3]};
}

// The match is exact, capitals included: "add" is refused with an error rather than read as Add.
ModifierCalculationType ReadCalculation(const nlohmann::json& fields, const std::string& file) {
    std::string text = "Add";
    Fields::Read(fields, "CalculationType", text, file);
    if (text == "Add") return ModifierCalculationType::Add;
    if (text == "Subtract") return ModifierCalculationType::Subtract;
    if (text == "Multiply") return ModifierCalculationType::Multiply;
    if (text == "Divide") return ModifierCalculationType::Divide;
    throw ContentError(file, "CalculationType", "expected Add, Subtract, Multiply or Divide");
}

// The look rotation along a flat direction; false for a zero one.
bool FlatLook(glm::vec3 direction, glm::quat& rotation) {
    // Dropping the height keeps the turn about the vertical axis, so the player does not tip over
    // when looking at something above or below.
    direction.y = 0.f;
    // The test is on the squared length, so anything shorter than 0.00001 counts as zero.
    // Normalising a zero vector would divide by zero and put NaN into the rotation.
    if (glm::dot(direction, direction) < 1e-10f) return false;
    rotation = glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0));
    return true;
}

}  // namespace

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
    // Null assets and assets without an effect are skipped, so one gap in the list does not stop
    // the others from loading.
    for (GameEffect* asset : effects) {
        if (!asset) continue;
        IGameEffect* effect = asset->GetEffect();
        if (!effect) continue;
        _effects[effect->Id()] = effect->Initialize();
    }
    // Makes room for all effects at once, so adding to the active list does not have to reallocate
    // while no more than that many are in it.
    _activeEffects.reserve(_effects.size());
}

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

// The effect is listed even when its own Activate gave up, as GrayScaleEffect does when the level
// has no mesh aspect. It is then not alive, and the next update drops it.
void GameEffectService::Activate(int effectId, const IEffectProperties* properties) {
    IGameEffect* effect = GetEffectById(effectId);
    if (!effect || effect->State() != EffectState::Inactive) return;
    effect->Activate(properties);
    _activeEffects.push_back(effect);
}

// Removes the effect from the list at once, so it gets no further tick. An effect that is not
// active is left alone.
void GameEffectService::Deactivate(int effectId) {
    IGameEffect* effect = GetEffectById(effectId);
    if (!effect || effect->State() != EffectState::Active) return;
    effect->Deactivate();
    _activeEffects.erase(std::remove(_activeEffects.begin(), _activeEffects.end(), effect), _activeEffects.end());
}

void GameEffectService::DeactivateAll() {
    // The list itself is cleaned at the next update.
    const std::vector<IGameEffect*> active = _activeEffects;
    // Loops over the copy, so a Deactivate that leads back into the service and changes the active
    // list cannot upset this loop.
    for (IGameEffect* effect : active) effect->Deactivate();
    ZEMTDebug::Log("Deactivate All Effect");
}

void GameEffectService::UpdateLocal() {
    // Comes before the loop, so a grab started now gets its first tick in the same frame. If the
    // input stays pressed, a grab that has finished starts again at the next update.
    if (IsUseInputPressed()) Activate(CatGrabEffectId, nullptr);
    for (std::size_t i = _activeEffects.size(); i-- > 0;) {
        IGameEffect* effect = _activeEffects[i];
        effect->UpdateLocal();
        // Asked after the tick, so an effect that ends during its tick leaves the list in the same
        // pass.
        if (!effect->IsAlive()) _activeEffects.erase(_activeEffects.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::shared_ptr<GameEffectService> GameEffectServiceDescription::GetService() const {
    engine::InputAction* use = GameEffectService::FindUseAction();
    auto service = std::make_shared<GameEffectService>(effects, use);
    ZEMTDebug::Log("[GameEffects] " + std::to_string(service->Count()) + " effects" +
                   (use ? "; the cat grab starts on \"UseWeapon\"" : "; no \"UseWeapon\" input: no cat grab"));
    Game::ServiceLocator::SetService<IGameEffectService>(service);
    // Without an update service the service can still be found and called through the locator, but
    // this code does not arrange for anything to tick it.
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
        Fields::RefList(description, "effects", record->effects, MorvaneFramework::ScriptableAssets::Current(), file);
        auto container = std::make_shared<Game::DescriptionContainer<GameEffectServiceDescription>>(record);
        return std::static_pointer_cast<Game::Description>(container);
    });
}

// ---- Timed effects -------------------------------------------------------------

std::shared_ptr<engine::Sprite> TimedGameEffect::Icon() const {
    return icon.empty() ? nullptr : engine::Sprite::Get(icon);
}

// Tick runs before the time is taken off, so it sees the time left at the start of the frame. With
// a duration of 1 and frames of 0.4, it runs with 1, 0.6 and 0.2 left, and the third update ends
// the effect. A duration of 0 still gets one Tick.
void TimedGameEffect::UpdateLocal() {
    if (state == EffectState::Inactive) return;
    Tick();
    remainingTime -= engine::Time::deltaTime();
    if (remainingTime <= 0.f) Deactivate();
}

// The effect touches no actor itself. It sends its command through the gravity variable, and
// listeners such as NormalMovementController apply it. Without a variable the effect just runs out
// its time.
void GravityEffect::Activate(const IEffectProperties*) {
    remainingTime = duration;
    if (_gravityVariable) _gravityVariable->Invoke(_changeGravityCommand);
    state = EffectState::Active;
    isAlive = true;
}

void GravityEffect::Deactivate() {
    // With DisableModifierGravity set, the controller puts back its recorded gravity and returns
    // before it looks at Value or CalculationType, so those two are only filler here.
    if (_gravityVariable)
        _gravityVariable->Invoke(ChangeGravityCommand{
            .DisableModifierGravity = true, .Value = 0.f, .CalculationType = ModifierCalculationType::Add});
    state = EffectState::Inactive;
    isAlive = false;
}

// The effect is made at the first call and the same one is returned from then on. The fields are
// copied just that once, so later changes to the asset do not reach it, and its name and
// description keep the translation of that moment.
IGameEffect* GravityEffectSetup::GetEffect() {
    if (!_instance) {
        _instance = std::make_unique<GravityEffect>();
        _instance->id = IdOf(_identifierContainer);
        _instance->effectName = EffectName();
        _instance->description = Description();
        _instance->icon = icon;
        _instance->duration = duration;
        _instance->remainingTime = duration;
        _instance->_gravityVariable = _gravityVariable;
        _instance->_changeGravityCommand = changeGravityCommand;
    }
    return _instance.get();
}

void GravityEffectSetup::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                                    const std::string& file) {
    GameEffect::ReadFields(fields, assets, file);
    Fields::Read(fields, "_identifierContainer", _identifierContainer, file);
    Fields::Ref(fields, "_gravityVariable", _gravityVariable, assets, file);
    Fields::Read(fields, "Icon", icon, file);
    Fields::Read(fields, "Duration", duration, file);
    // The command is optional: when it is absent or null, changeGravityCommand keeps its defaults.
    // Anything else that is not an object is an error.
    if (auto it = fields.find("changeGravityCommand"); it != fields.end() && !it->is_null()) {
        if (!it->is_object()) throw ContentError(file, "changeGravityCommand", "expected an object");
        Fields::Read(*it, "DisableModifierGravity", changeGravityCommand.DisableModifierGravity, file);
        Fields::Read(*it, "Value", changeGravityCommand.Value, file);
        changeGravityCommand.CalculationType = ReadCalculation(*it, file);
    }
    // The id is computed from this name and is the service's key for the effect, so loading stops
    // here rather than letting a nameless effect through.
    if (_identifierContainer.empty())
        throw ContentError(file, "_identifierContainer", "an effect needs its identifier");
}

void NormalMovementController::Awake() {
    // Records the actor's gravity before listening starts, so there is a value to go back to when
    // the first command arrives.
    if (engine::CharacterActor* actor = _normalMovement.Get()) _currentGravity = actor->gravity;
    // The flag keeps a second Awake from adding a second listener, which would apply each command
    // twice.
    if (_gravity && !listening) {
        subscription = _gravity->AddListener([this](const ChangeGravityCommand& c) { OnGravityChanged(c); });
        listening = true;
    }
}

// The listener captures this, so it must be removed before the controller goes; a later gravity
// command would otherwise call into a destroyed object.
void NormalMovementController::OnDestroy() {
    if (_gravity && listening) _gravity->RemoveListener(subscription);
    listening = false;
}

void NormalMovementController::OnGravityChanged(const ChangeGravityCommand& command) {
    engine::CharacterActor* actor = _normalMovement.Get();
    if (!actor) return;
    // Goes straight back to the gravity recorded in Awake. That undoes all changes made since, not
    // just the last one.
    if (command.DisableModifierGravity) {
        actor->gravity = _currentGravity;
        return;
    }
    if (command.CalculationType == ModifierCalculationType::Subtract) {
        // A gravity of zero or pointing up would float the player away.
        actor->gravity -= command.Value;
        // A positive gravity pulls down. From 10, subtracting 4 leaves 6, while subtracting 12
        // would give -2 and is replaced by 1.
        if (actor->gravity <= 0.f) actor->gravity = 1.f;
    } else if (command.CalculationType == ModifierCalculationType::Add) {
        actor->gravity += command.Value;
    }
}

// ---- Asset effects ---------------------------------------------------------------

IGameEffect* AssetGameEffect::Initialize() {
    // The asset is itself the effect, so its state lives as long as the asset does. Resetting it
    // here keeps a run under an earlier service from making Activate think the effect is still on.
    isAlive = false;
    state = EffectState::Inactive;
    remainingTime = duration;
    return this;
}

void AssetGameEffect::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                                 const std::string& file) {
    GameEffect::ReadFields(fields, assets, file);
    std::string identifier;
    Fields::Read(fields, "Identifier", identifier, file);
    // The id is derived from this text, and without it the service could not tell the effect from
    // others.
    if (identifier.empty()) throw ContentError(file, "Identifier", "an effect needs its identifier");
    id = IdOf(identifier);
    Fields::Read(fields, "Icon", icon, file);
    Fields::Read(fields, "Duration", duration, file);
    remainingTime = duration;
}

void FogSetup::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets&,
                          const std::string& file) {
    ReadColour(fields, "FogColor", FogColor, file);
    Fields::Read(fields, "FogDensity", FogDensity, file);
    Fields::Read(fields, "FogStartDistance", FogStartDistance, file);
    Fields::Read(fields, "FogEndDistance", FogEndDistance, file);
}

namespace {
// A missing setup leaves the current fog values as they are, so both setups of a FogEffect are
// optional.
void ApplyFog(const FogSetup* setup) {
    if (!setup) return;
    engine::RenderSettings::fogColor = setup->FogColor;
    engine::RenderSettings::fogDensity = setup->FogDensity;
    engine::RenderSettings::fogStartDistance = setup->FogStartDistance;
    engine::RenderSettings::fogEndDistance = setup->FogEndDistance;
}
}  // namespace

void FogEffect::Activate(const IEffectProperties*) {
    ZEMTDebug::Log("Activate Fog");
    isAlive = true;
    remainingTime = duration;
    state = EffectState::Active;
    engine::RenderSettings::fog = true;
    ApplyFog(_fogEffectSetup);
}

// The fog values from before Activate are not saved. Fog is switched off whatever it was, and the
// default setup supplies the values written back.
void FogEffect::Deactivate() {
    engine::RenderSettings::fog = false;
    ApplyFog(_fogDefaultSetup);
    isAlive = false;
    state = EffectState::Inactive;
}

void FogEffect::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                           const std::string& file) {
    AssetGameEffect::ReadFields(fields, assets, file);
    Fields::Ref(fields, "_fogDefaultSetup", _fogDefaultSetup, assets, file);
    Fields::Ref(fields, "_fogEffectSetup", _fogEffectSetup, assets, file);
}

// Without a lighting service the look does not change, but the effect still becomes active and
// runs out its time.
void SkyBoxEffect::Activate(const IEffectProperties*) {
    ZEMTDebug::Log("Activate SkyBox");
    if (auto* lighting = Game::ServiceLocator::TryGet<Game::LightningSettingsService>())
        lighting->SetSettings(lightningSetup);
    state = EffectState::Active;
    isAlive = true;
    remainingTime = duration;
}

void SkyBoxEffect::Deactivate() {
    auto* lighting = Game::ServiceLocator::TryGet<Game::LightningSettingsService>();
    auto* modes = Game::ServiceLocator::TryGet<Game::GameModeInfoService>();
    // Goes back to the lighting of the current game mode rather than to a saved copy. This needs
    // both services; if either is missing, the effect's lighting stays in place.
    if (lighting && modes) lighting->SetLightningSettings(modes->GetModeId());
    isAlive = false;
    state = EffectState::Inactive;
}

void SkyBoxEffect::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                              const std::string& file) {
    AssetGameEffect::ReadFields(fields, assets, file);
    std::string setup;
    Fields::Read(fields, "lightningSetup", setup, file);
    // With no setup named, lightningSetup stays as it was and nothing is loaded.
    if (setup.empty()) return;
    try {
        lightningSetup = Game::LightningSetup::Load("StaticData/Lightning/" + setup, setup);
    } catch (const std::exception& e) {
        // Turns any loading error into a content error, so the message names the asset file and
        // field as well as the cause.
        throw ContentError(file, "lightningSetup", e.what());
    }
}

void GrayScaleEffectSetup::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets&,
                                      const std::string& file) {
    Fields::Read(fields, "Duration", Duration, file);
    Fields::Read(fields, "StartValue", StartValue, file);
    Fields::Read(fields, "FinishValue", FinishValue, file);
    Fields::Read(fields, "ShaderNameField", ShaderNameField, file);
}

// Drops all that was gathered from a level, so the next Activate searches the current one instead
// of writing to materials of an old level.
IGameEffect* GrayScaleEffect::Initialize() {
    AssetGameEffect::Initialize();
    _currentLevel = nullptr;
    _sharedRenderAspect = nullptr;
    _sharedMaterials.clear();
    // The body-part list is the game factory's own: forgotten, not emptied.
    _bodyPartMaterials = nullptr;
    return this;
}

void GrayScaleEffect::Activate(const IEffectProperties*) {
    IGameEffectScene* scene = Game::ServiceLocator::TryGet<IGameEffectScene>();
    // The materials are gathered once per level: while _currentLevel is set, later activations
    // reuse the lists. With no scene service the search is skipped and the check below decides.
    if (!_currentLevel && scene) {
        engine::GameObject* level = scene->CurrentLevel();
        _currentLevel = level;
        _bodyPartMaterials = scene->BodyPartMaterials();
        UniqueMeshRendererAspect* aspect = level ? level->GetComponent<UniqueMeshRendererAspect>() : nullptr;
        if (!aspect) {
            ZEMTDebug::LogWarning("GrayScaleEffect: the level template has no UniqueMeshRendererAspect: " +
                                  (level ? level->name() : std::string("no level")));
            // Leaves before the state is set, so the effect stays inactive and no material is
            // touched.
            return;
        }
        _sharedRenderAspect = aspect;
        _sharedMaterials.clear();
        // Two sources feed the list: the parts lying on the ground now and the level's own meshes.
        // These are shared materials, so one write shows on every renderer that uses the material.
        // One found twice is listed twice and merely gets the same value again.
        for (engine::GameObject* part : scene->PartsOnGround()) {
            engine::Renderer* renderer = part ? part->GetComponentInChildren<engine::Renderer>() : nullptr;
            if (renderer && renderer->sharedMaterial()) _sharedMaterials.push_back(renderer->sharedMaterial());
        }
        for (const auto& mesh : aspect->AllMesh())
            if (engine::Renderer* renderer = mesh.Get())
                if (renderer->sharedMaterial()) _sharedMaterials.push_back(renderer->sharedMaterial());
    }
    if (!_sharedRenderAspect) {
        engine::GameObject* level = _currentLevel.Get();
        ZEMTDebug::Log("GrayScaleEffect: no UniqueMeshRendererAspect for Materials on " +
                       (level ? level->name() : std::string()));
        return;
    }
    ZEMTDebug::Log("Activate GrayScaleEffect");
    // Restarts the fade from StartValue; the lists gathered earlier are kept.
    currentTime = 0.f;
    isAlive = true;
    remainingTime = duration;
    state = EffectState::Active;
}

// Sets the value under two names on each material, the setup's shader field and BaseSaturation.
// Null materials are skipped, in the gathered list as well as in the factory's body-part list,
// which is read afresh at each write and so follows changes to it.
void GrayScaleEffect::Write(float value) {
    const std::string field = _setup ? _setup->ShaderNameField : std::string("_Saturation");
    auto write = [&](engine::Material* m) {
        if (!m) return;
        m->SetFloat(field, value);
        m->SetFloat(BaseSaturation, value);
    };
    for (engine::Material* m : _sharedMaterials) write(m);
    if (_bodyPartMaterials)
        for (engine::Material* m : *_bodyPartMaterials) write(m);
}

void GrayScaleEffect::Tick() {
    if (!_setup || remainingTime <= 0.f) return;
    currentTime += engine::Time::deltaTime();
    // The setup's Duration is the length of the fade, while the effect's own duration is how long
    // it lasts. With a fade of 2, StartValue 1 and FinishValue 0, half a second gives t = 0.25 and
    // a value of 0.75; an effect lasting 10 then holds 0 for the other 8. A fade of 0 jumps to
    // FinishValue, which also avoids dividing by zero.
    const float t = _setup->Duration > 0.f ? std::clamp(currentTime / _setup->Duration, 0.f, 1.f) : 1.f;
    _lerpedValue = _setup->StartValue + (_setup->FinishValue - _setup->StartValue) * t;
    Write(_lerpedValue);
    // Stops the clock at the end of the fade, so it does not keep growing while the final value is
    // held.
    currentTime = std::min(currentTime, _setup->Duration);
}

void GrayScaleEffect::Deactivate() {
    // Jumps straight back to StartValue with no fade out. The materials are shared, so without
    // this write they would stay grey after the effect.
    if (_setup) Write(_setup->StartValue);
    isAlive = false;
    state = EffectState::Inactive;
}

void GrayScaleEffect::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                                 const std::string& file) {
    AssetGameEffect::ReadFields(fields, assets, file);
    Fields::Ref(fields, "_setup", _setup, assets, file);
}

// ---- The cat grab -----------------------------------------------------------------

float EffectCurve::Evaluate(float t) const {
    // Before the first key and after the last one the curve is flat at that key's value; with no
    // keys it returns t itself, unclamped.
    if (keys.empty()) return t;
    if (t <= keys.front().first) return keys.front().second;
    // Finds the first key at or past t and blends from the key before it, so keys must be in
    // ascending order. With (0, 0), (0.5, 0.8), (1, 1), t = 0.75 gives 0.8 + 0.2 * 0.25 / 0.5 =
    // 0.9. Two keys at the same t make a step: that t gives the first value, and beyond it the
    // blend starts from the second.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].first) continue;
        const auto& [t0, v0] = keys[i - 1];
        const auto& [t1, v1] = keys[i];
        return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
    }
    return keys.back().second;
}

// Does nothing when there is no actor, so a grab can run without one.
void CatGrabEffect::SetActorEnabled(bool enabled) {
    if (engine::CharacterActor* actor = characterActor.Get()) actor->SetEnabled(enabled);
}

// Null both when no provider is registered and when the provider has no hook, so callers need a
// single check.
IGrabHook* CatGrabEffect::HookController() {
    IGrabHookProvider* hooks = Game::ServiceLocator::TryGet<IGrabHookProvider>();
    return hooks ? hooks->PlayerGrabHook() : nullptr;
}

void CatGrabEffect::Activate(const IEffectProperties*) {
    state = EffectState::Active;
    // The player is searched for only when no handle is held, and the actor is fetched along with
    // it, so the two belong to the same object.
    if (!player) {
        IGameEffectScene* scene = Game::ServiceLocator::TryGet<IGameEffectScene>();
        engine::GameObject* playerObject = scene ? scene->Player() : nullptr;
        player = playerObject ? playerObject->transform() : nullptr;
        characterActor = playerObject ? playerObject->GetComponent<engine::CharacterActor>() : nullptr;
    }
    hasHit = false;
    remainingTime = duration;
    // The grab writes the player's transform itself, so the actor is off meanwhile. It comes back
    // on at the end of a missed flight or in the Pulled phase; a new way out of the grab must do
    // the same.
    SetActorEnabled(false);
    CastRay();
}

void CatGrabEffect::CastRay() {
    engine::Camera* camera = engine::Camera::main();
    engine::Transform* body = player.Get();
    const glm::vec3 forward = camera ? glm::normalize(camera->transform()->forward()) : glm::vec3(0, 0, 1);
    // Starts half a unit in front of the camera. Without a camera the ray runs from just ahead of
    // the world origin along +z.
    const glm::vec3 origin = (camera ? camera->transform()->position() : glm::vec3(0.f)) + forward * 0.5f;
    // The turn and the pull both blend from this saved pose, not from the current one, so it must
    // be taken before either of them moves the player.
    if (body) {
        startPosition = body->position();
        startRotation = body->rotation();
    }
    engine::RaycastHit hit;
    // Either branch sets the target, the rotation to turn to and hasHit, and puts the grab into
    // TurningToHit, so a miss is played out as well.
    if (engine::Physics::Raycast(origin, forward, hit, rayDistance, hitLayers))
        Hit(hit.point, hit.collider ? hit.collider->gameObject()->name() : std::string(), forward);
    else Miss(forward);
    isAlive = true;
}

// A direction straight up or down has no flat part, so targetRotation then keeps its earlier
// value.
void CatGrabEffect::Face(glm::vec3 direction) { FlatLook(direction, targetRotation); }

void CatGrabEffect::Hit(const glm::vec3& point, const std::string& colliderName, const glm::vec3& direction) {
    char text[160];
    // snprintf cuts the text at the buffer's size, so a long object name shortens the log line
    // instead of overrunning it.
    std::snprintf(text, sizeof text, "Hit detected at (%.2f, %.2f, %.2f) %s", point.x, point.y, point.z,
                  colliderName.c_str());
    ZEMTDebug::Log(text);
    // The target lies hitOffset short of the surface, back along the ray. For a hit at z = 10
    // looking along +z, an offset of 0.5 makes it z = 9.5, which keeps the player from being
    // pulled into the wall.
    grabHitPosition = point - glm::normalize(direction) * hitOffset;
    if (engine::Transform* body = player.Get()) Face(grabHitPosition - body->position());
    _grabState = GrabState::TurningToHit;
    hasHit = true;
}

void CatGrabEffect::Miss(const glm::vec3& direction) {
    Face(direction);
    const glm::vec3 from = player ? player->position() : startPosition;
    // The hook needs a point to fly to even when nothing was hit: the full ray length ahead,
    // measured from the player and not from the camera.
    grabHitPosition = from + glm::normalize(direction) * rayDistance;
    hasHit = false;
    _grabState = GrabState::TurningToHit;
}

void CatGrabEffect::Deactivate() {
    isAlive = false;
    state = EffectState::Inactive;
}

// Moves the grab on by one frame. A hit goes through TurningToHit, Hit, Pulling, Pulled, Cooldown
// and Ready; a miss goes from TurningToHit to Missed and then Cooldown. The phases share one timer
// that counts a fraction from 0 to 1, so each must set it back to 0 when it ends. The player
// handle is read anew each frame, and the phases go on without a body.
void CatGrabEffect::UpdateLocal() {
    const float dt = engine::Time::deltaTime();
    engine::Transform* body = player.Get();
    switch (_grabState) {
        case GrabState::TurningToHit:
            // With a rotationDuration of 0.2, a frame of 0.02 adds 0.1, so the turn takes about
            // ten frames.
            timer += dt / rotationDuration;
            // The last step usually overshoots 1, and the clamp keeps the turn from going past the
            // target rotation.
            if (body) body->SetRotation(glm::slerp(startRotation, targetRotation, std::clamp(timer, 0.f, 1.f)));
            if (timer >= 1.f) {
                ZEMTDebug::Log("TurningToHit Finish");
                timer = 0.f;
                _grabState = hasHit ? GrabState::Hit : GrabState::Missed;
            }
            break;
        case GrabState::Hit:
            timer += dt / hookFlightDuration;
            if (timer >= 1.f) {
                timer = 0.f;
                ZEMTDebug::Log("Hit Finish");
                // The hook hears of the hit when its flight ends, not when the ray is cast, so its
                // reaction matches what the player sees.
                if (IGrabHook* hook = HookController()) hook->OnHit();
                _grabState = GrabState::Pulling;
            }
            // Runs on the last frame of the flight too, after the reset, so that call passes 0.
            if (IGrabHook* hook = HookController()) hook->FlyHook(grabHitPosition, timer);
            break;
        case GrabState::Missed:
            timer += dt / hookFlightDuration;
            if (timer >= 1.f) {
                timer = 0.f;
                ZEMTDebug::Log("Hit Missed Finished");
                if (IGrabHook* hook = HookController()) hook->OnMiss();
                // A miss has no pull, so the actor is handed back here and the Pulling and Pulled
                // phases are skipped.
                SetActorEnabled(true);
                _grabState = GrabState::Cooldown;
            }
            if (IGrabHook* hook = HookController()) hook->FlyHook(grabHitPosition, timer);
            break;
        case GrabState::Pulling: {
            timer += dt / pullingDuration;
            // The curve shapes progress along the line. The clamp stops content values outside
            // 0..1 from taking the player behind the start or beyond the target.
            const float a = std::clamp(pullingCurve.Evaluate(timer), 0.f, 1.f);
            // The position is the straight line from start to target plus a sine arc that is 0 at
            // both ends. Halfway through with no curve keys and an amplitude of 2.5, the player is
            // at the midpoint and 2.5 units above it. The arc follows the timer and not the curve,
            // so it peaks at half the time whatever the curve does.
            if (body)
                body->SetPosition(startPosition + (grabHitPosition - startPosition) * a +
                                  glm::vec3(0, 1, 0) * (pullingAmplitude * std::sin(timer * 3.1415927f)));
            // Ends the pull early once the player is within hitOffset of the target. Without a
            // body this stays false and the pull runs its full time.
            const bool near = body && glm::length(body->position() - grabHitPosition) < hitOffset;
            if (timer >= 1.f || near) {
                timer = 0.f;
                // Puts the player exactly on the target, since an early end or an overshooting
                // last frame would leave a small gap.
                if (body) body->SetPosition(grabHitPosition);
                if (IGrabHook* hook = HookController()) hook->OnPulled();
                _grabState = GrabState::Pulled;
            }
            break;
        }
        // A phase of its own, so the actor is switched on one update after the final position was
        // set.
        case GrabState::Pulled:
            SetActorEnabled(true);
            _grabState = GrabState::Cooldown;
            break;
        case GrabState::Cooldown:
            // Time is counted down in this phase and no other, so duration is the wait after the
            // grab, not its full length. With the default phase times a hit may take 0.2 + 0.5 + 3
            // seconds, and the duration comes on top.
            remainingTime -= dt;
            if (remainingTime <= 0.f) {
                ZEMTDebug::Log("Cooldown Finish");
                _grabState = GrabState::Ready;
            }
            break;
        case GrabState::Ready:
            if (IGrabHook* hook = HookController()) hook->Charge();
            // With isAlive false the service drops the effect in this same pass, and with the
            // state inactive the use input can start the next grab.
            isAlive = false;
            state = EffectState::Inactive;
            break;
    }
}

// The asset owns the one effect and copies its settings in at the first call, so values read into
// the asset later do not change a grab already made.
IGameEffect* CatGrabEffectSetup::GetEffect() {
    if (!instance) {
        instance = std::make_unique<CatGrabEffect>();
        instance->id = IdOf(identifierContainer);
        instance->hitLayers = hitLayers;
        instance->rayDistance = distance;
        instance->duration = effectDuration;
        instance->pullingDuration = pullingDuration;
        instance->hookFlightDuration = hookFlightDuration;
        instance->hitOffset = hitOffset;
        instance->pullingAmplitude = pullingAmplitude;
        instance->pullingCurve = pullingCurve;
    }
    return instance.get();
}

void CatGrabEffectSetup::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                                    const std::string& file) {
    GameEffect::ReadFields(fields, assets, file);
    Fields::Read(fields, "identifierContainer", identifierContainer, file);
    Fields::Read(fields, "icon", icon, file);
    Fields::Read(fields, "effectDuration", effectDuration, file);
    Fields::Read(fields, "pullingDuration", pullingDuration, file);
    Fields::Read(fields, "hookFlightDuration", hookFlightDuration, file);
    Fields::Read(fields, "pullingAmplitude", pullingAmplitude, file);
    Fields::Read(fields, "hitOffset", hitOffset, file);
    Fields::Read(fields, "hitLayers", hitLayers, file);
    Fields::Read(fields, "distance", distance, file);
    if (auto it = fields.find("pullingCurve"); it != fields.end() && !it->is_null()) {
        if (!it->is_array()) throw ContentError(file, "pullingCurve", "expected a list of [t, value] keys");
        for (const auto& key : *it) {
            if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
                throw ContentError(file, "pullingCurve", "expected a list of [t, value] keys");
            // Keys are added in file order without sorting, and Evaluate counts on ascending
            // times, so content must list them that way.
            pullingCurve.keys.emplace_back(key[0].get<float>(), key[1].get<float>());
        }
    }
    if (identifierContainer.empty()) throw ContentError(file, "identifierContainer", "an effect needs its identifier");
    // UpdateLocal divides by both times, so zero is refused here. Writing the test as not greater
    // than 0 also catches NaN, which a test for less than or equal to 0 would let pass.
    if (!(pullingDuration > 0.f) || !(hookFlightDuration > 0.f))
        throw ContentError(file, "pullingDuration", "the pull and the hook flight must last longer than 0");
}

// ---- The full-screen tint -----------------------------------------------------------

void UIEffects::TurnOnEffect(EffectType effectType) {
    engine::Color colour;
    // The colour is chosen before the image is touched, so an unknown type throws and leaves the
    // screen as it was.
    if (effectType == EffectType::Fire) colour = lavaColor;
    else if (effectType == EffectType::Water) colour = waterColor;
    else throw std::invalid_argument("effectType");
    if (engine::Image* image = effectImage.Get()) {
        // Coloured before it is enabled, so the image does not come on with the tint of the
        // previous effect.
        image->color = colour;
        image->SetEnabled(true);
    }
}

void UIEffects::TurnOffEffect() {
    // The image is just switched off and keeps its colour; the next TurnOnEffect sets a new one.
    if (engine::Image* image = effectImage.Get()) image->SetEnabled(false);
}

}  // namespace Gameplay
