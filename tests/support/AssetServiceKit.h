#pragma once
// The asset service of a made game controller's world, on the engine's
// addressable loader; the test adds the loader's assets.
#include "support/BridgeTestKit.h"

#include "ui/assets/AssetService-inl.h"

namespace BridgeTest {

class AssetServiceFixture : public BridgeFixture {
protected:
    static constexpr float kStep = 1.f / 60.f;

    void SetUp() override {
        BridgeFixture::SetUp();
        MakeManager();
        service = Core::EntityManager::Default()->GetSingleSystem<Engine::AssetService>();
        ASSERT_NE(service, nullptr);
    }
    // Frames until `task` completes, `maxFrames` at the most.
    template <class T>
    void RunUntil(const engine::Task<T>& task, int maxFrames = 20) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) engine->RunFrame(kStep);
    }

    Engine::AssetService* service = nullptr;
};

}  // namespace BridgeTest
