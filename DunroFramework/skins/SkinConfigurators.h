#pragma once
// Authoring aids for skins: settings only, no run-time behaviour. The mesh
// skin's configurator names the skin being set up, its model, the preview
// pose, one folder per mesh skin slot, the icon preview and the debug skin
// handler that wears the skin while it is set up.
#include <string>

#include <glm/vec3.hpp>

#include "DunroFramework/skin-model/Skin.h"
#include "DunroFramework/skins/SkinHandlers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace DunroFramework {

class MeshSkinConfigurator : public engine::Behaviour {
public:
    Modules::DunroSkin::MeshSkin* MeshSkin = nullptr;
    engine::Handle<engine::GameObject> MeshModel;
    glm::vec3 previewCameraPosition{0.f}, previewTemplateScale{1.f}, previewTemplatePosition{0.f},
        previewTemplateRotation{0.f}, previewCameraLookAt{0.f};
    std::string backAssetPath = "Assets/DunroFramework/Core/Content/Dunro Skin/Skins/Back/";
    std::string headAssetPath = "Assets/DunroFramework/Core/Content/Dunro Skin/Skins/Head/";
    std::string hairAssetPath = "Assets/DunroFramework/Core/Content/Dunro Skin/Skins/Hair/";
    std::string frontAssetPath = "Assets/DunroFramework/Core/Content/Dunro Skin/Skins/Front/";
    std::string neckAssetPath = "Assets/DunroFramework/Core/Content/Dunro Skin/Skins/Neck/";
    std::string rightHandAssetPath = "Assets/DunroFramework/Core/Content/Dunro Skin/Skins/Right Hand/";
    std::string glassesAssetPath = "Assets/DunroFramework/Core/Content/Dunro Skin/Skins/Glasses/";
    std::string trailAssetPath = "Assets/DunroFramework/Core/Content/Dunro Skin/Skins/Trail/";
    std::string petsAssetPath = "Assets/DunroFramework/Core/Content/Dunro Skin/Skins/Pets/";
    engine::Handle<engine::RawImage> iconPreview;
    engine::Handle<Modules::DunroSkin::DebugMeshSkinHandler> skinHandler;

    void RemapReferences(const engine::CloneMap& map) override {
        MeshModel = map.Map(MeshModel.Get());
        iconPreview = map.Map(iconPreview.Get());
        skinHandler = map.Map(skinHandler.Get());
    }
};

class TextureSkinConfigurator : public engine::Behaviour {};

}  // namespace DunroFramework
