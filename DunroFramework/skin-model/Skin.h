#pragma once
// A skin: an authored cosmetic that dresses one slot of a figure. Its only
// persistent state is its unlock flag, a bool in the key-value save under its
// ID; the new mark lives in memory. Every unlock, whatever its source, goes
// through Skin::Unlock.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "DunroFramework/skin-model/SkinTypes.h"
#include "MorvaneFramework/channels/ScriptableActions.h"
#include "MorvaneFramework/variables/ScriptableVariable.h"
#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"

namespace DunroFramework::Modules::DunroSkin {
class Skin;
class SkinApplicator;
}  // namespace DunroFramework::Modules::DunroSkin

// The unlocked skins waiting to be presented. Never saved: every load starts
// it empty.
class SkinQueueVariable
    : public MorvaneFramework::ScriptableVariable<std::deque<DunroFramework::Modules::DunroSkin::Skin*>> {
public:
    void SaveValue() override {}
    bool TryLoadFromSaveSystem(std::deque<DunroFramework::Modules::DunroSkin::Skin*>& value) override {
        value.clear();
        return true;
    }
    void Enqueue(DunroFramework::Modules::DunroSkin::Skin* skin);
    // The first skin, taken out; null when empty.
    DunroFramework::Modules::DunroSkin::Skin* Dequeue();
    void Clear();
    std::size_t Count();
};

namespace DunroFramework::Modules::DunroSkin {

class Skin : public MorvaneFramework::ScriptableObject {
public:
    std::string ID;
    std::shared_ptr<engine::Sprite> icon;
    SkinType type = SkinType::FACE;
    Rarity rarity = Rarity::COMMON;
    MorvaneFramework::IntVariable* newCount = nullptr;
    bool isNew = false;
    bool notBuyable = false;
    SkinQueueVariable* unlockedQueue = nullptr;
    std::string unlockDescription;
    std::int32_t UnlockPrice = 0;

    // The stored flag under ID (absent: locked, nothing logged).
    virtual bool Unlocked() const;
    virtual void ApplySkin(SkinApplicator& applicator) = 0;

    // Flag in the save (memory), "SKIN_UNLOCK_<TYPE>:<NAME>" to world 0, new
    // mark, log line, queue. It does not ask whether the skin was unlocked.
    void Unlock();
    // Keeps newCount in step: it moves only when the mark really changes.
    void SetIsNew(bool value);
    std::string localizedUnlockDescription() const;
    // "SKIN_UNLOCK_HEAD:COOL_HAT" for a HEAD skin named Cool Hat.
    std::string UnlockEventName() const;

    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

// A model attached at the figure's anchor of its type; the handlers attach
// it when the applicator announces it.
class MeshSkin : public Skin {
public:
    // The model to attach (owned by the skin: built from its content).
    std::shared_ptr<engine::GameObject> skinTemplate;
    glm::vec3 scale{1.f};
    glm::vec3 offset{0.f};
    glm::vec3 rotation{0.f};

    void ApplySkin(SkinApplicator&) override {}
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

class BackSkin : public MeshSkin {};
class FrontSkin : public MeshSkin {};
class GlassesSkin : public MeshSkin {};
class HairSkin : public MeshSkin {};
class HeadSkin : public MeshSkin {};
class NeckSkin : public MeshSkin {};
class PetSkin : public MeshSkin {};
class RightHandSkin : public MeshSkin {};

// A texture and two numbers written into the character material.
class TextureSkin : public Skin {
public:
    static constexpr const char* MATERIAL_TEXTURE_ID_FACE = "_FaceTexture";
    static constexpr const char* MATERIAL_COLOR_REPLACE_ID_FACE = "_FaceReplaceRange";
    static constexpr const char* MATERIAL_COLOR_FUZZINESS_ID_FACE = "_FaceReplaceFuzziness";
    static constexpr const char* MATERIAL_TEXTURE_ID_BODY = "_BodyTexture";
    static constexpr const char* MATERIAL_COLOR_REPLACE_ID_BODY = "_BodyReplaceRange";
    static constexpr const char* MATERIAL_COLOR_FUZZINESS_ID_BODY = "_BodyReplaceFuzziness";
    static constexpr const char* MATERIAL_TEXTURE_ID_LEGS = "_LegsTexture";
    static constexpr const char* MATERIAL_COLOR_REPLACE_ID_LEGS = "_LegsReplaceRange";
    static constexpr const char* MATERIAL_COLOR_FUZZINESS_ID_LEGS = "_LegsReplaceFuzziness";

    float colorReplaceRange = 0.1f;
    float colorReplaceFuzziness = 0.f;
    std::shared_ptr<engine::Texture2D> texture;

    void ApplySkin(SkinApplicator& applicator) override;
    virtual void ApplySkin(engine::Material& material) = 0;
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;

protected:
    void Write(engine::Material& material, const char* textureId, const char* rangeId, const char* fuzzinessId);
};

class FaceSkin : public TextureSkin {
public:
    using TextureSkin::ApplySkin;
    void ApplySkin(engine::Material& material) override;
};
class BodySkin : public TextureSkin {
public:
    using TextureSkin::ApplySkin;
    void ApplySkin(engine::Material& material) override;
};
class LegsSkin : public TextureSkin {
public:
    using TextureSkin::ApplySkin;
    void ApplySkin(engine::Material& material) override;
};

// Never locked.
class ColorSkin : public Skin {
public:
    static constexpr const char* MATERIAL_COLOR_ID = "_SkinColor";
    engine::Color color = engine::Color::white();

    bool Unlocked() const override { return true; }
    void ApplySkin(SkinApplicator& applicator) override;
    void ApplySkin(engine::Material& material);
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

// Pixel painting of skin textures for authoring; the game never calls it.
class SkinUtils {
public:
    using Color32 = std::array<std::uint8_t, 4>;
    static void SetTexture(engine::Texture2D& targetTexture, Color32 skinColor,
                           const std::vector<Color32>& sourcePixels, int startX, int startY, int endX, int endY,
                           bool cached);
    static void SetFaceTexture(engine::Texture2D& targetTexture, Color32 skinColor,
                               const std::vector<Color32>& sourcePixels, int startX, int startY, int endX, int endY,
                               bool cached);
    static void ResetCache();

private:
    static void Paint(engine::Texture2D& target, Color32 skinColor, const std::vector<Color32>& source, int startX,
                      int startY, int endX, int endY, bool cached, bool storeCache);
};

}  // namespace DunroFramework::Modules::DunroSkin

namespace DunroFramework::Core {

class UnlockSkinScriptableAction : public MorvaneFramework::ScriptableAction {
public:
    Modules::DunroSkin::Skin* skin = nullptr;
    void Invoke() override;
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

}  // namespace DunroFramework::Core

namespace DunroFramework::Modules::DunroSkin {

// Bound to scene events: unlocks its skin.
class SkinUnlocker : public engine::Behaviour {
public:
    Skin* skin = nullptr;
    void Unlock();
};

}  // namespace DunroFramework::Modules::DunroSkin
