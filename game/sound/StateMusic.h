#pragma once
// Catalogue sounds. The background music of a game state: the state's entity looks its sound
// up in its catalogue (CustomVolumeSoundsHolderComponent) and asks world 0's
// sound system to play it; that system stops the previous music.

#include "core/Fwd.h"

namespace Game {

// Sends the catalogue's PlaySoundWithCustomVolumeCommand for `soundId`
// (SoundIdentifierMap::MainMenuBackgroundMusic, ::LevelBackgroundMusic) to
// world 0. False, with a warning naming the entity, when the entity has no
// catalogue or the catalogue no such sound: nothing is played then.
bool PlayStateMusic(ZEMTFramework::Core::Entity* stateEntity, int soundId);

// A catalogue sound (SoundIdentifierMap::CollectFX, ...) from whichever
// entity of world 0 holds the catalogue. False, quietly, when there is none
// (a scene without the game's sound) or it lacks the sound.
bool PlayCatalogueSound(int soundId);

}  // namespace Game
