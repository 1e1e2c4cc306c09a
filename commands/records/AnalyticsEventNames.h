#pragma once
// The names the game puts into AnalyticsEventCommand.EventName: fixed names
// as constants, names built at run time as functions. Spelling is part of
// the reports ("MainManuState" included).
#include <string>
#include <string_view>

namespace Commands::AnalyticsEventNames {

// Game states entering and leaving.
inline constexpr std::string_view EnterInitAnalyticsSDKStateSystem = "Enter:InitAnalyticsSDKStateSystem";
inline constexpr std::string_view ExitInitAnalyticsSDKStateSystem = "Exit:InitAnalyticsSDKStateSystem";
inline constexpr std::string_view RemoteConfigSuccess = "RemoteConfig:success";
inline constexpr std::string_view RemoteConfigFail = "RemoteConfig:fail";
inline constexpr std::string_view ExitLoadRemoteConfigState = "Exit:LoadRemoteConfigState";
inline constexpr std::string_view EnterInitLegacyServicesState = "Enter:InitLegacyServicesState";
inline constexpr std::string_view ExitInitLegacyServicesState = "Exit:InitLegacyServicesState";
inline constexpr std::string_view EnterMainMenuState = "Enter:MainManuState";
inline constexpr std::string_view ExitMainMenuState = "Exit:MainManuState";
inline constexpr std::string_view EnterLoadLevelState = "Enter:LoadLevelState";
inline constexpr std::string_view ExitLoadLevelState = "Exit:LoadLevelState";
inline constexpr std::string_view EnterLevelInProgressState = "Enter:LevelInProgressState";
inline constexpr std::string_view ExitLevelInProgressState = "Exit:LevelInProgressState";
inline constexpr std::string_view EnterLoseState = "Enter:LoseState";
inline constexpr std::string_view ExitLoseState = "Exit:LoseState";
inline constexpr std::string_view EnterWinState = "Enter:WinState";
inline constexpr std::string_view PlayerWin = "Player Win";
inline constexpr std::string_view ExitWinState = "Exit:WinState";
inline constexpr std::string_view EnterResetState = "Enter:ResetState";
inline constexpr std::string_view ExitResetState = "Exit:ResetState";
inline constexpr std::string_view EnterReturnToMainMenuState = "Enter:ReturnToMainMenuState";
inline constexpr std::string_view ExitReturnToMainMenuState = "Exit:ReturnToMainMenuState";

// Windows, gameplay and services.
inline constexpr std::string_view MainMenuLoaded = "main_menu:loaded";
inline constexpr std::string_view MainMenuCharacterSelected = "main_menu:CharacterSelected";
inline constexpr std::string_view MainMenuMapSelected = "main_menu:MapSelected";
inline constexpr std::string_view LoadingMainMode = "loading:MainMode";
inline constexpr std::string_view AllPartsCollected = "All Parts Collected";
inline constexpr std::string_view LevelFailedCount = "LEVEL_FAILED_COUNT";
inline constexpr std::string_view ColorTowerLevelFailed = "COLORTOWER_LEVEL_FAILED";
inline constexpr std::string_view ColorTowerBotsWaitingEnded = "COLORTOWER_BOTS_WAITING_ENDED";
inline constexpr std::string_view FirstLook = "FirstLook";
inline constexpr std::string_view FirstMove = "FirstMove";
inline constexpr std::string_view GameStartedMobile = "GAME_STARTED_MOBILE";
inline constexpr std::string_view GameStartedPc = "GAME_STARTED_PC";
inline constexpr std::string_view ReviewSuccess = "REVIEW_SUCCESS";
inline constexpr std::string_view ReviewFail = "REVIEW_FAIL";
inline constexpr std::string_view ShortcutSuccess = "SHORTCUT_SUCCESS";
inline constexpr std::string_view ShortcutFail = "SHORTCUT_FAIL";

// Ad revenue event of the analytics service and its design-event prefixes.
inline constexpr std::string_view AdImpression = "ad_impression";
inline constexpr std::string_view AdsInterstitial = "ads:interstitial";
inline constexpr std::string_view AdsRewardedPrefix = "ads:rewarded:";

// Upper-cases ASCII letters only, the same on every device: the device's
// culture must not change event names (under a Turkish culture "i" would
// become a dotted capital I). Other bytes, UTF-8 sequences included, are
// kept as they are.
std::string ToUpperInvariant(std::string_view text);

// Upper-cased invariantly, each blank replaced by "_": "Main Menu" gives
// "MAIN_MENU".
std::string ToEventToken(std::string_view text);

// "Vote_" + the mode's name.
std::string Vote(std::string_view modeName);
// "New_Body_Selected:Body_{0}" with the body type's name.
std::string NewBodySelected(std::string_view bodyTypeName);
// "Collected:Session_{0}:CorrectParts_{1}_{2}": session, all parts,
// correctly collected parts.
std::string CollectedCorrectParts(int session, int allParts, int correctParts);
// "Collected:Session_{0}:BodyPart_{1}:{2}" with "Correct" or "Wrong".
std::string CollectedBodyPart(int session, int collectedCount, bool correct);
// "Dropped:Session_{0}:BodyPart_{1}:{2}" with "Correct" or "Wrong".
std::string DroppedBodyPart(int session, int droppedCount, bool correct);
// "Cataclysm:" + name + ":KillPlayer".
std::string CataclysmKillPlayer(std::string_view cataclysmName);
// "SCENE_LOAD_STARTED_" / "SCENE_LOAD_ENDED_" + the scene name as a token.
std::string SceneLoadStarted(std::string_view sceneName);
std::string SceneLoadEnded(std::string_view sceneName);
// "SKIN_UNLOCK_{0}:{1}": the skin type's name, the skin asset's name as a
// token.
std::string SkinUnlock(std::string_view skinTypeName, std::string_view skinAssetName);
// "SKIN_UNLOCK_" + the funny skin asset's name as a token.
std::string FunnySkinUnlock(std::string_view skinAssetName);
// "Liked_mode:" + the mode's name.
std::string LikedMode(std::string_view modeName);
// "ads:rewarded:" + the placement.
std::string AdsRewarded(std::string_view placement);

}  // namespace Commands::AnalyticsEventNames
