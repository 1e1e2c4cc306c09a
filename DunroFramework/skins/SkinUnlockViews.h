#pragma once
// What the skins screen's grid says beside the picks: how a locked skin is
// unlocked, and how many skins of the type are owned.
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace DunroFramework::Modules::DunroSkin {

class Skin;

class UISkinUnlockDescription : public engine::Behaviour {
public:
    engine::Handle<engine::TextLabel> textMesh;
    void Activate(const Skin& skin);
    void Deactivate();
    void RemapReferences(const engine::CloneMap& map) override;
};

class UISkinUnlockedCounter : public engine::Behaviour {
public:
    engine::Handle<engine::TextLabel> textMesh;
    void Activate(int unlockedCount, int totalCount);
    void Deactivate();
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace DunroFramework::Modules::DunroSkin
