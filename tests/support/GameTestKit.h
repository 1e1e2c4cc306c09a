#pragma once
// An engine and fresh worlds for the game's services and systems, frames in
// the controller's order (the engine's frame, then every world's update and
// late update), and the framework log kept line by line.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commands/CommandBus.h"
#include "core/base/ZEMTDebug.h"
#include "core/update/GlobalUpdateSystem.h"
#include "engine/driver/Engine.h"
#include "engine/input/InputSystem.h"
#include "game/services/ServiceLocator.h"
#include "support/RecordingDebug.h"
#include "support/WorldsFixture.h"

namespace TestSupport {

class GameFixture : public WorldsFixture {
protected:
    explicit GameFixture(int worldCount = 1) : WorldsFixture(worldCount) {}

    void SetUp() override {
        MakeWorlds();
        debug = std::make_shared<RecordingDebug>();
        ZEMTFramework::Core::ZEMTDebug::Init(debug);
        engine::Cursor::Reset();
        for (const auto& w : ZEMTFramework::Core::EntityManager::Worlds())
            if (w) w->ProcessDirtyEntities();
    }
    void TearDown() override {
        engine.scene().Clear();
        Game::ServiceLocator::Reset();
        DropWorlds();
    }

    // One frame: the engine's (input first), then every world's modules.
    void Frame(float step = 1.0f / 60.0f) {
        engine.RunFrame(step);
        for (const auto& w : ZEMTFramework::Core::EntityManager::Worlds()) {
            if (!w) continue;
            w->GetGlobalUpdateSystem()->Update();
            w->GetGlobalUpdateSystem()->LateUpdate();
        }
    }
    bool Logged(const std::string& line) const {
        for (const auto& l : debug->lines)
            if (l == line) return true;
        return false;
    }

    engine::Engine engine;
    std::shared_ptr<RecordingDebug> debug;
};

}  // namespace TestSupport
