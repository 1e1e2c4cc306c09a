#include "MorvaneFramework/ui/UISaveViews.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "MorvaneFramework/assets/LocalClock.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace MorvaneFramework {

void UISaveButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
}

void UISaveButton::OnEnable() {
    if (button) listener = button->onClick.AddListener([this] { OnClick(); });
}

void UISaveButton::OnDisable() {
    if (button && listener) button->onClick.RemoveListener(listener);
    listener = 0;
}

void UISaveButton::OnClick() {
    const std::int64_t now = LocalClock::NowTicks();
    // A double tap is ignored. The whole span counts: its seconds part alone
    // would also refuse a click 61 s after the last save.
    const std::int64_t span = now - lastSave;
    if (span >= 0 && span < 6 * LocalClock::TicksPerSecond) return;  // a clock set back never locks it
    lastSave = now;
    Save();
}

void UISaveButton::Save() { SaveNow(); }

void UISaveInfo::Awake() {
    if (!mesh) mesh = GetComponent<engine::TextLabel>();
    Saver* saver = CurrentSaver();
    if (mesh && saver && lastSave == saver->LastSave) mesh->SetText("NOT SAVED (0)");
}

void UISaveInfo::FixedUpdate() {
    Saver* saver = CurrentSaver();
    if (!saver || saver->LastSave == lastSave) return;
    lastSave = saver->LastSave;
    if (mesh)
        mesh->SetText("Last Save: " + FormatLocalTicks(lastSave) + " . Total: " + std::to_string(saver->SavesCount));
}

std::string FormatLocalTicks(std::int64_t ticks) {
    // The ticks already count local time, so they are split as if UTC.
    const std::time_t seconds =
        static_cast<std::time_t>((ticks - LocalClock::UnixEpochTicks) / LocalClock::TicksPerSecond);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &parts);
    return text;
}

}  // namespace MorvaneFramework
