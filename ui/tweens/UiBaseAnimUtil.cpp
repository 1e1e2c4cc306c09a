/*
 * Sends every kind of play to ChangePlayState with a start report, so index and range arguments
 * have no effect here.
 */
#include "ui/tweens/UiBaseAnimUtil.h"

namespace Wendor::Core::Ui {

void UiBaseAnimUtil::Play(PlayState playState) { ChangePlayState(playState, true); }
void UiBaseAnimUtil::PlayByIndex(int, PlayState playState) { ChangePlayState(playState, true); }
void UiBaseAnimUtil::PlayRandom(PlayState playState) { ChangePlayState(playState, true); }
void UiBaseAnimUtil::PlayRandomRange(int, int, PlayState playState) { ChangePlayState(playState, true); }
void UiBaseAnimUtil::PlayQueue(PlayState playState) { ChangePlayState(playState, true); }

void UiBaseAnimUtil::ChangePlayState(const PlayState& action, bool isInc) {
    // Calling an empty std::function throws, and the overloads without a callback pass one.
    if (action) action(isInc ? 1 : -1);
}

}  // namespace Wendor::Core::Ui
