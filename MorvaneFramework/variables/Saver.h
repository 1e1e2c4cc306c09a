#pragma once
// The key-value store of the game's small persistent state: five typed
// tables held in memory and written whole to "/vrkqnd.json" when a feature
// asks for Save. Setting a value changes memory only.
#include <cstdint>
#include <string>

#include "MorvaneFramework/assets/ScriptableObject.h"
#include "core/base/Event.h"

namespace MorvaneFramework {

// Setters stage, `Save()` writes: a Set* call changes the value in memory
// only (TryGet* reads it back at once), and `Save()` writes every staged
// value in one go. OnBeforeSave comes first, for a last value to stage.
class Saver : public ScriptableObject {
public:
    ZEMTFramework::Core::Event<> OnBeforeSave;
    ZEMTFramework::Core::Event<> OnSaved;
    int SavesCount = 0;
    // Local time in ticks (LocalClock) of the construction or the last save.
    std::int64_t LastSave;
    bool SavingInProgress = false;

    Saver();

    virtual void Load() = 0;
    virtual void Save() = 0;
    virtual void ResetSave() = 0;
    virtual bool TryGetInt(const std::string& key, int& value) = 0;
    virtual bool TryGetBool(const std::string& key, bool& value) = 0;
    virtual bool TryGetFloat(const std::string& key, float& value) = 0;
    virtual bool TryGetString(const std::string& key, std::string& value) = 0;
    virtual bool TryGetLong(const std::string& key, std::int64_t& value) = 0;
    virtual void SetLong(const std::string& key, std::int64_t value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
};

}  // namespace MorvaneFramework
