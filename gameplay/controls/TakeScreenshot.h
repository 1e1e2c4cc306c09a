#pragma once
// A developer's screenshot key: F1 writes "screenshot<n>.png" into the
// working folder, n the first count past the last one whose file is not
// there yet, and remembers the file's full path.
#include <string>

#include "engine/scene/GameObject.h"

namespace Parkour {

class TakeScreenshot : public engine::Behaviour {
public:
    int screenshotCount = 0;
    std::string imagePath;

    void Update() override;
};

}  // namespace Parkour
