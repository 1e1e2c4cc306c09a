/*
 * Loads skins from JSON assets, tracks which are unlocked and new, and puts their look onto
 * materials or texture pixels. The derived kinds' ReadFields run the base one first, and bad
 * content ends the load with a ContentError naming file and field. Unlocking goes through the
 * current saver, keyed by ID, then analytics, the new-skin counter and the queue of unlocked
 * skins. Texture and colour skins fetch the applicator's material and write properties to it,
 * while SkinUtils paints pixel blocks and can share one cached pixel buffer between calls.
 */
#include "DunroFramework/skin-model/Skin.h"

#include <nlohmann/json.hpp>

#include "DunroFramework/skin-model/SkinApplicator.h"
#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/ScriptableVariable-inl.h"
#include "MorvaneFramework/variables/Variables.h"
#include "commands/bus/EntityManagerCommand.h"
#include "commands/records/AnalyticsCommands.h"
#include "core/base/ZEMTDebug.h"
#include "core/helpers/StringExtensions.h"
#include "engine/app/Localization.h"
#include "engine/render-state/Material.h"
#include "engine/render-state/Texture2D.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Graphic.h"

template class MorvaneFramework::ScriptableVariable<std::deque<DunroFramework::Modules::DunroSkin::Skin*>>;

using DunroFramework::Modules::DunroSkin::Skin;

void SkinQueueVariable::Enqueue(Skin* skin) {
    // Value() runs before _value is touched, here and in the other queue methods; keep that order.
    Value();
    _value.push_back(skin);
    OnValueChanged.Invoke();
}

Skin* SkinQueueVariable::Dequeue() {
    // An empty queue gives null and raises no event; otherwise the oldest skin leaves first, and
    // listeners see the queue already shortened.
    if (Value().empty()) return nullptr;
    Skin* first = _value.front();
    _value.pop_front();
    OnValueChanged.Invoke();
    return first;
}

void SkinQueueVariable::Clear() {
    Value();
    if (_value.empty()) return;
    _value.clear();
    OnValueChanged.Invoke();
}

std::size_t SkinQueueVariable::Count() { return Value().size(); }

namespace DunroFramework::Modules::DunroSkin {

using MorvaneFramework::ScriptableAssets;
using ZEMTFramework::Core::ZEMTDebug;
using ZEMTFramework::Engine::ContentError;
namespace Fields = MorvaneFramework::AssetFields;

namespace {

// An absent or null field keeps the fallback. Callers pass the member's current value, so its
// default survives; anything but exactly three numbers throws.
glm::vec3 ReadVec3(const nlohmann::json& fields, const char* name, glm::vec3 fallback, const std::string& file) {
    auto it = fields.find(name);
    if (it == fields.end() || it->is_null()) return fallback;
    if (!it->is_array() || it->size() != 3) throw ContentError(file, name, "expected [x, y, z]");
    glm::vec3 v;
    for (int i = 0; i < 3; ++i) {
        if (!(*it)[i].is_number()) throw ContentError(file, name, "expected [x, y, z]");
        v[i] = (*it)[i].get<float>();
    }
    return v;
}

}  // namespace

engine::Color ReadColor(const nlohmann::json& fields, const char* name, engine::Color fallback,
                        const std::string& file);

engine::Color ReadColor(const nlohmann::json& fields, const char* name, engine::Color fallback,
                        const std::string& file) {
    auto it = fields.find(name);
    if (it == fields.end() || it->is_null()) return fallback;
    if (!it->is_array() || (it->size() != 3 && it->size() != 4))
        throw ContentError(file, name, "expected [r, g, b] or [r, g, b, a]");
    // Alpha starts at 1, so [0.2, 0.4, 0.6] is opaque, while a fourth number replaces it.
    float c[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < it->size(); ++i) {
        if (!(*it)[i].is_number()) throw ContentError(file, name, "expected numbers");
        c[i] = (*it)[i].get<float>();
    }
    return engine::Color{c[0], c[1], c[2], c[3]};
}

bool Skin::Unlocked() const {
    MorvaneFramework::Saver* saver = MorvaneFramework::CurrentSaver();
    bool stored = false;
    // Without a saver, or with nothing stored under the ID, the skin counts as locked.
    if (!saver || !saver->TryGetBool(ID, stored)) return false;
    ZEMTDebug::Log("ID: " + ID);
    ZEMTDebug::Log("Unlocked skin: " + name());
    return stored;
}

std::string Skin::UnlockEventName() const {
    // Built from the asset's name, so renaming a skin asset can change the event that analytics
    // receives.
    return std::string("SKIN_UNLOCK_") + ToString(type) + ":" + Helpers::StringExtensions::ToEventName(name());
}

// The saver is told first and the queue last: Enqueue raises its event at once, and a listener
// then finds the skin already stored as unlocked and marked new. A missing saver, entity manager
// or queue skips only its own step.
void Skin::Unlock() {
    if (MorvaneFramework::Saver* saver = MorvaneFramework::CurrentSaver()) saver->SetBool(ID, true);
    if (ZEMTFramework::Core::EntityManager::IsAlive())
        ZEMTFramework::Core::EntityManager::Command(Commands::AnalyticsEventCommand{.EventName = UnlockEventName()}, 0);
    SetIsNew(true);
    ZEMTDebug::Log("Разблокировали скин " + name());
    if (unlockedQueue) unlockedQueue->Enqueue(this);
}

void Skin::SetIsNew(bool value) {
    // Only a real change moves the counter: from 2, setting true twice on a skin that was not new
    // gives 3, not 4.
    if (value == isNew) return;
    isNew = value;
    if (newCount) newCount->SetValue(newCount->Value() + (value ? 1 : -1));
}

std::string Skin::localizedUnlockDescription() const {
    return engine::LocalizationManager::GetTranslation(unlockDescription);
}

void Skin::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) {
    Fields::Read(fields, "ID", ID, file);
    std::string text;
    Fields::Read(fields, "icon", text, file);
    if (!text.empty()) icon = engine::Sprite::Get(text);
    // Emptied between fields, or an absent type would be parsed from the icon's text.
    text.clear();
    Fields::Read(fields, "type", text, file);
    if (!text.empty() && !TryParseSkinType(text, type))
        throw ContentError(file, "type", "unknown skin type \"" + text + "\"");
    text.clear();
    Fields::Read(fields, "rarity", text, file);
    if (!text.empty()) {
        const std::optional<Rarity> parsed = RarityFromName(text);
        if (!parsed) throw ContentError(file, "rarity", "unknown rarity \"" + text + "\"");
        rarity = *parsed;
    }
    Fields::Ref(fields, "newCount", newCount, assets, file);
    // Goes straight into the field, not through SetIsNew, so loading leaves newCount alone.
    Fields::Read(fields, "isNew", isNew, file);
    Fields::Read(fields, "notBuyable", notBuyable, file);
    Fields::Ref(fields, "unlockedQueue", unlockedQueue, assets, file);
    Fields::Read(fields, "unlockDescription", unlockDescription, file);
    Fields::Read(fields, "UnlockPrice", UnlockPrice, file);
    // ID is the key Unlocked and Unlock use in the saver, so two skins with one ID would share
    // their unlock.
    if (ID.empty()) throw ContentError(file, "ID", "a skin needs its ID");
    if (!newCount) throw ContentError(file, "newCount", "required");
    if (!unlockedQueue) throw ContentError(file, "unlockedQueue", "required");
}

void MeshSkin::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) {
    Skin::ReadFields(fields, assets, file);
    if (auto it = fields.find("skinTemplate"); it != fields.end() && !it->is_null()) {
        if (!it->is_object()) throw ContentError(file, "skinTemplate", "expected an object (the model)");
        try {
            skinTemplate = engine::BuildTemplate(*it, file + ": field \"skinTemplate\"");
        } catch (const ContentError&) {
            // Content errors pass unchanged; other exceptions are turned into one below, so a bad
            // model is reported against this file and field.
            throw;
        } catch (const std::exception& e) {
            throw ContentError(file, "skinTemplate", e.what());
        }
    }
    scale = ReadVec3(fields, "scale", scale, file);
    offset = ReadVec3(fields, "offset", offset, file);
    rotation = ReadVec3(fields, "rotation", rotation, file);
}

void TextureSkin::ApplySkin(SkinApplicator& applicator) {
    if (engine::Material* material = applicator.Material()) ApplySkin(*material);
}

void TextureSkin::Write(engine::Material& material, const char* textureId, const char* rangeId,
                        const char* fuzzinessId) {
    material.SetTexture(textureId, texture);
    material.SetFloat(rangeId, colorReplaceRange);
    material.SetFloat(fuzzinessId, colorReplaceFuzziness);
}

void TextureSkin::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) {
    Skin::ReadFields(fields, assets, file);
    Fields::Read(fields, "colorReplaceRange", colorReplaceRange, file);
    Fields::Read(fields, "colorReplaceFuzziness", colorReplaceFuzziness, file);
    // {"width": w, "height": h, "fill": [r, g, b, a]}: a texture made at load.
    if (auto it = fields.find("texture"); it != fields.end() && !it->is_null()) {
        if (!it->is_object()) throw ContentError(file, "texture", "expected {\"width\", \"height\", \"fill\"}");
        int width = 1, height = 1;
        Fields::Read(*it, "width", width, file);
        Fields::Read(*it, "height", height, file);
        // Checked before the pixel vector is built, as its length is width times height: 16384 by
        // 16384 is already 268,435,456 colours.
        if (width < 1 || height < 1 || width > engine::Texture2D::kMaxSize || height > engine::Texture2D::kMaxSize)
            throw ContentError(file, "texture", "width and height must be 1 to 16384");
        engine::Color fill = ReadColor(*it, "fill", engine::Color::white(), file);
        texture = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
        texture->SetPixels(std::vector<engine::Color>(static_cast<std::size_t>(width) * height, fill));
        texture->Apply();
    }
}

void FaceSkin::ApplySkin(engine::Material& material) {
    // Face, body and legs differ only in the ids they hand to the shared Write.
    Write(material, MATERIAL_TEXTURE_ID_FACE, MATERIAL_COLOR_REPLACE_ID_FACE, MATERIAL_COLOR_FUZZINESS_ID_FACE);
}
void BodySkin::ApplySkin(engine::Material& material) {
    Write(material, MATERIAL_TEXTURE_ID_BODY, MATERIAL_COLOR_REPLACE_ID_BODY, MATERIAL_COLOR_FUZZINESS_ID_BODY);
}
void LegsSkin::ApplySkin(engine::Material& material) {
    Write(material, MATERIAL_TEXTURE_ID_LEGS, MATERIAL_COLOR_REPLACE_ID_LEGS, MATERIAL_COLOR_FUZZINESS_ID_LEGS);
}

void ColorSkin::ApplySkin(SkinApplicator& applicator) {
    if (engine::Material* material = applicator.Material()) ApplySkin(*material);
}

void ColorSkin::ApplySkin(engine::Material& material) { material.SetColor(MATERIAL_COLOR_ID, color); }

void ColorSkin::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) {
    Skin::ReadFields(fields, assets, file);
    color = ReadColor(fields, "color", color, file);
}

namespace {
// One buffer for the whole program, with no record of which texture it came from. Call ResetCache
// before painting a different texture with the cache on, or the previous one's pixels become the
// base.
std::vector<SkinUtils::Color32>& Cache() {
    static std::vector<SkinUtils::Color32> cache;
    return cache;
}
bool& CachePresent() {
    static bool present = false;
    return present;
}
engine::Color ToColor(const SkinUtils::Color32& c) {
    return engine::Color{c[0] / 255.f, c[1] / 255.f, c[2] / 255.f, c[3] / 255.f};
}
SkinUtils::Color32 ToColor32(const engine::Color& c) {
    auto channel = [](float v) {
        // Clamped first, because converting an out-of-range float to a byte is undefined. 0.5
        // gives 127.5 + 0.5 = 128.
        v = v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): v is clamped to 0..1 above, so adding a half rounds.
        return static_cast<std::uint8_t>(v * 255.f + 0.5f);
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}
}  // namespace

void SkinUtils::ResetCache() {
    Cache().clear();
    CachePresent() = false;
}

// Copies a source block into the rectangle that runs from start up to, but not including, end. The
// source needs (endX - startX) * (endY - startY) pixels and the rectangle has to lie inside the
// target, since no index is checked here.
void SkinUtils::Paint(engine::Texture2D& target, Color32 skinColor, const std::vector<Color32>& source, int startX,
                      int startY, int endX, int endY, bool cached, bool storeCache) {
    std::vector<Color32> working;
    if (cached && CachePresent()) {
        // The stored pixels replace the target's current ones as the base, so they must match the
        // target's size.
        working = Cache();
    } else {
        working.reserve(target.GetPixels().size());
        for (const engine::Color& c : target.GetPixels()) working.push_back(ToColor32(c));
    }
    const int width = target.width();
    const int blockWidth = endX - startX;
    for (int x = startX; x < endX; ++x)
        for (int y = startY; y < endY; ++y) {
            // Both buffers run row by row. With startX 10, startY 20, endX 14 and a target 64
            // wide, x 11 and y 21 read source 1 + 1 * 4 = 5 and write 11 + 21 * 64 = 1355.
            const int from = (x - startX) + (y - startY) * blockWidth, to = x + y * width;
            const Color32& pixel = source[static_cast<std::size_t>(from)];
            // Only alpha 0 takes the skin colour; a half-transparent pixel, say alpha 128, is
            // copied as it is, without blending.
            working[static_cast<std::size_t>(to)] = pixel[3] != 0 ? pixel : skinColor;
        }
    std::vector<engine::Color> pixels;
    pixels.reserve(working.size());
    for (const Color32& c : working) pixels.push_back(ToColor(c));
    target.SetPixels(pixels);
    target.Apply();
    if (cached && storeCache) {
        // Moved only now, after working has been turned into the target's pixels, because a move
        // leaves its contents unspecified.
        Cache() = std::move(working);
        CachePresent() = true;
    }
}

void SkinUtils::SetTexture(engine::Texture2D& targetTexture, Color32 skinColor,
                           const std::vector<Color32>& sourcePixels, int startX, int startY, int endX, int endY,
                           bool cached) {
    Paint(targetTexture, skinColor, sourcePixels, startX, startY, endX, endY, cached, true);
}

void SkinUtils::SetFaceTexture(engine::Texture2D& targetTexture, Color32 skinColor,
                               const std::vector<Color32>& sourcePixels, int startX, int startY, int endX, int endY,
                               bool cached) {
    // Leaves the cache alone: after one cached SetTexture, two cached face paints both start from
    // that result, and the second shows no trace of the first.
    Paint(targetTexture, skinColor, sourcePixels, startX, startY, endX, endY, cached, false);
}

void SkinUnlocker::Unlock() {
    if (skin) skin->Unlock();
}

}  // namespace DunroFramework::Modules::DunroSkin

namespace DunroFramework::Core {

void UnlockSkinScriptableAction::Invoke() {
    if (skin) skin->Unlock();
}

void UnlockSkinScriptableAction::ReadFields(const nlohmann::json& fields,
                                            const MorvaneFramework::ScriptableAssets& assets, const std::string& file) {
    // No check follows, so an action without a skin loads and its Invoke does nothing.
    MorvaneFramework::AssetFields::Ref(fields, "skin", skin, assets, file);
}

}  // namespace DunroFramework::Core
