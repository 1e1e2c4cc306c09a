#pragma once
// The catalogue of skins and the applicator that records what one figure
// wears. A skin's ID is its one identity: what the applicator calls a type's
// GUID is that ID.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DunroFramework/skin-model/Skin.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"

namespace DunroFramework::Modules::DunroSkin {

class SkinsData : public MorvaneFramework::ScriptableObject {
public:
    const std::map<SkinType, std::vector<Skin*>>& skinsListMap() const { return _skinsListMap; }
    const std::map<SkinType, Skin*>& defaultSkinsMap() const { return _defaultSkinsMap; }
    const std::map<SkinType, std::map<std::string, Skin*>>& skinsDictMap() const { return _skinsDictMap; }
    const std::map<Rarity, std::vector<Skin*>>& rarityMap() const { return _rarityMap; }
    // Authoring (content and tests).
    std::map<SkinType, std::vector<Skin*>>& EditSkinsList() { return _skinsListMap; }
    std::map<SkinType, Skin*>& EditDefaults() { return _defaultSkinsMap; }

    // Rebuilds the two baked maps from the lists. Content bakes once, when
    // the catalogue is read.
    void BakeSkins();
    // The skin of the type with that ID; the type's default when the ID is
    // empty or unknown (none without a default).
    Skin* GetSkinByGUID(SkinType skinType, const std::string& GUID) const;
    // Uniform over the type's whole list, locked or not; none for no list.
    Skin* GetRandomSkin(SkinType skinType) const;
    const std::vector<Skin*>& SkinsOf(SkinType skinType) const;

    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
    void OnEnable() override;

private:
    bool bakeOnEnable = false;
    std::map<SkinType, std::vector<Skin*>> _skinsListMap;
    std::map<SkinType, Skin*> _defaultSkinsMap;
    std::map<SkinType, std::map<std::string, Skin*>> _skinsDictMap;
    std::map<Rarity, std::vector<Skin*>> _rarityMap;
};

class SkinApplicator : public MorvaneFramework::ScriptableObject {
public:
    // Raised on every SetSkin; the skin may be none.
    ZEMTFramework::Core::Event<SkinType, Skin*> OnSkinChanged;
    bool saving = false;
    std::map<SkinType, std::string> saveIDMap;
    std::map<SkinType, std::string> GUIDMap;
    std::map<SkinType, Skin*> skinsMap;
    std::shared_ptr<engine::Material> material;
    SkinsData* skinsData = nullptr;

    engine::Material* Material() const { return material.get(); }
    void SetMaterial(std::shared_ptr<engine::Material> value) { material = std::move(value); }

    // The editor's fill of the maps: every type gets its save key (the
    // asset's name upper-cased, "_", the type's name) when saving, and empty
    // entries elsewhere. Existing keys are never changed.
    void FillMaps();

    void SetSkin(SkinType skinType, Skin* skin);
    void SetSkinGUID(SkinType skinType, const std::string& GUID);
    Skin* GetSkin(SkinType skinType) const;
    void SetSkinToSaved(SkinType skinType);
    void Load();
    void Init() {}

    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

// Loads its applicator when its scene object is created.
class ApplicatorLoader : public engine::Behaviour {
public:
    SkinApplicator* applicator = nullptr;

protected:
    void Awake() override;
};

}  // namespace DunroFramework::Modules::DunroSkin

namespace DunroFramework::Core {

// Wears and records the skin, whether or not it is unlocked.
class ApplySkinScriptableAction : public MorvaneFramework::ScriptableAction {
public:
    Modules::DunroSkin::SkinApplicator* applicator = nullptr;
    Modules::DunroSkin::Skin* skin = nullptr;
    void Invoke() override;
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

}  // namespace DunroFramework::Core
