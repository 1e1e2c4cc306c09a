#pragma once
// The editor's saver of "/vrkqnd.json": counts its saves and never stamps
// the record's time.
#include <string>

#include "MorvaneFramework/variables/KeyValueSaver.h"

namespace MorvaneFramework {

class EditorSaver : public KeyValueSaver {
public:
    std::string Description;
    bool logging = false;
    std::string saveName;

    void Save() override;
    // A new empty record, saved.
    void ResetSave() override;
    // Empties the file; the record in memory stays.
    void ResetData();
    void SetScore(int) {}
};

}  // namespace MorvaneFramework
