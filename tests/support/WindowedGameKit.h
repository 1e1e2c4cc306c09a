#pragma once
// The booted game in a small offscreen window (SDL's "offscreen" driver
// draws without a display), worked by real SDL events pushed into the
// window's own queue. Only the app's tests link the window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameView.h"
#include "engine/app/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UITest.h"
#include "support/BootedGameKit.h"

namespace TestSupport {

class WindowedGame : public BootedGame {
protected:
    explicit WindowedGame(std::string scratchName) : BootedGame(std::move(scratchName)) {}

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // The software rasteriser draws on the test's own thread and keeps
        // no shader cache thread, so no thread of Mesa's runs while the
        // sanitizers check the process at exit.
        setenv("LP_NUM_THREADS", "0", 0);
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
        BootedGame::SetUp();
    }
    void BeforeBoot() override {
        std::string error;
        view = game::GameView::Open(*game, {.window = true, .windowWidth = 640, .windowHeight = 360}, error);
        if (!view && error.find("OpenGL") != std::string::npos)
            GTEST_SKIP() << "no OpenGL context can be made here: " << error;
        ASSERT_TRUE(view) << error;
    }
    // The scene goes before the view that draws it, as in the game.
    void AfterScene() override { view.reset(); }

    // Screen pixels (origin bottom left) as window points (origin top left):
    // the offscreen window's drawable is its size.
    static int WindowX(glm::vec2 at) { return static_cast<int>(at.x); }
    static int WindowY(glm::vec2 at) { return engine::Screen::height() - static_cast<int>(at.y); }
    static void Push(SDL_Event& e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    // The mouse moved to `at`, by `xrel` across, with the `held` buttons down.
    static void MouseMove(glm::vec2 at, Sint32 xrel = 0, Uint32 held = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = WindowX(at);
        e.motion.y = WindowY(at);
        e.motion.xrel = xrel;
        e.motion.state = held;
        Push(e);
    }
    // The left mouse button pressed or let go at `at`.
    static void MouseButton(glm::vec2 at, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = WindowX(at);
        e.button.y = WindowY(at);
        Push(e);
    }
    // A finger's touch event (`type`: down, motion, up) at `at`: touch
    // positions are fractions of the screen, from its top.
    static void Finger(Uint32 type, glm::vec2 at, SDL_FingerID finger) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = at.x / static_cast<float>(engine::Screen::width());
        e.tfinger.y = 1.f - at.y / static_cast<float>(engine::Screen::height());
        Push(e);
    }
    // A left click at the widget's centre: the mouse moves there and
    // presses, one frame later it lets go.
    void MouseClick(const std::string& path) { MouseClickAt(engine::UITest::ScreenCenter(path)); }
    void MouseClickAt(glm::vec2 at) {
        MouseMove(at);
        for (const bool down : {true, false}) {
            MouseButton(at, down);
            Frames(1);
        }
    }
    // The shown object carrying a T, or null.
    template <class T>
    T* Shown() const {
        std::vector<T*> found;
        game->scene().FindObjectsOfType(found);
        for (T* t : found)
            if (t->gameObject()->activeInHierarchy() && !t->gameObject()->IsDestroyed()) return t;
        return nullptr;
    }

    std::unique_ptr<game::GameView> view;
};

}  // namespace TestSupport
