/*
 * Creates the screens and the HUD from the scene context and wires their channels in Awake, then
 * keeps the list of open screens. OpenScreen closes the other layers first, adds the screen to the
 * list and counts its effects; a close comes back through OnClosed to OnScreenClosed, which takes
 * both away again. The info popup stays outside that list but shares the counters. After the
 * counts change, CheckLocks compares them with the applied flags and switches the HUD, pause and
 * music where they differ.
 */
#include "MorvaneFramework/ui/UIController.h"

#include <algorithm>
#include <cctype>

#include "MorvaneFramework/timers/PauseManager.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/Saver.h"
#include "core/helpers/StringExtensions.h"
#include "engine/scene/Scene.h"

namespace MorvaneFramework {

namespace {

// "UI_" + the name's event form without "(CLONE)" + "_OPENED". The clone
// mark goes first, with the blank the engine puts before it, so
// "Shop Screen (Clone)" and "Shop Screen(Clone)" give one key.
std::string FirstOpenKey(std::string name) {
    // Upper case comes first so that the search finds the clone mark in any spelling. "Shop
    // (Clone)" becomes "SHOP (CLONE)", then "SHOP " once the 7 characters are erased, then "SHOP".
    name = Helpers::StringExtensions::ToUpper(std::move(name));
    for (std::size_t at; (at = name.find("(CLONE)")) != std::string::npos;) name.erase(at, 7);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return "UI_" + Helpers::StringExtensions::ToEventName(std::move(name)) + "_OPENED";
}

}  // namespace

UIScreen* UIController::ScreenFor(const UIVoidEventChannel* channel) const {
    // The cast only fits the map's key type; the channel is not modified.
    auto it = _screenOpenActionMap.find(const_cast<UIVoidEventChannel*>(channel));
    return it == _screenOpenActionMap.end() ? nullptr : it->second.second;
}

void UIController::Awake() {
    // The listeners capture handles, not raw pointers, so a call that comes after the controller
    // or a screen is destroyed finds null and does nothing.
    engine::Handle<UIController> self = this;
    if (closeAllScreensEvent)
        closeAllSubscription = closeAllScreensEvent->AddListener([self] {
            if (UIController* c = self.Get()) c->OnCloseNonHUDEvent();
        });
    if (onSceneLoadStarted) {
        // Two listeners on one event because they live for different times: this one stays until
        // OnDestroy, while OnSceneLoadStarted removes its own after the first run.
        loadCloseSubscription = onSceneLoadStarted->AddListener([self] {
            if (UIController* c = self.Get()) c->OnCloseNonHUDEvent();
        });
        loadStartedSubscription = onSceneLoadStarted->AddListener([self] {
            if (UIController* c = self.Get()) c->OnSceneLoadStarted();
        });
    }
    if (context) {
        for (UILayer* layer : context->Layers) {
            if (!layer) continue;
            std::vector<UIScreen*> screens;
            for (auto& [channel, templ] : layer->ScreenMap) {
                if (!templ) continue;
                engine::GameObject* instance = engine::Instantiate(*templ, levelCanvas);
                auto* screen = instance->GetComponent<UIScreen>();
                // A template without a UIScreen cannot be opened or tracked, so its instance is
                // thrown away.
                if (!screen) {
                    engine::Object::Destroy(instance);
                    continue;
                }
                instance->SetActive(false);
                engine::Handle<UIScreen> s = screen;
                screen->OnClosed.Subscribe([self, s] {
                    if (UIController* c = self.Get(); c && s) c->OnScreenClosed(s.Get());
                });
                // A screen without a channel is still built and given a layer, but has no entry
                // for ScreenFor to find.
                if (channel) {
                    auto old = _screenOpenActionMap.find(channel);
                    ZEMTFramework::Core::EventSubscription sub = channel->AddListener([self, s] {
                        if (UIController* c = self.Get(); c && s) c->OpenScreen(s.Get());
                    });
                    // A channel used twice keeps both listeners; the map keeps the last.
                    if (old != _screenOpenActionMap.end()) old->second = {sub, screen};
                    else _screenOpenActionMap.emplace(channel, std::make_pair(sub, screen));
                }
                // OpenScreen and CloseAllScreensNotInLayer look the layer up here to decide which
                // screens may stay open together.
                _screenLayerMap[screen] = layer;
                screens.push_back(screen);
            }
            _layerScreenMap[layer] = std::move(screens);
        }
    }
    if (infoPopup) {
        // Closed before the reactions are subscribed, so this first close cannot reach
        // InfoPopupCloseReact.
        infoPopup->Close();
        engine::Handle<UIController> c = this;
        infoPopup->OnOpened.Subscribe([c] {
            if (c) c.Get()->InfoPopupOpenReact();
        });
        infoPopup->OnClosed.Subscribe([c] {
            if (c) c.Get()->InfoPopupCloseReact();
        });
    }
    if (context && context->HUD) {
        engine::GameObject* instance = engine::Instantiate(*context->HUD, levelCanvas);
        instance->SetActive(true);
        // The HUD is in neither the layer map nor the open list, so closing all screens leaves it
        // alone.
        hud = instance->GetComponent<UIScreen>();
    }
}

void UIController::OnDestroy() {
    if (closeAllScreensEvent) closeAllScreensEvent->RemoveListener(closeAllSubscription);
    if (onSceneLoadStarted) {
        onSceneLoadStarted->RemoveListener(loadCloseSubscription);
        onSceneLoadStarted->RemoveListener(loadStartedSubscription);
    }
    for (auto& [channel, action] : _screenOpenActionMap)
        if (channel) channel->RemoveListener(action.first);
    _screenOpenActionMap.clear();
}

void UIController::OpenScreen(UIScreen* screen) {
    // Opening an open screen again would count its effects twice, while one close takes them off
    // once.
    if (std::find(_openedScreens.begin(), _openedScreens.end(), screen) != _openedScreens.end()) return;
    if (Saver* saver = GlobalData::Instance().GetSaver()) {
        const std::string key = FirstOpenKey(screen->gameObject()->name());
        bool stored = false;
        // Written only when the key is absent, so later openings leave the stored value untouched.
        if (!saver->TryGetBool(key, stored)) saver->SetBool(key, true);
    }
    auto layer = _screenLayerMap.find(screen);
    // Comes before the screen joins the list, so the walk meets only earlier screens. Those in the
    // same layer stay open; a screen with no known layer is treated as belonging to a null layer.
    CloseAllScreensNotInLayer(layer == _screenLayerMap.end() ? nullptr : layer->second);
    _openedScreens.push_back(screen);
    // Listed and counted before Open runs, so a close raised during Open already finds the screen
    // and can undo its count.
    SetLocks(screen, +1);
    screen->Open();
    if (isScreenShowed) isScreenShowed->SetValue(true);
    CheckLocks();
}

void UIController::CloseAllScreensNotInLayer(UILayer* layer) {
    if (_openedScreens.empty()) return;
    // Close can remove entries through OnScreenClosed while this loop runs. Walking from the end
    // keeps the lower indices valid, and the check below skips an index that fell off the end
    // because one close removed several screens.
    for (int i = static_cast<int>(_openedScreens.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(_openedScreens.size())) continue;
        UIScreen* open = _openedScreens[static_cast<std::size_t>(i)];
        auto it = _screenLayerMap.find(open);
        if ((it == _screenLayerMap.end() ? nullptr : it->second) != layer) open->Close();
    }
    CheckLocks();
}

void UIController::OnScreenClosed(UIScreen* screen) {
    auto it = std::find(_openedScreens.begin(), _openedScreens.end(), screen);
    // Only an open screen was counted; uncounting another would drive the
    // counts below 0 and leave the next screen's effects unapplied.
    if (it == _openedScreens.end()) return;
    _openedScreens.erase(it);
    // Effects last until the final screen asking for them closes. With two pausing screens open
    // the count is 2; closing one leaves 1 and the game stays paused, closing the other gives 0
    // and CheckLocks resumes it.
    SetLocks(screen, -1);
    if (_openedScreens.empty() && isScreenShowed) isScreenShowed->SetValue(false);
    CheckLocks();
}

void UIController::OnCloseNonHUDEvent() {
    // The last entry is read afresh on each round, because a close may shorten the list by itself.
    // Each round must remove the screen it closed, or the loop would not end.
    while (!_openedScreens.empty()) {
        UIScreen* last = _openedScreens.back();
        last->Close();
        // A screen whose close did not report back is dropped all the same.
        if (!_openedScreens.empty() && _openedScreens.back() == last) OnScreenClosed(last);
    }
    CheckLocks();
}

void UIController::OnSceneLoadStarted() {
    // Hides the HUD directly, without touching hudHidedCount or hudHided.
    if (UIScreen* h = hud.Get()) h->gameObject()->SetActive(false);
    if (onSceneLoadStarted) onSceneLoadStarted->RemoveListener(loadStartedSubscription);
}

void UIController::InfoPopupOpenReact() {
    // The popup is not in the open list, so this flag does the duty of the list search in
    // OpenScreen and keeps a repeated open from counting twice.
    if (infoPopupOpen) return;
    infoPopupOpen = true;
    SetLocks(infoPopup, +1);
    if (isScreenShowed) isScreenShowed->SetValue(true);
    CheckLocks();
}

void UIController::InfoPopupCloseReact() {
    if (!infoPopupOpen) return;
    infoPopupOpen = false;
    SetLocks(infoPopup, -1);
    if (_openedScreens.empty() && isScreenShowed) isScreenShowed->SetValue(false);
    CheckLocks();
}

void UIController::SetLocks(UIScreen* screen, int sign) {
    // The settings are read at opening and again at closing, so they must not change while the
    // screen is open; otherwise a count would not return to its earlier value.
    if (screen->PauseGame) gamePausedCount += sign;
    if (screen->PauseMusic) musicPausedCount += sign;
    if (screen->HideHUD) hudHidedCount += sign;
}

void UIController::CheckLocks() {
    CheckHUDHide();
    CheckPause();
    CheckMusic();
}

void UIController::CheckHUDHide() {
    UIScreen* h = hud.Get();
    // The flag limits the switch to the moment of change: a count going from 1 to 2 does nothing
    // more, and the HUD comes back only at 0.
    if (hudHidedCount >= 1 && !hudHided) {
        if (h) h->gameObject()->SetActive(false);
        hudHided = true;
    } else if (hudHidedCount == 0 && hudHided) {
        if (h) h->gameObject()->SetActive(true);
        hudHided = false;
    }
}

void UIController::CheckPause() {
    PauseManager* pause = PauseManager::Instance();
    if (gamePausedCount >= 1 && !gamePaused) {
        if (pause) pause->Pause(false);
        // Set even when there is no pause manager, so the flag follows the count either way.
        gamePaused = true;
    } else if (gamePausedCount == 0 && gamePaused) {
        if (pause) pause->Resume();
        gamePaused = false;
    }
}

void UIController::CheckMusic() {
    engine::AudioSource* music = musicSource.Get();
    if (musicPausedCount >= 1 && !musicPaused) {
        if (music) music->Stop();
        musicPaused = true;
    } else if (musicPausedCount == 0 && musicPaused) {
        if (music) music->Play();
        musicPaused = false;
    }
}

}  // namespace MorvaneFramework
