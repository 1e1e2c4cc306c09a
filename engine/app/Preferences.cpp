/*
 * Keeps a typed key-value store in memory and mirrors it to one JSON file. The getters, setters,
 * HasKey, the deletes and FilePath go through Loaded, which binds the path and reads the file on
 * the first call; Save and Reset use the raw state, so neither causes a read. Changes only mark
 * the store dirty, and Save then writes the whole store. A file that does not parse is moved aside
 * or, if that fails, blocks saving until Reset.
 */
#include "engine/app/Preferences.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/base/FileSafety.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;

// `loaded` means the read was attempted, not that it succeeded; `file` is empty until then.
struct PreferencesState {
    bool loaded = false;
    bool dirty = false;
    // Set when a bad file could not be moved aside: saving would destroy it.
    bool saveBlocked = false;
    FileSafety::FailureNotice writeNotice;
    fs::path file;
    std::map<std::string, Value, std::less<>> values;
};

PreferencesState& PreferencesGlobals() {
    static PreferencesState s;
    return s;
}

std::string Describe(const fs::path& p) { return "\"" + p.string() + "\""; }

// Reads the file into `values`; an error message when it is not preferences.
std::string Parse(const std::string& text, std::map<std::string, Value, std::less<>>& values) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const std::exception& e) {
        return std::string("not valid JSON: ") + e.what();
    }
    if (!json.is_object() || !json.contains("values") || !json["values"].is_object()) return "no \"values\" object";
    for (const auto& [key, entry] : json["values"].items()) {
        // The single member's name carries the type, as in "volume": {"float": 0.5}, so an int 1
        // and a float 1 stay distinct across a save and a load.
        if (!entry.is_object() || entry.size() != 1)
            return "value \"" + key + "\" is not {\"int\"|\"float\"|\"string\": ...}";
        if (entry.contains("int")) {
            const auto& v = entry["int"];
            // The type test comes first because get throws on a non-number. Reading 64 bits wide
            // lets 2147483648 be seen as one past the int maximum instead of being narrowed.
            if (!v.is_number_integer() || v.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                v.get<std::int64_t>() > std::numeric_limits<int>::max())
                return "value \"" + key + "\" is not a 32-bit integer";
            values[key] = static_cast<int>(v.get<std::int64_t>());
        } else if (entry.contains("float")) {
            if (!entry["float"].is_number()) return "value \"" + key + "\" is not a number";
            // Read as a float, a larger number would be infinite (and saved as 0).
            const double number = entry["float"].get<double>();
            // The negated <= also fails for a NaN. 1e39 fits a double but not a float (about
            // 3.4e38 at most), so it is refused.
            if (!(std::fabs(number) <= std::numeric_limits<float>::max()))
                return "value \"" + key + "\" is beyond a float's range";
            values[key] = static_cast<float>(number);
        } else if (entry.contains("string")) {
            if (!entry["string"].is_string()) return "value \"" + key + "\" is not a string";
            values[key] = entry["string"].get<std::string>();
        } else {
            return "value \"" + key + "\" has an unknown type";
        }
    }
    return {};
}

// Moves a bad file out of the way under a name no other file has.
void KeepAside(PreferencesState& s, const std::string& why) {
    std::error_code ec;
    const fs::path aside = FileSafety::KeepAside(s.file.string(), false, ec);
    if (ec) {
        s.saveBlocked = true;
        Log::Error("Preferences: " + Describe(s.file) + " is unreadable (" + why + ") and could not be moved aside (" +
                   ec.message() + "); starting empty, and it will not be overwritten");
        return;
    }
    // The path is free again here, so a later Save can create a new file there.
    Log::Error("Preferences: " + Describe(s.file) + " is unreadable (" + why + "); kept as " + Describe(aside) +
               "; starting empty");
}

// A missing or bad file still gives a usable store, empty and not dirty, so merely reading
// preferences creates no file.
PreferencesState& Loaded() {
    PreferencesState& s = PreferencesGlobals();
    if (s.loaded) return s;
    // Set before the read, so a missing or bad file is not tried again on each call.
    s.loaded = true;
    s.file = fs::path(Application::persistentDataPath()) / Preferences::kFileName;
    // Non-blocking and capped, so a FIFO or a huge file there cannot hang the game.
    std::string text, error;
    switch (FileSafety::ReadWholeFile(s.file.string(), text, error)) {
        case FileSafety::ReadStatus::Ok: break;
        case FileSafety::ReadStatus::Missing: return s;
        default: KeepAside(s, error); return s;
    }
    // Parse fills its map as it goes. With a good first entry and a bad second one, the first must
    // not reach the store, hence the local map.
    std::map<std::string, Value, std::less<>> values;
    if (std::string why = Parse(text, values); !why.empty()) {
        KeepAside(s, why);
        return s;
    }
    s.values = std::move(values);
    return s;
}

// Null both for an absent key and for a value of another type, as get_if checks the type: after
// SetInt, GetFloat on that key gives its default. The pointer leads into the map, so the getters
// copy the value at once.
template <class T>
const T* Find(std::string_view key) {
    auto& values = Loaded().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

// The map's transparent comparator takes the string_view as it is; a std::string key is built only
// for a new entry. Storing an equal value still marks the store dirty.
void Put(std::string_view key, Value value) {
    PreferencesState& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) s.values.emplace(std::string(key), std::move(value));
    else it->second = std::move(value);
    s.dirty = true;
}

std::string Serialize(const std::map<std::string, Value, std::less<>>& values) {
    nlohmann::json json = {{"values", nlohmann::json::object()}};
    auto& out = json["values"];
    for (const auto& [key, value] : values) {
        if (auto* i = std::get_if<int>(&value)) out[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&value)) out[key] = {{"float", std::isfinite(*f) ? *f : 0.f}};
        else out[key] = {{"string", std::get<std::string>(value)}};
    }
    return json.dump(2) + "\n";
}

// Writes `text` over `target` through a fresh file beside it.
bool WriteAtomically(const fs::path& target, const std::string& text, std::string& error) {
    std::error_code ec;
    // The error code is not looked at: without the folder, the write below fails and gives the
    // reason.
    fs::create_directories(target.parent_path(), ec);
    FileSafety::WriteFailure failure;
    if (FileSafety::WriteAtomically(
            target.string(), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), failure))
        return true;
    error = failure.what + " " + Describe(failure.path) + ": " + std::strerror(failure.error);
    return false;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) { return Loaded().values.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
    PreferencesState& s = Loaded();
    auto it = s.values.find(key);
    // An absent key leaves the dirty mark alone, so it causes no write.
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty = true;
}

void Preferences::DeleteAll() {
    PreferencesState& s = Loaded();
    s.values.clear();
    s.dirty = true;
}

bool Preferences::Save() {
    if (!PreferencesGlobals().loaded) return true;  // never used: nothing to write, and no reason to read the file
    PreferencesState& s = PreferencesGlobals();
    if (!s.dirty) return true;
    if (s.saveBlocked) {
        Log::Error("Preferences: not saved: " + Describe(s.file) + " is an unreadable file that was not moved aside");
        return false;
    }
    std::string error;
    // `dirty` stays set on failure, so the next Save tries again with the values of that moment.
    if (!WriteAtomically(s.file, Serialize(s.values), error)) {
        // Told once: a full disk fails every save until space is made.
        if (s.writeNotice.Failed())
            Log::Error("Preferences: not saved: " + error + "; the game goes on, and saves again when it can");
        return false;
    }
    if (s.writeNotice.Succeeded()) Log::Info("Preferences: saved again");
    s.dirty = false;
    return true;
}

std::string Preferences::FilePath() { return Loaded().file.string(); }

// Unsaved changes, the save block and the bound path all go, so the next use may pick another
// folder.
void Preferences::Reset() { PreferencesGlobals() = PreferencesState{}; }

}  // namespace engine
