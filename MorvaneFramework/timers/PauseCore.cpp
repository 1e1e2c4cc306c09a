/*
 * Keeps one flag per pause reason and one paused state, and applies a pause to the time scale, the
 * audio and the shared variables. The first reason raises onPaused and then freezes the game;
 * later ones only set their flag. Resume clears a flag, unfreezes once all three are clear, then
 * raises onResumed.
 */
#include "MorvaneFramework/timers/PauseCore.h"

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"

namespace MorvaneFramework {

namespace {
const char* Word(bool value) { return value ? "True" : "False"; }
const char* PauseText(PauseCore::Reason r) {
    switch (r) {
        case PauseCore::Reason::Focus: return "Focus pause";
        case PauseCore::Reason::GP: return "GP On Pause";
        default: return "Manually pause";
    }
}
const char* ResumeText(PauseCore::Reason r) {
    switch (r) {
        case PauseCore::Reason::Focus: return "Focus resume";
        case PauseCore::Reason::GP: return "GP On Resume";
        default: return "Manually resume";
    }
}
}  // namespace

bool& PauseCore::Flag(Reason reason) {
    switch (reason) {
        case Reason::Focus: return pausedByFocus;
        case Reason::GP: return pausedByGP;
        default: return pausedManually;
    }
}

void PauseCore::Log(const char* what) {
    if (!log) return;
    log(std::string("[PAUSE] ") + what + ". GP: " + Word(pausedByGP) + " | Focus: " + Word(pausedByFocus) +
        " | Manually: " + Word(pausedManually));
}

void PauseCore::Pause(Reason reason, bool pauseAudio) {
    // Logged before the flag changes, so the line shows the reasons as they stood before this
    // request.
    Log(PauseText(reason));
    Flag(reason) = true;
    if (paused) return;
    // Listeners run while paused is still false and the time scale is untouched.
    InvokeOnPause();
    // Only a manual pause may leave the sound on; the other reasons stop it.
    MakePause(reason == Reason::Manual ? pauseAudio : true);
}

void PauseCore::Resume(Reason reason) {
    Log(ResumeText(reason));
    if (!paused) return;
    Flag(reason) = false;
    // With Focus and GP both set, withdrawing Focus leaves GP true and the game stays paused;
    // withdrawing GP then resumes it.
    if (pausedByFocus || pausedByGP || pausedManually) return;
    MakeResume();
    InvokeOnResume();
}

void PauseCore::InvokeOnPause() {
    if (onPaused) onPaused->Invoke();
}
void PauseCore::InvokeOnResume() {
    if (onResumed) onResumed->Invoke();
}

void PauseCore::MakePause(bool pauseAudio) {
    if (playerLookLocked) playerLookLocked->SetValue(true);
    engine::Audio::SetPause(pauseAudio);
    engine::Time::SetTimeScale(0.f);
    if (isGamePaused) isGamePaused->SetValue(true);
    paused = true;
    Log("Maked pause");
}

void PauseCore::MakeResume() {
    if (playerLookLocked) playerLookLocked->SetValue(false);
    if (isGamePaused) isGamePaused->SetValue(false);
    engine::Audio::SetPause(false);
    engine::Time::SetTimeScale(1.f);
    paused = false;
    Log("Maked resume");
}

}  // namespace MorvaneFramework
