#pragma once
// The leaderboard table, its rows and the like button as content names them
// (fields: data/README.md, "The main menu's screens"), and a plain screen of
// the scriptable UI for screens with no behaviour of their own.
namespace DunroFramework {

void RegisterLeaderboardsContent();

}  // namespace DunroFramework
