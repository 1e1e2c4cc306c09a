#pragma once
// A fresh entity manager with two worlds per test, clean static registries
// and a log that keeps every line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/CommandBus.h"
#include "core/base/ZEMTDebug.h"
#include "core/types/StaticRegistries.h"
#include "support/RecordingDebug.h"
#include "support/WorldsFixture.h"

namespace Ecs2Test {

using TestSupport::RecordingDebug;

class TwoWorlds : public TestSupport::WorldsFixture {
protected:
    TwoWorlds() : WorldsFixture(2) {}
    void SetUp() override {
        log = std::make_shared<RecordingDebug>();
        ZEMTFramework::Core::ZEMTDebug::Init(log);
        MakeWorlds();
        w0 = WorldAt(0);
        w1 = WorldAt(1);
    }

    std::shared_ptr<RecordingDebug> log;
    ZEMTFramework::Core::World* w0 = nullptr;
    ZEMTFramework::Core::World* w1 = nullptr;
};

}  // namespace Ecs2Test
