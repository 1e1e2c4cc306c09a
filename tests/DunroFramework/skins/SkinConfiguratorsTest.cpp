// The mesh skin configurator's settings: a copy of its object links its own
// model, icon preview and skin handler, and keeps the skin it sets up.
#include <gtest/gtest.h>

#include "DunroFramework/skins/SkinConfigurators.h"
#include "engine/driver/Engine.h"

namespace {

using DunroFramework::MeshSkinConfigurator;

// The template is linked to parts beneath itself and then instantiated. Parentage tells whose part
// a copied link reaches: one still aimed at the template's child would have the template's
// transform as parent, not the copy's. The skin lies outside the hierarchy, so its pointer must
// come through unchanged.
TEST(SkinConfiguratorsTest, ACopyLinksItsOwnModelPreviewAndHandlerAndKeepsTheSkin) {
    engine::Engine game;
    auto original = engine::GameObject::CreateTemplate("Configurator");
    auto* configurator = original->AddComponent<MeshSkinConfigurator>();
    DunroFramework::Modules::DunroSkin::MeshSkin skin;
    configurator->MeshSkin = &skin;
    configurator->MeshModel = original->CreateChild("Model");
    configurator->iconPreview = original->CreateChild("Icon")->AddComponent<engine::RawImage>();
    configurator->skinHandler =
        original->CreateChild("Figure")->AddComponent<DunroFramework::Modules::DunroSkin::DebugMeshSkinHandler>();
    EXPECT_EQ(configurator->petsAssetPath, "Assets/DunroFramework/Core/Content/Dunro Skin/Skins/Pets/");

    engine::GameObject* copy = engine::Instantiate(*original);
    auto* copied = copy->GetComponent<MeshSkinConfigurator>();
    // Fatal checks stand before the pointers that the following lines go through, plain ones where
    // a mismatch leaves the rest readable.
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->MeshSkin, &skin);
    ASSERT_NE(copied->MeshModel.Get(), nullptr);
    EXPECT_EQ(copied->MeshModel->transform()->parent(), copy->transform());
    ASSERT_NE(copied->iconPreview.Get(), nullptr);
    EXPECT_EQ(copied->iconPreview->gameObject()->transform()->parent(), copy->transform());
    ASSERT_NE(copied->skinHandler.Get(), nullptr);
    EXPECT_EQ(copied->skinHandler->gameObject()->transform()->parent(), copy->transform());
    // The copy points at the local skin, so the scene is emptied while that skin still exists.
    game.scene().Clear();
}

}  // namespace
