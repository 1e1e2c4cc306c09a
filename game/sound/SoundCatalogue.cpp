/*
 * Reads the catalogue and its clip records from JSON resources. Load walks the sounds, then the
 * volumes, and calls LoadClip for each sound, which builds the clip from a synth description, a
 * bare length or a WAV file. A bad field throws from wherever it is found, and the loader's one
 * catch logs it and returns null, so a caller gets a complete catalogue or none.
 */
#include "game/sound/SoundCatalogue.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/base/ZEMTDebug.h"
#include "engine/app/Resources.h"
#include "engine/audio/AudioClip.h"

namespace Game {

using ZEMTFramework::Core::ZEMTDebug;

namespace {

// Its message begins with the path of the bad field. Being a std::exception, it shares one catch
// with the type errors that the JSON library throws.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Matching is exact, so "music" in lower case throws. An absent field does not come here, because
// Load picks Default for it, but an explicit null does and is refused.
Commands::SoundType ParseType(const nlohmann::json& j, const std::string& field) {
    if (!j.is_string()) throw FieldError(field + ": expected \"Default\", \"FX\" or \"Music\"");
    const std::string name = j.get<std::string>();
    if (name == "Default") return Commands::SoundType::Default;
    if (name == "FX") return Commands::SoundType::FX;
    if (name == "Music") return Commands::SoundType::Music;
    throw FieldError(field + ": unknown sound type \"" + name + "\"");
}

// Tests contains first, because operator[] on a const JSON object must not be given a missing key.
// An empty Id in the second volume entry gives "volumes[1].Id: expected a name".
std::string Text(const nlohmann::json& entry, const char* key, const std::string& where) {
    if (!entry.contains(key) || !entry[key].is_string() || entry[key].get<std::string>().empty())
        throw FieldError(where + "." + key + ": expected a name");
    return entry[key].get<std::string>();
}

}  // namespace

std::shared_ptr<engine::AudioClip> SoundCatalogue::LoadClip(std::string_view resourcePath) {
    const std::string file(resourcePath);
    std::optional<nlohmann::json> json = engine::Resources::LoadJson(resourcePath);
    if (!json || !json->is_object()) {
        ZEMTDebug::LogError("[Sound] clip " + file + ": missing or not a JSON object");
        return nullptr;
    }
    // The fallback name is the last part of the path: "Sounds/MainMenuMusic" gives
    // "MainMenuMusic". Without a slash find_last_of returns npos, and npos + 1 wraps to 0, so the
    // whole path is used.
    const std::string name = json->value("name", file.substr(file.find_last_of('/') + 1));
    try {
        // The keys are tried in a fixed order: a record with both "synth" and "length" is
        // synthesized, and "wav" is read only when neither is there.
        if (json->contains("synth")) return engine::AudioClip::Synthesize(name, (*json)["synth"], "");
        if (json->contains("length")) {
            const nlohmann::json& length = (*json)["length"];
            if (!length.is_number() || length.get<double>() < 0)
                throw FieldError("length: expected a number of seconds, 0 or more");
            // An absent channel count or frequency takes the default given here, while one of a
            // non-numeric type throws and fails the clip.
            return std::shared_ptr<engine::AudioClip>(engine::AudioClip::Create(
                name, length.get<float>(), json->value("channels", 1), json->value("frequency", 44100)));
        }
        // A record with none of the three keys also ends up here and is reported as "clip.wav:
        // expected a name".
        const std::string wav = Text(*json, "wav", "clip");
        auto path = engine::Resources::Resolve(wav);
        if (!path) throw FieldError("wav: no file \"" + wav + "\"");
        std::ifstream in(*path, std::ios::binary);
        // The extra parentheses round the first iterator keep this from being parsed as a function
        // declaration.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return std::shared_ptr<engine::AudioClip>(engine::AudioClip::FromWav(name, bytes));
    } catch (const std::exception& e) {
        ZEMTDebug::LogError("[Sound] clip " + file + ": " + e.what());
        return nullptr;
    }
}

// One bad entry fails the whole load: the throw leaves the loop, and the entries gathered so far
// are freed with the local catalogue.
std::unique_ptr<SoundCatalogue> SoundCatalogue::Load(std::string_view resourcePath) {
    const std::string file(resourcePath);
    std::optional<nlohmann::json> json = engine::Resources::LoadJson(resourcePath);
    if (!json || !json->is_object()) {
        ZEMTDebug::LogError("[Sound] " + file + ": missing or not a JSON object");
        return nullptr;
    }
    auto catalogue = std::make_unique<SoundCatalogue>();
    try {
        // A missing list counts as an empty one, so a catalogue without "sounds" or "volumes"
        // still loads.
        const nlohmann::json sounds = json->value("sounds", nlohmann::json::array());
        if (!sounds.is_array()) throw FieldError("sounds: expected a list");
        for (std::size_t i = 0; i < sounds.size(); ++i) {
            const std::string where = "sounds[" + std::to_string(i) + "]";
            const nlohmann::json& entry = sounds[i];
            if (!entry.is_object()) throw FieldError(where + ": expected an object");
            Components::CustomVolumeSoundAndID sound;
            sound.SoundIdentifier = std::make_shared<SoundIdentifier>(Text(entry, "SoundIdentifier", where));
            sound.AudioClip = LoadClip(Text(entry, "AudioClip", where));
            // LoadClip has already logged what is wrong with the clip; this second message adds
            // which entry asked for it.
            if (!sound.AudioClip) throw FieldError(where + ".AudioClip: the clip cannot be read");
            sound.IsRepeatable = entry.value("IsRepeatable", false);
            sound.SoundType = entry.contains("SoundType") ? ParseType(entry["SoundType"], where + ".SoundType")
                                                          : Commands::SoundType::Default;
            // Each entry gets an identifier object of its own, so equal names are matched through
            // Id() and not by comparing pointers.
            sound.SoundCustomVolumeIdentifier =
                std::make_shared<SoundCustomVolumeIdentifier>(Text(entry, "SoundCustomVolumeIdentifier", where));
            catalogue->sounds.push_back(std::move(sound));
        }
        const nlohmann::json volumes = json->value("volumes", nlohmann::json::array());
        if (!volumes.is_array()) throw FieldError("volumes: expected a list");
        for (std::size_t i = 0; i < volumes.size(); ++i) {
            const std::string where = "volumes[" + std::to_string(i) + "]";
            const nlohmann::json& entry = volumes[i];
            if (!entry.is_object() || !entry.contains("Volume") || !entry["Volume"].is_number())
                throw FieldError(where + ".Volume: expected a number");
            catalogue->volumes.push_back({std::make_shared<SoundCustomVolumeIdentifier>(Text(entry, "Id", where)),
                                          entry["Volume"].get<float>()});
        }
    } catch (const std::exception& e) {
        ZEMTDebug::LogError("[Sound] " + file + ": field " + e.what());
        return nullptr;
    }
    return catalogue;
}

}  // namespace Game
