/*
 * Dresses figures in skins: mesh skins become models hung on anchors, while texture and colour
 * skins are painted onto materials. The player's figure, bots, the configurator's preview and the
 * shop stands share the same attach and take-off helpers, which work on two maps keyed by skin
 * type, one of anchors and one of worn models. The player's figure follows the applicator from
 * Awake on, and a stand follows the unlock channel from Init on; both drop their subscription in
 * OnDestroy. A bot needs its own material before texture or colour skins have any effect on it.
 */
#include "DunroFramework/skins/SkinHandlers.h"

#include <algorithm>

#include "DunroFramework/cases/AppSettings.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/shop/Currency.h"
#include "MorvaneFramework/variables/ScriptableVariable-inl.h"
#include "core/base/Random.h"
#include "engine/animation/Animator.h"
#include "engine/app/Localization.h"
#include "engine/base/Euler.h"
#include "engine/render-state/Material.h"
#include "engine/render-state/Rendering.h"
#include "engine/render-state/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "gameplay/course/TransformVariable.h"

// Emits the variable's members for ShopStand pointers in this translation unit, using the template
// definitions from the -inl header.
template class MorvaneFramework::ScriptableVariable<DunroFramework::Modules::DunroSkin::ShopStand*>;

namespace DunroFramework::Modules::DunroSkin {

// Returns null and changes nothing when the slot has no live anchor or the skin has no template.
// The map entry is overwritten without destroying the model it held, so a caller that dresses a
// slot again must take the old model off first.
engine::GameObject* AttachMeshSkin(const AnchorMap& anchors, AttachmentMap& attached, SkinType type,
                                   const MeshSkin& skin, bool startPet) {
    auto anchorIt = anchors.find(type);
    engine::Transform* anchor = anchorIt == anchors.end() ? nullptr : anchorIt->second.Get();
    if (!anchor || !skin.skinTemplate) return nullptr;
    engine::GameObject* model =
        engine::Instantiate(*skin.skinTemplate, anchor->position(), glm::quat(1.f, 0.f, 0.f, 0.f), nullptr);
    engine::Transform* t = model->transform();
    t->SetParent(anchor, true);
    t->SetLocalRotation(engine::EulerToQuat(skin.rotation));
    t->SetLocalScale(skin.scale);
    // The offset is added to the local position that parenting left, whereas the rotation and
    // scale above replace whatever the template had. This line therefore has to come after
    // SetParent.
    t->SetLocalPosition(t->localPosition() + skin.offset);
    attached[type] = model;
    if (startPet && type == SkinType::PET)
        if (Pet* pet = model->GetComponent<Pet>()) pet->StartFly();
    return model;
}

// The entry is kept with a null handle instead of being erased. That lets the TakeOffAllSkins
// methods call this while looping over the same map, since no iterator is invalidated, and a slot
// that is already empty passes through harmlessly.
void TakeOffSlot(AttachmentMap& attached, SkinType type) {
    auto it = attached.find(type);
    if (it == attached.end()) return;
    if (engine::GameObject* model = it->second.Get()) engine::Object::Destroy(model);
    it->second = nullptr;
}

// Worn models are remapped along with the anchors, so that a clone's slots refer to the clone's
// models and not to those of its source.
void RemapAnchors(AnchorMap& anchors, AttachmentMap& attached, const engine::CloneMap& map) {
    for (auto& [type, anchor] : anchors) anchor = map.Map(anchor.Get());
    for (auto& [type, model] : attached) model = map.Map(model.Get());
}

// ---- the player's figure ----------------------------------------------------

void PlayerSkinHandler::RemapReferences(const engine::CloneMap& map) {
    for (auto& r : meshRenderer) r = map.Map(r.Get());
    for (auto& [type, places] : paintedPartsMap)
        for (auto& place : places) place = map.Map(place.Get());
    RemapAnchors(targetTransformMap, instancedSkinsMap, map);
}

void PlayerSkinHandler::Awake() {
    if (!skinApplicator) return;
    // The applicator is shared by every scene; the figure may go first.
    engine::Handle<PlayerSkinHandler> self = this;
    subscription = skinApplicator->OnSkinChanged.Subscribe([self](SkinType type, Skin* skin) {
        if (PlayerSkinHandler* h = self.Get()) h->OnSkinChanged(type, skin);
    });
    subscribed = true;
    // Load comes after the subscription, so a change raised while loading already reaches this
    // figure.
    if (loadApplicator) skinApplicator->Load();
    // The renderers receive the applicator's own material and not a copy, so whatever is painted
    // on it shows on each of them.
    for (auto& handle : meshRenderer)
        if (engine::Renderer* r = handle.Get()) r->SetSharedMaterial(skinApplicator->Material());
    // What was worn before this figure existed.
    for (const auto& [type, skin] : skinApplicator->skinsMap)
        if (skin) PaintParts(type, skin);
}

void PlayerSkinHandler::OnDestroy() {
    // The flag covers a figure whose Awake returned early without an applicator and so never
    // subscribed.
    if (subscribed && skinApplicator) skinApplicator->OnSkinChanged.Unsubscribe(subscription);
    subscribed = false;
}

// A mesh skin replaces the model in its slot, and a null skin takes the model off. A texture or
// colour skin only paints, leaving a model in that slot alone. Null paints nothing, so the parts
// keep their last colour.
void PlayerSkinHandler::OnSkinChanged(SkinType skinType, Skin* skin) {
    PaintParts(skinType, skin);
    if (auto* mesh = dynamic_cast<MeshSkin*>(skin)) {
        ApplyMeshSkin(skinType, *mesh);
    } else if (!skin && instancedSkinsMap.count(skinType)) {
        TakeOffSkin(skinType);
    }
}

void PlayerSkinHandler::ApplyMeshSkin(SkinType skinType, const MeshSkin& skin) {
    TakeOffSlot(instancedSkinsMap, skinType);
    AttachMeshSkin(targetTransformMap, instancedSkinsMap, skinType, skin, true);
}

void PlayerSkinHandler::TakeOffSkin(SkinType skinType) { TakeOffSlot(instancedSkinsMap, skinType); }

// Finds one flat colour for the skin and gives it to the models placed directly under the slot's
// places; deeper descendants are not visited. Mesh skins yield no colour and return before
// anything is painted.
void PlayerSkinHandler::PaintParts(SkinType skinType, const Skin* skin) {
    auto places = paintedPartsMap.find(skinType);
    if (places == paintedPartsMap.end() || !skin) return;
    engine::Color color;
    if (const auto* colored = dynamic_cast<const ColorSkin*>(skin)) {
        color = colored->color;
    } else if (const auto* textured = dynamic_cast<const TextureSkin*>(skin);
               textured && textured->texture && textured->texture->width() > 0 && textured->texture->height() > 0) {
        // A single pixel stands for the whole texture. The size test above keeps this read from
        // reaching into an empty one.
        color = textured->texture->GetPixel(0, 0);
    } else {
        return;
    }
    // The place's own models (every character's, shown or not); a worn
    // model hanging there keeps its colours.
    for (const auto& place : places->second) {
        engine::Transform* t = place.Get();
        if (!t) continue;
        for (engine::Transform* child : t->children()) {
            // Each slot's model is compared, not just the one for skinType, because a model worn
            // for another type may hang under the same place.
            const bool worn = std::any_of(instancedSkinsMap.begin(), instancedSkinsMap.end(),
                                          [&](const auto& e) { return e.second.Get() == child->gameObject(); });
            if (worn) continue;
            if (auto* r = child->gameObject()->GetComponent<engine::Renderer>())
                if (engine::Material* m = r->material()) m->SetColor("_Color", color);
        }
    }
}

// ---- bots and previews -------------------------------------------------------

void BotSkinHandler::RemapReferences(const engine::CloneMap& map) {
    meshRenderer = map.Map(meshRenderer.Get());
    for (auto& r : meshRendererList) r = map.Map(r.Get());
    RemapAnchors(targetTransformMap, instancedSkinsMap, map);
}

// emplace adds only the missing entries, so chances already set and models already worn survive. A
// chance of 0 means the slot is never left empty by the draw, and the null model entry makes the
// slot known to SetSkin.
void BotSkinHandler::FillMaps() {
    for (const auto& [type, anchor] : targetTransformMap) {
        emptySkinChanceMap.emplace(type, 0);
        instancedSkinsMap.emplace(type, nullptr);
    }
}

// Each call starts from a fresh material, so earlier painting does not carry over, and painting
// one bot leaves the others as they are. Until this has run, SetSkin ignores texture and colour
// skins, because it tests for the material.
void BotSkinHandler::NewMaterial(bool includeMain) {
    _material = std::make_shared<engine::Material>(name() + " (Bot)", shader);
    _material->EnableKeyword("INSTANCING_ON");
    if (includeMain)
        if (engine::Renderer* r = meshRenderer.Get()) r->SetSharedMaterial(_material.get());
    for (auto& handle : meshRendererList)
        if (engine::Renderer* r = handle.Get()) r->SetSharedMaterial(_material.get());
}

void BotSkinHandler::Awake() {
    NewMaterial(true);
    if (createRandomSkinOnCreate) CreateRandomSkin();
}

int BotSkinHandler::DrawEmptySlot() {
    // A supplied draw function takes the place of the built-in generator, which makes the outcome
    // controllable from outside.
    if (emptySlotDraw) return emptySlotDraw();
    // Static, so it is seeded once and shared by the bots that use it. Both ends of the range
    // count, giving 101 possible values from 0 to 100.
    static std::mt19937 generator(std::random_device{}());
    return std::uniform_int_distribution<int>(0, 100)(generator);
}

void BotSkinHandler::CreateRandomSkin() {
    // The main renderer keeps the material it was given when created.
    NewMaterial(false);
    // These four types are set whether or not they have an anchor, and they have no chance of
    // staying empty. Without a catalogue each gets null, which at most takes a model off.
    for (SkinType type : {SkinType::BODY, SkinType::LEGS, SkinType::FACE, SkinType::COLOR})
        SetSkin(type, skinsData ? skinsData->GetRandomSkin(type) : nullptr);
    for (const auto& [type, anchor] : targetTransformMap) {
        auto chance = emptySkinChanceMap.find(type);
        const int c = chance == emptySkinChanceMap.end() ? 0 : chance->second;
        // With a chance of 30, draws from 0 to 30 skip the slot, which is 31 of 101 values, and
        // with 100 it is always skipped. The test for at least 1 is needed because a chance of 0
        // would otherwise still skip on a draw of 0.
        if (c >= 1 && DrawEmptySlot() <= c) continue;
        SetSkin(type, skinsData ? skinsData->GetRandomSkin(type) : nullptr);
    }
}

// The skin's class decides what happens, not skinType, which only selects the slot for a model.
// Texture and colour skins go to the bot's material whatever type is passed.
void BotSkinHandler::SetSkin(SkinType skinType, Skin* skin) {
    if (auto* mesh = dynamic_cast<MeshSkin*>(skin)) {
        TakeOffSlot(instancedSkinsMap, skinType);
        AttachMeshSkin(targetTransformMap, instancedSkinsMap, skinType, *mesh, true);
    } else if (auto* texture = dynamic_cast<TextureSkin*>(skin)) {
        if (_material) texture->ApplySkin(*_material);
    } else if (auto* color = dynamic_cast<ColorSkin*>(skin)) {
        if (_material) color->ApplySkin(*_material);
    } else if (!skin && instancedSkinsMap.count(skinType)) {
        TakeOffSlot(instancedSkinsMap, skinType);
    }
}

void BotSkinHandler::TakeOffAllSkins() {
    for (auto& [type, model] : instancedSkinsMap) TakeOffSlot(instancedSkinsMap, type);
}

void BotSkinHandler::ApplyTexture() {
    // The main renderer is included here, so it and the listed renderers share the new material
    // before the debug skin is painted on it.
    NewMaterial(true);
    SetSkin(SkinType::FACE, debugSkin);
}

// ---- the configurator's preview ---------------------------------------------

void DebugMeshSkinHandler::ApplySkin(SkinType skinType, Skin* skin) {
    // A skin that is not a mesh leaves the current model in place. For a mesh, the other slots are
    // emptied too, so only the skin being set up is visible, and a pet is attached without
    // starting its flight.
    auto* mesh = dynamic_cast<MeshSkin*>(skin);
    if (!mesh) return;
    TakeOffAllSkins();
    AttachMeshSkin(targetTransformMap, instancedSkinsMap, skinType, *mesh, false);
}

void DebugMeshSkinHandler::TakeOffAllSkins() {
    for (auto& [type, model] : instancedSkinsMap) TakeOffSlot(instancedSkinsMap, type);
}

// Null covers both a slot that was never filled and one whose model was taken off. Using find
// keeps the look-up from adding an entry.
engine::Transform* DebugMeshSkinHandler::GetSkinTransform(SkinType skinType) const {
    auto it = instancedSkinsMap.find(skinType);
    engine::GameObject* model = it == instancedSkinsMap.end() ? nullptr : it->second.Get();
    return model ? model->transform() : nullptr;
}

// ---- course stands ------------------------------------------------------------

void ShopStand::RemapReferences(const engine::CloneMap& map) {
    RemapAnchors(targetTransformMap, instancedSkinsMap, map);
    currencyIcon = map.Map(currencyIcon.Get());
    currencyMesh = map.Map(currencyMesh.Get());
    rarityLocalize = map.Map(rarityLocalize.Get());
    typeLocalize = map.Map(typeLocalize.Get());
    worldCanvas = map.Map(worldCanvas.Get());
}

void ShopStand::Init() {
    ShowCurrencyIcon();
    GenerateRandomSkin();
    // GenerateRandomSkin may have destroyed this stand, so it must still be alive to subscribe.
    // The flag keeps a second Init from adding a second listener.
    if (onSkinUnlocked && !subscribed && engine::Object::IsAlive(this)) {
        // The channel is shared by every stand and outlives them.
        engine::Handle<ShopStand> self = this;
        subscription = onSkinUnlocked->AddListener([self] {
            if (ShopStand* s = self.Get()) s->OnSkinUnlockedByStand();
        });
        subscribed = true;
    }
}

void ShopStand::ShowCurrencyIcon() {
    if (engine::Image* image = currencyIcon.Get(); image && currency)
        image->SetSprite(engine::Sprite::Get(currency->icon));
}

// Draws a type first and then a locked skin of that type, without trying another type. With HAIR
// and PET listed, a stand that draws PET when each pet is owned is removed even if some hair is
// still locked. The returns after Destroy matter, since the code below needs a chosen skin.
void ShopStand::GenerateRandomSkin() {
    if (skinTypes.empty() || !skinsData) {
        engine::Object::Destroy(gameObject());
        return;
    }
    const SkinType type =
        skinTypes[static_cast<std::size_t>(ZEMTFramework::Core::Random::Range(0, static_cast<int>(skinTypes.size())))];
    std::vector<Skin*> candidates;
    for (Skin* s : skinsData->SkinsOf(type))
        if (s && !s->Unlocked()) candidates.push_back(s);
    if (candidates.empty()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    skin = candidates[static_cast<std::size_t>(
        ZEMTFramework::Core::Random::Range(0, static_cast<int>(candidates.size())))];
    // The skin's own price, the one the skins screen asks: a skin costs the same wherever it is offered.
    price = skin->UnlockPrice;
    if (engine::TextLabel* label = currencyMesh.Get()) label->SetText(std::to_string(price));
    if (engine::TextLabel* label = typeLocalize.Get())
        label->SetText(engine::LocalizationManager::GetTranslation(ToString(skin->type)));
    if (engine::TextLabel* label = rarityLocalize.Get())
        label->SetText(engine::LocalizationManager::GetTranslation(ToString(skin->rarity)));
    // Only a mesh skin puts a model on the stand; a texture or colour skin is presented by its
    // labels alone.
    if (auto* mesh = dynamic_cast<MeshSkin*>(skin.get()))
        AttachMeshSkin(targetTransformMap, instancedSkinsMap, skin->type, *mesh, true);
}

// The notice does not say which skin was unlocked, so each listening stand checks its own. Two
// stands offering the same skin therefore both disappear, while stands with a skin still locked
// stay.
void ShopStand::OnSkinUnlockedByStand() {
    if (!skin || !skin->Unlocked()) return;
    // The canvas is destroyed separately, so it goes even if it does not hang under the stand.
    if (engine::GameObject* canvas = worldCanvas.Get()) engine::Object::Destroy(canvas);
    engine::Object::Destroy(gameObject());
}

void ShopStand::OnDestroy() {
    if (subscribed && onSkinUnlocked) onSkinUnlocked->RemoveListener(subscription);
    subscribed = false;
    // Clears the shared variable only while it still names this stand, so removing one stand does
    // not cancel another that the player is standing at.
    if (currentStand && currentStand->Value() == this) currentStand->SetValue(nullptr);
}

void ShopStand::OnTriggerEnter(engine::Component& other) {
    // The tag test keeps anything but the player, such as a passing bot, from making this the
    // current stand.
    if (currentStand && other.gameObject()->CompareTag(playerTag)) currentStand->SetValue(this);
}

void ShopStand::OnTriggerExit(engine::Component& other) {
    if (currentStand && other.gameObject()->CompareTag(playerTag)) currentStand->SetValue(nullptr);
}

// ---- the received-skin preview -------------------------------------------------

void RandomDunroSkinPreview::RemapReferences(const engine::CloneMap& map) {
    animator = map.Map(animator.Get());
    botSkinHandler = map.Map(botSkinHandler.Get());
}

void RandomDunroSkinPreview::SetRuntimeAnimatorController(
    std::shared_ptr<const engine::AnimatorController> controller) {
    if (engine::Animator* a = animator.Get()) a->SetController(std::move(controller));
}

void RandomDunroSkinPreview::SetSkin(Skin* skin) {
    BotSkinHandler* handler = botSkinHandler.Get();
    if (!handler || !skin) return;
    // Successive skins can belong to different slots, so emptying just the new skin's slot would
    // leave the previous model showing. A null skin returns earlier and keeps the present one.
    handler->TakeOffAllSkins();
    handler->SetSkin(skin->type, skin);
}

}  // namespace DunroFramework::Modules::DunroSkin

namespace DunroFramework::Modules::DunroCharacter {

void Player::Awake() {
    // Publishes the top of the hierarchy instead of this object's own transform, so readers get
    // the whole figure's transform even when this component sits on a child.
    if (playerTransform) playerTransform->SetValue(transform()->root());
}

}  // namespace DunroFramework::Modules::DunroCharacter
