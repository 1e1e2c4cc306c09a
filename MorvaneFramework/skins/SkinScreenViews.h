#pragma once
// What every skins screen does alike: it shows either its list of types with
// the main back button, or one type's grid titled with the type's name and a
// button back to the list; the save is written once, on leaving, when the
// visit changed what is saved; a grid counts its skins as "unlocked/total".
#include <string>

#include "engine/Fwd.h"

namespace MorvaneFramework::SkinScreenViews {

// The objects a skins screen switches; any may be missing.
struct Views {
    engine::GameObject* typeSelector = nullptr;
    engine::GameObject* backToTypeButton = nullptr;
    engine::GameObject* mainBackButton = nullptr;
};

// The list of types and the main back button; the way back to the list hides.
void ShowTypeList(const Views& views);
// The list hides; `title` gets the translation of `typeTerm` in upper case;
// the way back to the list shows instead of the main back button.
void ShowTypeGrid(const Views& views, engine::TextLabel* title, const std::string& typeTerm);
// Writes the key-value save when `saveRequired`, and clears the flag.
void SaveIfRequired(bool& saveRequired);
// "{0}/{1}" with the two counts.
std::string UnlockedCountText(int unlocked, int total);

}  // namespace MorvaneFramework::SkinScreenViews
