/*
 * Turns the names of sounds and volume levels into integer ids at compile time, so that code
 * refers to a sound by constant and a catalogue can be searched by number. The two identifier
 * classes only inherit their base's constructors; what they add is a type of their own, so a sound
 * id and a volume id cannot be mixed up where the type is asked for.
 */
#pragma once
// Identifier kinds of the sound catalogue and the ids of the game's sounds
// and volume levels (name hashes).
#include "core/base/IndexGenerator.h"
#include "core/blueprints/IdentifierContainer.h"

namespace Game {

class SoundIdentifier : public ZEMTFramework::Engine::IdentifierContainer {
public:
    using IdentifierContainer::IdentifierContainer;
};

class SoundCustomVolumeIdentifier : public ZEMTFramework::Engine::IdentifierContainer {
public:
    using IdentifierContainer::IdentifierContainer;
};

struct SoundIdentifierMap {
    using IndexGenerator = ZEMTFramework::Core::IndexGenerator;
    static constexpr int CollectFX = IndexGenerator::GetIndexForType("CollectFX");
    static constexpr int FailedFX = IndexGenerator::GetIndexForType("FailedFX");
    static constexpr int LevelBackgroundMusic = IndexGenerator::GetIndexForType("LevelBackgroundMusic");
    static constexpr int MainMenuBackgroundMusic = IndexGenerator::GetIndexForType("MainMenuBackgroundMusic");
    static constexpr int SpawnFX = IndexGenerator::GetIndexForType("SpawnFX");
};
// The id comes from the string, not from the constant's name: renaming the constant keeps the
// number, while editing the string changes it and stops the build here.
static_assert(SoundIdentifierMap::LevelBackgroundMusic == 1019736611);
static_assert(SoundIdentifierMap::MainMenuBackgroundMusic == 1929668632);

struct SoundCustomVolumeIdentifierMap {
    using IndexGenerator = ZEMTFramework::Core::IndexGenerator;
    static constexpr int High = IndexGenerator::GetIndexForType("High");
    static constexpr int Low = IndexGenerator::GetIndexForType("Low");
    static constexpr int Medium = IndexGenerator::GetIndexForType("Medium");
};
// The ids are hashes, so their order says nothing about loudness: High (150762940) is a smaller
// number than Medium (521727757).
static_assert(SoundCustomVolumeIdentifierMap::High == 150762940);
static_assert(SoundCustomVolumeIdentifierMap::Medium == 521727757);

}  // namespace Game
