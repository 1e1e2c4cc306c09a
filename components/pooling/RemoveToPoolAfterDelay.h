#pragma once
// Sends its view back to the default world's pool `delay` seconds (scaled
// time) after every take from the pool.
#include "components/pooling/PoolingInterfaces.h"
#include "engine/base/Task.h"
#include "engine/scene/GameObject.h"

namespace Components {

ZEMT_DOC(Doc::Poolable, Doc::ZEMT, "returns the view to the pool after a delay")
class RemoveToPoolAfterDelay : public engine::Behaviour, public IStartOnPooling {
public:
    RemoveToPoolAfterDelay() = default;
    RemoveToPoolAfterDelay(const RemoveToPoolAfterDelay& other) : engine::Behaviour(other), delay(other.delay) {}

    float delay = 4.f;
    bool alive = true;

    // Starts a new wait. Only the wait of the current take releases the
    // view: one left over from an earlier take ends quietly.
    void StartOnPooling() override;

protected:
    void OnDestroy() override { alive = false; }

private:
    engine::Task<> ReleaseLater(int milliseconds, int take);

    int takes = 0;
};

}  // namespace Components
