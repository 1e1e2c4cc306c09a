/*
 * Saves the record with a running count, and can replace it with an empty one or empty the file
 * alone.
 */
#include "MorvaneFramework/variables/EditorSaver.h"

#include "MorvaneFramework/assets/LocalClock.h"
#include "core/base/ZEMTDebug.h"

namespace MorvaneFramework {

using ZEMTFramework::Core::ZEMTDebug;

void EditorSaver::Save() {
    ZEMTDebug::Log("Saving");
    ++SavesCount;
    // Runs before the write, so what listeners put into the record still reaches the file.
    OnBeforeSave.Invoke();
    WriteRecord();
    MarkSaved();
    // Set last: if the write throws, the count has risen but the save time stays.
    LastSave = LocalClock::NowTicks();
}

void EditorSaver::ResetSave() {
    ReplaceRecord(SaveData{});
    Save();
}

void EditorSaver::ResetData() {
    WriteEmptyFile();
    ZEMTDebug::Log("ResetData");
}

}  // namespace MorvaneFramework
