#pragma once
// Drives the main thread's awaiter processor once per frame from the
// world's default update module. It goes online at the game controller's
// first frame (the thread-start hook); every world's instance then drives
// the same processor, once per world per frame.
#include "core/base/Markers.h"
#include "core/bridge/BaseGameController.h"
#include "core/ecs/BaseSystem.h"
#include "core/update/Awaiter.h"
#include "core/update/IUpdatable.h"

namespace ZEMTFramework::Core {

ZEMT_DOC(Doc::ZEMT, Doc::Job, "runs the world's awaiters every frame")
ZEMT_SYSTEM
class AwaitersUpdateSystem final : public BaseSystem, public IUpdatable, public IOnThreadStartInit {
public:
    void InitSystem() override {}
    void OnThreadStartInit() override {
        awaiterProcessor = &AwaitersService::RegisterThreadHandler();
        isOnline = true;
    }
    void UpdateLocal() override {
        if (!isOnline) return;
        // A processor dropped by AwaitersService::Reset is never touched.
        AwaiterProcessor* current = AwaitersService::CurrentProcessor();
        if (current != awaiterProcessor) {
            isOnline = current != nullptr;
            awaiterProcessor = current;
            if (!isOnline) return;
        }
        awaiterProcessor->Update();
    }
    bool IsOnline() const { return isOnline; }

private:
    AwaiterProcessor* awaiterProcessor = nullptr;
    bool isOnline = false;
};

}  // namespace ZEMTFramework::Core
