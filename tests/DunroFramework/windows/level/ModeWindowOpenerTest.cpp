// The modes' window opener on the window service: a window by its name.
#include <gtest/gtest.h>

#include "DunroFramework/boot/GameContentTypes.h"
#include "DunroFramework/windows/hud/UIFactory.h"
#include "DunroFramework/windows/level/ModeWindowOpener.h"
#include "DunroFramework/windows/stack/Window.h"
#include "DunroFramework/windows/stack/WindowService.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/app/Engine.h"
#include "engine/scene/Prefab.h"

namespace {

// Loads the bundled content into a fresh engine, joins a window factory and a window service, and
// asks the opener for windows by name, judging each call by its boolean and the first also by the
// UI root's child count.
TEST(ModeWindowOpenerTest, TheLoseWindowOpensByNameAndAnUnknownNameOpensNothing) {
    engine::Engine game;
    engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
    DunroFramework::RegisterGameContentTypes();
    ZEMTFramework::Engine::ContentStore content;
    content.Load();
    content.RegisterAssets(game.assets());
    DunroFramework::UIFactory factory;
    DunroFramework::WindowService windows(&factory);
    // The service takes the factory in its constructor, so the factory can be given the service
    // only afterwards.
    factory.SetWindowService(&windows);
    factory.Init();
    game.RunFrames(2, 1.f / 60.f);
    ASSERT_NE(factory.CreateUIRoot(), nullptr);

    DunroFramework::ModeWindowOpener opener(&windows);
    EXPECT_TRUE(opener.OpenWindow("LoseWindow"));
    EXPECT_EQ(factory.UIRoot()->transform()->childCount(), 1);
    EXPECT_FALSE(opener.OpenWindow("NoSuchWindow"));
    // With no service behind it, the opener refuses even the name that opened above.
    EXPECT_FALSE(DunroFramework::ModeWindowOpener(nullptr).OpenWindow("LoseWindow"));
    game.scene().Clear();
    engine::ComponentRegistry::Reset();
}

}  // namespace
