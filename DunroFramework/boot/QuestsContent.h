#pragma once
// The quests holders of the content, one file each under "Quests/" (the key
// is the file's name), read and offered to the asset loader, where the
// quest manager's QuestsHolderComponent finds its holder by key. A wrong
// file throws a ContentError naming the file and the field.

#include "core/Fwd.h"
#include "engine/Fwd.h"

namespace DunroFramework {

// Reads every holder first, then offers them: a bad file adds none.
void LoadQuestsHolders(const ZEMTFramework::Engine::ContentStore& content, engine::Addressables& assets);

}  // namespace DunroFramework
