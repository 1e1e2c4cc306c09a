#pragma once
// What both savers of "/vrkqnd.json" share: the in-memory record, the typed
// getters and setters and the file's reading and writing.
//
// Sound behaviour beyond the plain store:
// - a non-finite float is refused (logged, the entry keeps its value), so a
//   division by zero can never make the file unreadable;
// - the file is read pair by pair: a bad pair is skipped and logged and the
//   others load; a file that cannot be read at all is moved aside before
//   anything can overwrite it;
// - Load keeps the values set since the last load or save (a repeated
//   load never drops unsaved changes).
#include <set>
#include <string>

#include "MorvaneFramework/variables/SaveData.h"
#include "MorvaneFramework/variables/Saver.h"

namespace MorvaneFramework {

class KeyValueSaver : public Saver {
public:
    static constexpr const char* FileName = "/vrkqnd.json";
    static std::string FilePath();

    void Load() override;
    bool TryGetInt(const std::string& key, int& value) override;
    bool TryGetBool(const std::string& key, bool& value) override;
    bool TryGetFloat(const std::string& key, float& value) override;
    bool TryGetString(const std::string& key, std::string& value) override;
    bool TryGetLong(const std::string& key, std::int64_t& value) override;
    void SetLong(const std::string& key, std::int64_t value) override;
    void SetInt(const std::string& key, int value) override;
    void SetBool(const std::string& key, bool value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;

    const SaveData& Data() const { return saveData; }
    bool IsLoaded() const { return loaded; }

protected:
    // Writes the record as it is (throws on a failed write, nothing changed).
    void WriteRecord();
    // Writes an empty text (a zero-length file).
    void WriteEmptyFile();
    // Forgets the values changed since the last load or save.
    void MarkSaved() {
        for (auto& keys : unsaved) keys.clear();
    }
    void ReplaceRecord(SaveData data);

    SaveData saveData;

private:
    enum class Table { Int, Bool, Float, String, Long };
    SaveData ReadFile();
    std::set<std::string>& Unsaved(Table table) { return unsaved[static_cast<int>(table)]; }
    // The keys set since the last load or save, per table.
    std::set<std::string> unsaved[5];
    bool loaded = false;
};

}  // namespace MorvaneFramework
