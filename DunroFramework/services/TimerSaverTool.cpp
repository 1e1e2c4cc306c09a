/*
 * Clears the running game's timer store on request; the key component only forwards a press to the
 * tool, so the engine check in ResetSave covers both ways in.
 */
#include "DunroFramework/services/TimerSaverTool.h"

#include <string>

#include "MorvaneFramework/variables/GlobalData.h"
#include "core/base/ZEMTDebug.h"
#include "engine/driver/Engine.h"
#include "engine/input/InputSystem.h"

namespace DunroFramework {

void TimerSaverTool::ResetSave() {
    using ZEMTFramework::Core::ZEMTDebug;
    if (!engine::Engine::Current()) {
        ZEMTDebug::LogError(std::string("Reset data! Only Runtime"));
        return;
    }
    // Skipped when no store has been set, as nothing is there to empty.
    if (auto& store = MorvaneFramework::GlobalData::Instance().TimerSaver) store->Reset();
    ZEMTDebug::Log(std::string("Reset All Timers"));
}

void TimerSaverToolKey::Update() {
    const engine::InputSystem* input = engine::InputSystem::Current();
    if (tool && input && input->keyboard().WasPressedThisFrame(key)) tool->ResetSave();
}

}  // namespace DunroFramework
