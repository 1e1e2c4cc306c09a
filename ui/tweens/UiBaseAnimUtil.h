#pragma once
// The base of UI animation utilities. A play reports to its play-state
// callback: +1 when it starts, -1 when it ends. The base itself animates
// nothing: its plays report the start only, its stops do nothing.
#include <functional>

#include "engine/scene/GameObject.h"

namespace Wendor::Core::Ui {

class UiBaseAnimUtil : public engine::Behaviour {
public:
    using PlayState = std::function<void(int)>;

    virtual void Play(PlayState playState);
    virtual void PlayByIndex(int index, PlayState playState);
    virtual void PlayRandom(PlayState playState);
    virtual void PlayRandomRange(int index1, int index2, PlayState playState);
    virtual void PlayQueue(PlayState playState);
    virtual void Stop() {}
    virtual void StopByIndex(int /*index*/) {}
    virtual void Restart() {}

    void Play() { Play(PlayState{}); }
    void PlayByIndex(int index) { PlayByIndex(index, PlayState{}); }
    void PlayRandom() { PlayRandom(PlayState{}); }

protected:
    // Calls `action` (when set) with +1 when `isInc`, else -1.
    static void ChangePlayState(const PlayState& action, bool isInc);
    static void OnPlayEnded(const PlayState& playState) { ChangePlayState(playState, false); }
};

}  // namespace Wendor::Core::Ui
