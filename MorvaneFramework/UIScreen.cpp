/*
 * Shows and hides a screen by switching its object on or off, and takes or gives back the move
 * lock, the camera lock and the cursor request along with it. Listeners are told before the locks
 * change.
 */
#include "MorvaneFramework/UIScreen.h"

namespace MorvaneFramework {

// Returns a reference to the stored pointer, so assigning to the result installs the service.
// While it is null, screens skip this lock.
ILockService*& ScreenLockServices::Move() {
    static ILockService* service = nullptr;
    return service;
}

ILockService*& ScreenLockServices::Camera() {
    static ILockService* service = nullptr;
    return service;
}

// OnOpened and OnClosed are left out, so a copy does not take over the original's listeners. A new
// setting has to be added to this list to survive cloning.
UIScreen::UIScreen(const UIScreen& other)
    : engine::Behaviour(other),
      LockMove(other.LockMove),
      LockCamera(other.LockCamera),
      HideHUD(other.HideHUD),
      PauseGame(other.PauseGame),
      PauseAllSounds(other.PauseAllSounds),
      PauseMusic(other.PauseMusic),
      ShowCursor(other.ShowCursor),
      cursorRequestHolder(other.cursorRequestHolder) {}

void UIScreen::Open() {
    gameObject()->SetActive(true);
    OnOpened.Invoke();
    const int id = gameObject()->GetInstanceID();
    if (LockMove && ScreenLockServices::Move()) ScreenLockServices::Move()->AddLocker(id);
    if (LockCamera && ScreenLockServices::Camera()) ScreenLockServices::Camera()->AddLocker(id);
    if (ShowCursor && cursorRequestHolder) cursorRequestHolder->AddRequester(this);
}

// The flags must still hold their values from Open, because a lock is given back only if its flag
// is set now. The instance id matches the one used to take it.
void UIScreen::Close() {
    gameObject()->SetActive(false);
    OnClosed.Invoke();
    const int id = gameObject()->GetInstanceID();
    if (LockMove && ScreenLockServices::Move()) ScreenLockServices::Move()->RemoveLocker(id);
    if (LockCamera && ScreenLockServices::Camera()) ScreenLockServices::Camera()->RemoveLocker(id);
    if (ShowCursor && cursorRequestHolder) cursorRequestHolder->RemoveRequester(this);
}

}  // namespace MorvaneFramework
