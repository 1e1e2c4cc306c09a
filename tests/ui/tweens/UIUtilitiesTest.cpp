// The rarity colour table and clearing a UI list.
#include <gtest/gtest.h>

#include "engine/driver/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/flights/RarityColor.h"
#include "ui/tweens/TransformUtils.h"

namespace {

using ZEMTFramework::Engine::Rarity;
using ZEMTFramework::Engine::RarityColor;

// Checks sample entries and the size of the two rarity colour tables, then clears a list whose
// first child is still being scaled. The clearing test looks at the list before and after one
// frame, because the children leave at the frame's end while their tweens must end without
// completing.
TEST(RarityColorTest, EveryRarityHasItsBackgroundAndBorder) {
    const engine::Color epic = RarityColor::Background().at(Rarity::EPIC);
    EXPECT_EQ(epic, (engine::Color{191.f / 255.f, 0.f, 1.f, 1.f}));
    EXPECT_EQ(RarityColor::Border().at(Rarity::LEGENDARY),
              (engine::Color{126.f / 255.f, 80.f / 255.f, 10.f / 255.f, 1.f}));
    EXPECT_EQ(RarityColor::Background().size(), 4u);
    EXPECT_EQ(RarityColor::Border().size(), 4u);
}

TEST(TransformUtilsTest, ClearingKillsTheChildrensTweensAndDestroysThemAtTheFrameEnd) {
    engine::Engine game;
    engine::GameObject* list = engine::GameObject::Create("List");
    engine::GameObject* a = engine::GameObject::Create("A", list->transform());
    engine::GameObject::Create("B", list->transform());
    bool completed = false;
    // The tween lasts 1 s and a single frame is run, so it is still under way when the list is
    // cleared.
    engine::Tweens::Scale(a->transform(), 2.f, 1.f).OnComplete([&] { completed = true; });
    ZEMTFramework::Engine::TransformUtils::ClearChildrensAndTweens(list->transform());
    EXPECT_EQ(list->transform()->childCount(), 2);  // still listed this frame
    game.RunFrame(1.f / 60.f);
    EXPECT_EQ(list->transform()->childCount(), 0);
    EXPECT_FALSE(completed);
    // The count covers the tweens of the whole engine, so a tween left on a destroyed child would
    // show here.
    EXPECT_EQ(engine::Tweens::TotalActive(), 0);
    game.scene().Clear();
}

}  // namespace
