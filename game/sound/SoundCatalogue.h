#pragma once
// The sound catalogue as content: a list of entries, each naming its sound
// identifier, its clip (a clip record of the content folder), loop flag,
// sound type and volume level. The loader owns the clips it reads.
//
//   {"sounds": [{"SoundIdentifier": "MainMenuBackgroundMusic",
//                "AudioClip": "Sounds/MainMenuMusic", "IsRepeatable": true,
//                "SoundType": "Music", "SoundCustomVolumeIdentifier": "Medium"}],
//    "volumes": [{"Id": "Medium", "Volume": 0.6}]}
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Fwd.h"
#include "game/sound/SoundComponents.h"

namespace Game {

struct SoundCatalogue {
    static constexpr const char* DefaultPath = "StaticData/SoundCatalogue";

    std::vector<Components::CustomVolumeSoundAndID> sounds;
    std::vector<Components::IdToVolumeContainer> volumes;

    // Null (logged, naming the file and the field) when the catalogue or one
    // of its clips is missing or wrong.
    static std::unique_ptr<SoundCatalogue> Load(std::string_view resourcePath = DefaultPath);
    // A clip record: {"length": seconds}, {"wav": "path.wav"} or {"synth":
    // {...}} (engine/audio/AudioClip.h); null, logged, when it cannot be read.
    static std::shared_ptr<engine::AudioClip> LoadClip(std::string_view resourcePath);
};

}  // namespace Game
