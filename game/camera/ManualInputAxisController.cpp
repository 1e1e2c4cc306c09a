/*
 * Turns axis values stored in a reader into camera input: a controller's callback asks its reader,
 * which scales the value and zeroes it, so one SetAxis moves the camera once.
 */
#include "game/camera/ManualInputAxisController.h"

namespace Game {

float ManualInputAxisController::AxisReader::GetValue(engine::AxisHint hint) {
    if (hint == engine::AxisHint::X) {
        const float value = horizontalAxis * Gain * AxisGain;
        horizontalAxis = 0.f;
        return value;
    }
    // With the default gains, 0.5 reads as -15, then as zero until set again.
    const float value = -(verticalAxis * Gain) * AxisGain;
    verticalAxis = 0.f;
    return value;
}

void ManualInputAxisController::Start() {
    if (engine::VirtualCamera* camera = orbitCamera.Get(); camera && controllers.empty()) AddOrbitControllers(*camera);
    if (readers.size() != controllers.size()) AttachReaders();
}

void ManualInputAxisController::AttachReaders() {
    readers.clear();
    for (auto& controller : controllers) {
        auto reader = std::make_shared<AxisReader>();
        std::weak_ptr<AxisReader> weak = reader;
        // Held weakly: once AttachReaders replaces the readers, an old callback yields 0.
        controller.reader = [weak](engine::AxisHint hint) {
            auto r = weak.lock();
            return r ? r->GetValue(hint) : 0.f;
        };
        readers.push_back(std::move(reader));
    }
}

}  // namespace Game
