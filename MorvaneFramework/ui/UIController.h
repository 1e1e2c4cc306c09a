#pragma once
// Builds every screen of the scene at start-up, hidden, and opens a screen
// when its open channel is raised. Opening a screen closes the open screens
// of every other layer. Hiding the HUD, pausing the game and stopping the
// music are counted over the open screens: applied when a count reaches 1,
// lifted when it is back at 0. Only screens that are open are uncounted, so
// a screen opened or closed behind the controller's back never drives a
// count below 0.
#include <map>
#include <vector>

#include "MorvaneFramework/ui/UIScreen.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/audio/Audio.h"

namespace MorvaneFramework {

class UIController : public engine::Behaviour {
public:
    // Kept for content; the engine has no scene-surviving objects yet, so it
    // changes nothing.
    bool singleton = false;
    UISceneContext* context = nullptr;
    engine::Transform* levelCanvas = nullptr;
    UIScreen* infoPopup = nullptr;
    VoidEventChannel* onSceneLoadStarted = nullptr;
    BoolVariable* isScreenShowed = nullptr;
    UIVoidEventChannel* closeAllScreensEvent = nullptr;
    BoolVariable* playerMoveLocked = nullptr;
    BoolVariable* playerLookLocked = nullptr;
    // The music player's source, stopped while a screen asks for it.
    engine::Handle<engine::AudioSource> musicSource;

    int gamePausedCount = 0;
    int hudHidedCount = 0;
    int musicPausedCount = 0;
    bool gamePaused = false;
    bool hudHided = false;
    bool musicPaused = false;

    UIScreen* HUD() const { return hud.Get(); }
    const std::vector<UIScreen*>& OpenedScreens() const { return _openedScreens; }
    // The screen instance made for an open channel (the one opened last when
    // a channel serves several).
    UIScreen* ScreenFor(const UIVoidEventChannel* channel) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OpenScreen(UIScreen* screen);
    void OnScreenClosed(UIScreen* screen);
    void CloseAllScreensNotInLayer(UILayer* layer);
    void OnCloseNonHUDEvent();
    void OnSceneLoadStarted();
    void InfoPopupOpenReact();
    void InfoPopupCloseReact();
    void SetLocks(UIScreen* screen, int sign);
    void CheckLocks();
    void CheckHUDHide();
    void CheckPause();
    void CheckMusic();

    engine::Handle<UIScreen> hud;
    std::map<UIVoidEventChannel*, std::pair<ZEMTFramework::Core::EventSubscription, UIScreen*>> _screenOpenActionMap;
    std::map<UIScreen*, UILayer*> _screenLayerMap;
    std::map<UILayer*, std::vector<UIScreen*>> _layerScreenMap;
    std::vector<UIScreen*> _openedScreens;
    bool infoPopupOpen = false;
    ZEMTFramework::Core::EventSubscription closeAllSubscription, loadCloseSubscription, loadStartedSubscription;
};

}  // namespace MorvaneFramework
