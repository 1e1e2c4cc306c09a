#pragma once
// The main menu's screens as content names them (fields: data/README.md,
// "The main menu's screens"): the picker wheel and its roulette screen, the
// settings screen, and the click bindings by which the menu's buttons open
// screens and popups (what an editor binds to a button's click).
namespace DunroFramework {

void RegisterMenuScreensContent();

}  // namespace DunroFramework
