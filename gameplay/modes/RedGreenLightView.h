#pragma once
// The head-up view of red light, green light.
#include <string>

#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace LegacyMirlo::RedGreenLight {

// The mode's head-up view: the preparation's tip and countdown, the go and
// stop panels of the main game, and the text of a shot player. Its parts
// are linked by path from the view's object when it wakes; a part missing
// from the view is passed over.
class RedGreenUIView : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> prepareParent, mainGameParent, goPanel, stopPanel;
    engine::Handle<engine::TextLabel> countDownText, tipText, deadText;
    std::string prepareParentPath, countDownTextPath, tipTextPath, mainGameParentPath, goPanelPath, stopPanelPath,
        deadTextPath;

    void Awake() override;
    void PrepareState();
    // Shows the countdown with `seconds` in place of the tip; the same
    // number twice in a row changes nothing.
    void ShowPrepareTimer(int seconds);
    void MainGameState();
    void ShowGreenLight();
    void ShowRedLight();
    void ShowDeadText();

private:
    int _currentSecLeft = -1;
};

}  // namespace LegacyMirlo::RedGreenLight
