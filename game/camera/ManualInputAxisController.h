#pragma once
// Camera axes driven by values the game hands over, one reader per axis:
// each value is consumed by the frame that reads it.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/camera/CameraRig.h"

namespace Game {

class ManualInputAxisController : public engine::InputAxisController {
public:
    class AxisReader {
    public:
        float Gain = 30.f;
        float AxisGain = 1.f;

        void SetAxis(glm::vec2 value) {
            horizontalAxis = value.x;
            verticalAxis = value.y;
        }
        void SetAxisGain(float gain) { AxisGain = gain; }
        void SetGain(float gain) { Gain = gain; }
        // X gives the horizontal value, any other hint the vertical one
        // negated; the value read is consumed.
        float GetValue(engine::AxisHint hint);

    private:
        float horizontalAxis = 0.f;
        float verticalAxis = 0.f;
    };

    // The camera whose orbit this drives: set, its yaw and pitch get
    // controllers and readers at the start.
    engine::Handle<engine::VirtualCamera> orbitCamera;

    void Start() override;
    // One reader for each controller, joined to it.
    void AttachReaders();
    AxisReader* Reader(std::size_t index) const { return index < readers.size() ? readers[index].get() : nullptr; }
    std::size_t ReaderCount() const { return readers.size(); }

private:
    std::vector<std::shared_ptr<AxisReader>> readers;
};

}  // namespace Game
