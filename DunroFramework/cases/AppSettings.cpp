/*
 * Applies start-up settings and reacts to a few player-facing events. EnvironmentSetter runs
 * straight through: language, mobile flag with an analytics event, then its ready flag.
 * ShortcutAction turns a yes-or-no result into an event channel, an analytics event and, on
 * success, a list of further actions. VirtualCameraDistanceChanger copies a float variable into a
 * camera on enable and on each change while enabled, and Pet runs an endless local move that it
 * has to stop itself.
 */
#include "DunroFramework/cases/AppSettings.h"

#include <nlohmann/json.hpp>

#include "MorvaneFramework/app/Localization.h"
#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "commands/bus/EntityManagerCommand.h"
#include "commands/records/AnalyticsCommands.h"
#include "core/base/ZEMTDebug.h"
#include "engine/app/Application.h"
#include "engine/app/Localization.h"
#include "engine/camera/CameraRig.h"
#include "engine/tween/Tweens.h"

namespace DunroFramework {

using ZEMTFramework::Core::EntityManager;
using ZEMTFramework::Core::ZEMTDebug;
namespace Fields = MorvaneFramework::AssetFields;

namespace {
void Report(const std::string& eventName) {
    // Without a live EntityManager the event is dropped, not kept for later.
    if (EntityManager::IsAlive()) EntityManager::Command(Commands::AnalyticsEventCommand{.EventName = eventName}, 0);
}
}  // namespace

void EnvironmentSetter::Init() {
    InitLanguage();
    SetIsMobile();
    // Set last, so IsInitialized answers true only after the language and mobile steps have run.
    initialized = true;
}

void EnvironmentSetter::InitLanguage() {
    const std::string language = engine::LocalizationManager::SystemLanguage();
    ZEMTDebug::Log(language);
    // The device language is logged above even when there is no localization data to apply it to.
    if (!localizationData) return;
    localizationData->SetCurrentLanguage(localizationData->GetLanguage(language));
}

void EnvironmentSetter::SetIsMobile() {
    bool mobile = true;
    if (isMobile) {
        isMobile->SetValue(true);
        // The event follows the value read back from the variable; with no variable assigned the
        // start counts as mobile.
        mobile = isMobile->Value();
    }
    Report(mobile ? "GAME_STARTED_MOBILE" : "GAME_STARTED_PC");
}

void ShortcutAction::OnAddShortcut(bool added) {
    if (added) {
        // The channel's listeners run before the analytics event and the follow-up actions; null
        // entries in the list are skipped.
        if (onSuccessEvent) onSuccessEvent->Invoke();
        Report("SHORTCUT_SUCCESS");
        for (MorvaneFramework::ScriptableAction* action : onSuccessActions)
            if (action) action->Invoke();
    } else {
        Report("SHORTCUT_FAIL");
        if (onFailEvent) onFailEvent->Invoke();
    }
}

void ShortcutAction::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                                const std::string& file) {
    Fields::Ref(fields, "onSuccessEvent", onSuccessEvent, assets, file);
    Fields::Ref(fields, "onFailEvent", onFailEvent, assets, file);
    Fields::RefList(fields, "onSuccessActions", onSuccessActions, assets, file);
}

bool CanAddShortcutCondition::Get() {
    if (isShortcutAdded) (void)isShortcutAdded->Value();
    return false;
}

void CanAddShortcutCondition::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                                         const std::string& file) {
    Fields::Ref(fields, "isShortcutAdded", isShortcutAdded, assets, file);
}

void OpenURLAction::Invoke() { engine::Application::OpenURL(value); }

void VirtualCameraDistanceChanger::RemapReferences(const engine::CloneMap& map) { _camera = map.Map(_camera.Get()); }

void VirtualCameraDistanceChanger::OnEnable() {
    // The IsBound check keeps a repeated enable from binding twice. The callback holds a handle,
    // not this, so it does nothing once the component is gone.
    if (cameraDistance && !distanceChanged.IsBound()) {
        engine::Handle<VirtualCameraDistanceChanger> self = this;
        distanceChanged.Bind(cameraDistance->OnValueChanged, [self] {
            if (VirtualCameraDistanceChanger* c = self.Get()) c->Refresh();
        });
    }
    // Picks up a value that changed while the component was disabled and unbound.
    Refresh();
}

void VirtualCameraDistanceChanger::OnDisable() { distanceChanged.Unbind(); }

void VirtualCameraDistanceChanger::Refresh() {
    engine::VirtualCamera* camera = _camera.Get();
    if (!camera || !cameraDistance) return;
    camera->distance = cameraDistance->Value();
}

void Pet::StartFly() {
    // Local coordinates let the hover follow the parent. With the default height of 0.2, a pet at
    // local y 1.0 moves between 1.0 and 1.2; the loop count of -1 means no end.
    startVector = transform()->localPosition();
    endVector = startVector + glm::vec3(0.f, flightHeight, 0.f);
    tweener = engine::Tweens::LocalMove(transform(), endVector, flightDuration);
    tweener.SetEase(flightEase).SetLoops(-1, engine::LoopType::Yoyo);
}

void Pet::OnDestroy() {
    // The loop never finishes by itself, so it is ended here, together with the pet it moves.
    if (tweener.IsActive()) tweener.Kill(true);
}

}  // namespace DunroFramework
