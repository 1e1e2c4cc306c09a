#pragma once
// UI: showing and hiding windows and groups of windows, the loading screen's
// progress, the main canvas, and the on-screen reward counters. Window types
// and groups are identifier ids (name hashes); see UIIdentifierMap.h.
#include <functional>

#include "commands/records/RecordRefs.h"
#include "commands/records/UIIdentifierMap.h"
#include "core/base/Attributes.h"

namespace Commands {

// Ask for a window of type `UIViewType` to be on screen. Global to the UI
// system; the UI system also sends it locally to the window it shows (the
// default record: type 0, no callback, MultyView false).
struct ShowUICommand : ZEMTFramework::Core::IGlobalCommand {
    int UIViewType = 0;
    // Called with the window's entity once it is on screen; may be empty.
    // The UI system keeps it until the window has loaded, frames later:
    // capture a handle, not a bare `this`.
    std::function<void(ZEMTFramework::Core::Entity*)> OnUILoad;
    // False: a window of this type already on screen is reused. True: a new
    // one is spawned anyway.
    bool MultyView = false;
};

// As ShowUICommand, on the additional canvas `AdditionalCanvasID`.
struct ShowUIOnAdditionalCommand : ZEMTFramework::Core::IGlobalCommand {
    int AdditionalCanvasID = 0;
    int UIViewType = 0;
    std::function<void(ZEMTFramework::Core::Entity*)> OnUILoad;
    bool MultyView = false;
};

// Ask for the window of type `UIViewType` to be hidden. Globally it selects
// the first shown window of that type; locally the receiving entity is the
// window (local senders put 0, except the UI system, which puts the id it
// matched).
ZEMT_DOC(Doc::UI, "hides a window")
struct HideUICommand : ZEMTFramework::Core::IGlobalCommand {
    int UIViewType = 0;
};

// Hide every shown window but `UIViewType`. No system reacts to it: the
// windows are hidden one by one with HideUICommand.
ZEMT_DOC(Doc::UI, "�������� ���� UI ����� ����������")
struct HideAllUIExceptCommand : ZEMTFramework::Core::IGlobalCommand {
    int UIViewType = 0;
};

// Show `UIViewType` and hide the other windows. No system reacts to it:
// ShowUICommand then HideUICommand do the same.
ZEMT_DOC(Doc::UI,
         "??????? ??????? ??????? ??? ???? ?????? ???? ??? ????? ??????????, ?????????????? ? ????????? ??????? ?? ? "
         "UISystem")
struct ShowUIAndHideOthersCommand : ZEMTFramework::Core::IGlobalCommand {
    int UIViewType = 0;
};

// Show (or hide) every window of the group `UIGroup`.
ZEMT_DOC(Doc::UI, "shows or hides a group of windows")
struct UIGroupCommand : ZEMTFramework::Core::IGlobalCommand {
    bool Show = false;
    int UIGroup = 0;
    // Called once the group is shown; not when hiding. Kept until the
    // group's windows have loaded: capture a handle, not a bare `this`.
    std::function<void()> OnLoadUI;
};

// Add `ProgressWeight` to the loading screen's progress (in the units of
// the maximum SetLoadingProgressMaxCommand sets; not clamped).
ZEMT_DOC(Doc::UI, Doc::Load, "adds to the loading progress")
struct AddLoadingProgressCommand : ZEMTFramework::Core::IGlobalCommand {
    float ProgressWeight = 0.f;
};

// The main canvas is ready to parent windows.
struct CanvasReadyCommand : ZEMTFramework::Core::IGlobalCommand {};

// One flying reward resource has reached its counter on screen: add
// `Amount` to the displayed counter `CounterID`.
ZEMT_DOC(Doc::Rewards, Doc::Visual, "updates the shown value of a reward counter")
struct UpdateVisualRewardCounterCommand : ZEMTFramework::Core::IGlobalCommand {
    int CounterID = 0;
    int Amount = 0;
};

}  // namespace Commands
