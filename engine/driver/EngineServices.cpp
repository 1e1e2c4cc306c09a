/*
 * Connects process-wide services to one engine instance. Component readers are registered once
 * behind a static flag, while the resets, the asset loaders and the two event hooks run on each
 * call. A loader callback receives an asset's JSON and its location and returns the finished
 * object, which lets the key supply a name. Clip failures are thrown as runtime errors that begin
 * with the asset's path, so a bad asset can be found from the message alone.
 */
#include "engine/driver/EngineServices.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/app/Localization.h"
#include "engine/app/Preferences.h"
#include "engine/app/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/driver/Engine.h"
#include "engine/navigation/NavigationContent.h"
#include "engine/physics/PhysicsContent.h"
#include "engine/render-state/Material.h"
#include "engine/render-state/PresentationContent.h"
#include "engine/render-state/RenderSettings.h"
#include "engine/ui/UIJson.h"

namespace engine::detail {
namespace {

// The key "sfx/ui/click" gives "click", a key without a slash is returned whole, and one that ends
// in a slash gives an empty name.
std::string LastSegment(const std::string& key) {
    const auto slash = key.find_last_of('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

// {"name"?, "length": seconds, "channels"?, "frequency"?}, {"name"?, "wav": "content/path.wav"} or
// {"name"?, "synth": {...}} (AudioClip::Synthesize)
std::unique_ptr<AudioClip> ReadClip(const nlohmann::json& j, const AssetLocation& location) {
    const std::string where = "AudioClip \"" + location.path + "\": ";
    if (!j.is_object()) throw std::runtime_error(where + "not a JSON object");
    const std::string name =
        j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : LastSegment(location.key);
    // The order of the checks sets the priority: "synth" wins over "wav", and "wav" wins over
    // "length". The substr drops the trailing ": " from the prefix.
    if (j.contains("synth")) return AudioClip::Synthesize(name, j["synth"], where.substr(0, where.size() - 2));
    if (j.contains("wav")) {
        if (!j["wav"].is_string()) throw std::runtime_error(where + "\"wav\" is not a content path");
        const std::string wav = j["wav"].get<std::string>();
        auto file = Resources::Resolve(wav);
        if (!file) throw std::runtime_error(where + "no WAV file \"" + wav + "\"");
        std::ifstream in(*file, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The buffer iterators leave the stream's flags alone, so this test catches a file that
        // could not be opened.
        if (!in.eof() && in.fail()) throw std::runtime_error(where + "cannot read \"" + wav + "\"");
        try {
            return AudioClip::FromWav(name, bytes);
        } catch (const AudioClipFormatError& e) {
            // Rethrown as a runtime error so that the message names both the asset and the WAV
            // file.
            throw std::runtime_error(where + "\"" + wav + "\": " + e.what());
        }
    }
    // A length of zero is accepted; a negative or non-numeric one is refused.
    if (!j.contains("length") || !j["length"].is_number() || j["length"].get<float>() < 0.f)
        throw std::runtime_error(where + "needs \"wav\" or a non-negative number \"length\"");
    // A missing or non-integer channel count or frequency falls back to 1 and 44100 without an
    // error.
    const int channels = j.contains("channels") && j["channels"].is_number_integer() ? j["channels"].get<int>() : 1;
    const int frequency =
        j.contains("frequency") && j["frequency"].is_number_integer() ? j["frequency"].get<int>() : 44100;
    return AudioClip::Create(name, j["length"].get<float>(), channels, frequency);
}

}  // namespace

void AttachEngineServices(Engine& engine) {
    // Once: a reset registry keeps the engine's own types.
    static const bool contentRegistered = [] {
        RegisterUIContent();
        RegisterPhysicsContent();
        RegisterNavigationContent();
        RegisterPresentationContent();
        return true;
    }();
    (void)contentRegistered;
    Audio::Reset();
    LocalizationManager::Reset();
    Preferences::Reset();
    RenderSettings::Reset();

    engine.assets().RegisterType<AudioClip>("AudioClip", ReadClip);
    engine.assets().RegisterType<AudioMixer>("AudioMixer", [](const nlohmann::json& j, const AssetLocation& l) {
        auto mixer = AudioMixer::FromJson(j, l.path);
        // The mixer's name is replaced by the key's last segment in every case, whereas a material
        // keeps a name given in its JSON.
        mixer->SetName(LastSegment(l.key));
        return mixer;
    });
    engine.assets().RegisterType<Material>("Material", [](const nlohmann::json& j, const AssetLocation& l) {
        auto material = Material::FromJson(j, l.path);
        if (!j.contains("name")) material->SetName(LastSegment(l.key));
        return material;
    });

    engine.endOfFrame().Add([] { Audio::Advance(Time::deltaTime()); });
    Application::quitting().Add([] { Preferences::Save(); });
}

}  // namespace engine::detail
