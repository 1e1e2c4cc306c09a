#pragma once
// The run-time saver of "/vrkqnd.json": stamps each save with the local
// time, raises OnSaved, and keeps numbered whole-record checkpoints in the
// preferences under "SaveCheckpoints". While its skip flag is set (after a
// reset or applying a checkpoint, until the asset is enabled again) Save
// does nothing.
#include <map>

#include "MorvaneFramework/variables/KeyValueSaver.h"

namespace DunroFramework {

class JsonSaver : public MorvaneFramework::KeyValueSaver {
public:
    static constexpr const char* CheckpointsKey = "SaveCheckpoints";
    static constexpr int MaxCheckpoints = 1000;

    void Save() override;
    // Empties the file and stops saving until the app closes.
    void ResetSave() override;
    // Empties the file; the record and the skip flag stay.
    void ResetData();
    void ResetSaveEditor() { ResetData(); }

    std::map<int, MorvaneFramework::SaveData> GetAvailableCheckpoints();
    void MakeCheckpoint();
    void ApplyCheckpoint(const MorvaneFramework::SaveData& checkpoint);
    void ResetCheckpoints();

    bool SkipSaving() const { return skipSaving; }
    void OnEnable() override { skipSaving = false; }

private:
    bool skipSaving = false;
};

}  // namespace DunroFramework
