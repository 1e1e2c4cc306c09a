#pragma once
// Small persistent preferences: ints, floats and strings under string keys,
// kept in "preferences.json" in the persistent data folder. The file is read
// on first use (bound to the folder set at that moment) and written by Save
// and at the quit notification, atomically: a new file with a unique name
// beside it, then renamed over the old one. A file that cannot be read as
// preferences is moved aside (its name + ".corrupt-<time>") with a logged
// error, and the store starts empty.
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";

    // A key holding a value of another type reads as the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // Setting replaces whatever the key held, of any type.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store when it changed since the last write; false (logged)
    // when the file cannot be written, and the old file stays as it was.
    static bool Save();
    // The file the store reads and writes.
    static std::string FilePath();

    // Forgets the store without saving; the next use reads the file again.
    static void Reset();
};

}  // namespace engine
