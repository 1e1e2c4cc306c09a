// The README's run: the game boots to the main menu, the scripted player
// starts the main mode and plays the level to its win; a second run finds
// the saves of the first; the same seed tells the same story.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "support/GameProcess.h"

namespace {

std::string HomeDir(const std::string& name) { return std::string(ZEMT_BINARY_DIR) + "/" + name; }

std::string Home(const std::string& name) {
    const std::string dir = HomeDir(name);
    std::filesystem::remove_all(dir);
    return "HOME=" + dir + " XDG_DATA_HOME=";
}

// One value of a table of the key-value save ("intSaveDict", ...), or null.
nlohmann::json SavedValue(const std::string& home, const char* table, const std::string& key) {
    std::ifstream in(HomeDir(home) + "/.local/share/zemt/vrkqnd.json");
    const nlohmann::json save = nlohmann::json::parse(in, nullptr, false);
    if (save.is_discarded() || !save.contains(table)) return nullptr;
    for (const auto& entry : save[table]["_serializedList"])
        if (entry.value("Key", "") == key) return entry["Value"];
    return nullptr;
}

// The story lines, without what differs between machines and folders.
std::string Story(const std::string& output) {
    std::istringstream in(output);
    std::string line, story;
    while (std::getline(in, line)) {
        const bool told =
            line.find("[Run]") != std::string::npos || line.find("[LevelManager] part") != std::string::npos;
        if (told && line.find("wall time") == std::string::npos && line.find("saves in") == std::string::npos)
            story += line + "\n";
    }
    return story;
}

std::size_t Find(const std::string& text, const std::string& part, std::size_t from = 0) {
    return text.find(part, from);
}

TEST(MainModeRunTest, BootsToTheMenuStartsTheMainModeAndPlaysACoursePart) {
    const GameRun run = RunGame("--seed 11 --verbose", Home("main-mode-run-home"));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string& out = run.output;
    std::size_t at = 0;
    for (const char* change :
         {"[Run] saves in", "game state 0 -> LoadPlayerState", "game state LoadPlayerState -> InitAdsSDKState",
          "game state InitAdsSDKState -> InitAnalyticsSDKState",
          "game state InitAnalyticsSDKState -> LoadRemoteConfigState",
          "game state LoadRemoteConfigState -> InitLegacyServicesState",
          "game state InitLegacyServicesState -> MainMenuState", "the scripted player picks the main mode",
          "game state MainMenuState -> LoadLevelState", "game state LoadLevelState -> LevelInProgressState"}) {
        at = Find(out, change, at);
        ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << change << "\n" << out;
    }
    EXPECT_NE(Find(out, "[LevelManager] part 1:"), std::string::npos) << out;
    EXPECT_TRUE(Find(out, "[Run] checkpoint 1 reached", at) != std::string::npos ||
                Find(out, "[Run] the player fell", at) != std::string::npos)
        << out;
    // The seed's run falls; the level's UI controller opens the failed screen
    // and the scripted player's Retry puts the player back on the course.
    const std::size_t fell = Find(out, "[Run] the player fell off the course (1)", at);
    ASSERT_NE(fell, std::string::npos) << out;
    const std::size_t tapped = Find(out, "[Run] the scripted player taps Retry", fell);
    EXPECT_NE(tapped, std::string::npos) << out;
    EXPECT_NE(Find(out, "[Run] the player is back at the last checkpoint", tapped), std::string::npos) << out;
    EXPECT_EQ(Find(out, "no failed screen is open"), std::string::npos) << out;
    EXPECT_NE(Find(out, "[Run] summary: "), std::string::npos) << out;
    EXPECT_EQ(Find(out, "error"), std::string::npos) << out;
    // The verbose console shows the chatter too, without the editor's markup.
    EXPECT_NE(Find(out, "Bot: deciding"), std::string::npos) << out;
    EXPECT_NE(Find(out, " GamePhasesSystem:  loaded Player -> InitAdsSDKState"), std::string::npos) << out;
    EXPECT_EQ(Find(out, "<color="), std::string::npos) << out;
}

TEST(MainModeRunTest, ASecondRunReadsTheSavesOfTheFirst) {
    const std::string home = Home("main-mode-saves-home");
    const GameRun first = RunGame("--seed 3", home);
    // The coins and the course progress of the finished part are on disk.
    const nlohmann::json coins = SavedValue("main-mode-saves-home", "intSaveDict", "CoinsAmount");
    ASSERT_TRUE(coins.is_number_integer()) << first.output;
    EXPECT_GT(coins.get<int>(), 0);
    const nlohmann::json parts = SavedValue("main-mode-saves-home", "intSaveDict", "LevelCompletedCount");
    ASSERT_TRUE(parts.is_number_integer()) << first.output;
    EXPECT_GE(parts.get<int>(), 1);
    EXPECT_EQ(SavedValue("main-mode-saves-home", "boolSaveDict", "World1_WAS_FINISHED"), true);
    EXPECT_TRUE(SavedValue("main-mode-saves-home", "stringSaveDict", "LevelProgress_World1").is_string());
    // The won level paid its reward into the score and wrote the player's save.
    const nlohmann::json score = SavedValue("main-mode-saves-home", "intSaveDict", "PlayerScore");
    ASSERT_TRUE(score.is_number_integer()) << first.output;
    EXPECT_GT(score.get<int>(), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(HomeDir("main-mode-saves-home") + "/.local/share/zemt/save.data"));
    // The menu tour bought the cap with the level's coins and wears it.
    EXPECT_EQ(SavedValue("main-mode-saves-home", "boolSaveDict", "head_cap"), true) << first.output;
    EXPECT_EQ(SavedValue("main-mode-saves-home", "stringSaveDict", "PLAYERSKINS_HEAD"), "head_cap") << first.output;
    // Its one case was opened: none is left, and the case's first, scripted draw gave the epic hat.
    EXPECT_EQ(SavedValue("main-mode-saves-home", "intSaveDict", "EpicCaseCount"), 0) << first.output;
    // It waited in the menu for the first playtime reward, the one-time welcome
    // coins, and claimed it: the claim is saved and its coins are in the balance.
    EXPECT_NE(Find(first.output, "] [Run] the scripted player claims the playtime reward: PlaytimeWelcomeCoins, 300: "),
              std::string::npos)
        << first.output;
    EXPECT_EQ(SavedValue("main-mode-saves-home", "boolSaveDict", "PlaytimeWelcomeCoins"), true) << first.output;
    EXPECT_GE(coins.get<int>(), 300) << first.output;
    const GameRun second = RunGame("--seed 3", home);
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_NE(Find(first.output, "zemt: none"), std::string::npos) << first.output;
    EXPECT_NE(Find(first.output, "[Run] player: launch 1, first game yes"), std::string::npos) << first.output;
    EXPECT_NE(Find(second.output, "vrkqnd.json"), std::string::npos) << second.output;
    // The second run starts from what the first one saved.
    const std::string carried = "[Run] player: launch 2, first game no, score " + std::to_string(score.get<int>()) +
                                ", coins " + std::to_string(coins.get<int>()) + ", course parts finished " +
                                std::to_string(parts.get<int>());
    EXPECT_NE(Find(second.output, carried), std::string::npos) << carried << "\n" << second.output;
    // The quest line moved on in the first run: the win closed its first
    // stage, the second level its second; both came back from the save, so
    // no quest of theirs starts again.
    EXPECT_LT(Find(first.output, "] [Run] quest MainQuests stage 0 complete"),
              Find(first.output, "] [Run] quest MainQuests stage 1 complete"))
        << first.output;
    EXPECT_NE(Find(first.output, "] [Run] quest MainQuests stage 1 complete"), std::string::npos) << first.output;
    EXPECT_NE(Find(second.output, "] [Run] the player's save brings quests MainQuests stages 0, 1 completed"),
              std::string::npos)
        << second.output;
    EXPECT_EQ(Find(second.output, "] [Run] quest WinALevelQuest"), std::string::npos) << second.output;
    // The second launch asks for a store review on the menu, over the menu
    // (the tap on its Close lands); the first does not.
    EXPECT_EQ(Find(first.output, "the review popup opens"), std::string::npos) << first.output;
    const std::size_t review =
        Find(second.output, "] [Run] the review popup opens under MainCanvas: \"Enjoying the game? Rate us!\"");
    ASSERT_NE(review, std::string::npos) << second.output;
    EXPECT_NE(Find(second.output, "] [Run] the scripted player taps the review popup's Close", review),
              std::string::npos)
        << second.output;
    // It comes back wearing the cap, which it does not buy again.
    EXPECT_NE(Find(second.output, "] [Run] the player wears on the head: Cap"), std::string::npos) << second.output;
    EXPECT_EQ(Find(second.output, "] [Run] bought and equipped Cap"), std::string::npos) << second.output;
    // The welcome coins are given once ever: the second run's first reward is their replacer.
    EXPECT_NE(Find(second.output, "] [Run] the scripted player claims the playtime reward: PlaytimeCoins50, 50: "),
              std::string::npos)
        << second.output;
    EXPECT_EQ(Find(second.output, "claims the playtime reward: PlaytimeWelcomeCoins"), std::string::npos)
        << second.output;
    // Without --verbose the console keeps to the story, warnings and errors.
    for (const GameRun* run : {&first, &second}) {
        std::istringstream in(run->output);
        std::string line;
        while (std::getline(in, line))
            EXPECT_TRUE(line.find("] [Run] ") != std::string::npos || line.rfind("[Run] summary: ", 0) == 0 ||
                        line.rfind("warning: ", 0) == 0 || line.rfind("error: ", 0) == 0)
                << line;
    }
}

TEST(MainModeRunTest, TheSameSeedTellsTheSameStory) {
    // The course's parts are told in the verbose log.
    const GameRun a = RunGame("--seed 7 --verbose", Home("main-mode-story-a"));
    const GameRun b = RunGame("--seed 7 --verbose", Home("main-mode-story-b"));
    ASSERT_EQ(a.status, 0) << a.output;
    ASSERT_EQ(b.status, 0) << b.output;
    EXPECT_NE(Story(a.output).find("LevelInProgressState"), std::string::npos) << a.output;
    // The scripted player takes the player, beside the level's bots, from the
    // part's start to its big checkpoint, and the next part is built.
    EXPECT_NE(Story(a.output).find("] [Run] big checkpoint 2 reached; course part 2 is built ahead"), std::string::npos)
        << a.output;
    EXPECT_NE(Story(a.output).find("] [LevelManager] part 2: "), std::string::npos) << a.output;
    EXPECT_EQ(Story(a.output), Story(b.output));
}

// The scripted player wins the level on every course a seed builds: the
// story runs from the menu through the checkpoints, a fall and its Retry,
// the goal, the win window and the home button's way back to the menu, the
// menu's screens and a mini-game entered from it, to a second level, and the
// run ends by itself; interstitials come on the way.
class MainModeWinTest : public ::testing::TestWithParam<int> {};

TEST_P(MainModeWinTest, WinsTheLevelAndStartsASecondOne) {
    const std::string seed = "--seed " + std::to_string(GetParam());
    const GameRun run = RunGame(seed, Home("main-mode-win-" + std::to_string(GetParam())));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string& out = run.output;
    std::size_t at = 0;
    for (const char* line :
         {"] [Run] game state InitLegacyServicesState -> MainMenuState",
          "] [Run] the scripted player picks the main mode",
          "] [Run] game state LoadLevelState -> LevelInProgressState",
          "] [Run] the HUD's inventory is redrawn: 4 slots, no items", "] [Run] checkpoint 1 reached",
          "] [Run] the player fell off the course (1)", "] [Run] the scripted player taps Retry",
          "] [Run] the player is back at the last checkpoint",
          "] [Run] the scripted player taps the move-speed booster button",
          "] [Run] the rewarded ad played to its end: the move-speed booster is on", "] [Run] the goal is reached",
          "] [Run] game state LevelInProgressState -> WinState", "] [Run] the win window opens; reward +",
          "] [Run] the scripted player taps the win window's Close",
          "] [Run] the scripted player taps the level's home button",
          "] [Run] the scripted player taps the exit confirmation",
          "] [Run] game state WinState -> ReturnToMainMenuState", "-> MainMenuState",
          // The level's course goes with it; the menu shows its own figure.
          "] [Run] behind the menu: the character figure, 0 course pieces, the camera at the menu's view",
          "] [Run] the scripted player tours the main menu's screens", "] [Run] the playtime rewards screen is open",
          "] [Run] the wheel of fortune is open", "] [Run] the scripted player taps the wheel's Spin",
          "] [Run] the wheel stops; the player now has ", "] [Run] the trail shop is open",
          "] [Run] the settings screen is open; language English", "] [Run] the language is now Russian",
          "] [Run] the language is now English", "] [Run] the skins screen is open", "] [Run] bought and equipped Cap",
          "] [Run] the player wears on the head: Cap",
          "] [Run] the case preview shows Epic Case: 8 possible items, 1 held",
          "] [Run] the case opens: EPIC, the skin Cool Hat", "] [Run] the case's result reads \"Cool Hat\"",
          "] [Run] the shop screen is open on its currency page", "] [Run] the leaderboard is open with 10 rows",
          "] [Run] the player's own row reads place ", "] [Run] the scripted player taps the leaderboard's Like",
          "] [Run] the in-development notice is open", "] [Run] the player waits in the menu for the playtime reward",
          "] [Run] the scripted player claims the playtime reward: PlaytimeWelcomeCoins, 300",
          "] [Run] the menu tour is over", "] [Run] the scripted player taps the menu's Games",
          "] [Run] the player enters red light, green light from the menu", "] [Run] red light, green light is on: ",
          "] [Run] the head-up view reads \"Walk on green light, freeze on red light!\"",
          "] [Run] the scripted player walks at the doll", "] [Run] the head-up view reads \"RED LIGHT: STOP!\"",
          "] [Run] red light: the scripted player does not stop in time",
          "] [Run] red light, green light ends: the doll caught the player moving on red; lost",
          "] [Run] the scripted player taps the lose window's menu button", "] [Run] back in the menu",
          "] [Run] the scripted player picks the main mode",
          "] [Run] game state LoadLevelState -> LevelInProgressState", "] [Run] a second level is under way",
          "] [Run] the course has told its story; quitting", "[Run] summary: level won, reward +",
          "[Run] summary: saves in"}) {
        at = Find(out, line, at);
        ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << line << "\n" << out;
    }
    // The interstitial gate's periodic request counts down with the game
    // paused, then shows its ad; the way back to the menu shows one too.
    std::size_t ad = 0;
    for (const char* line :
         {"] [Run] the ad-break countdown opens and the game pauses: 3", "] [Run] the ad-break countdown reads 2",
          "] [Run] the ad-break countdown reads 1", "] [Run] the ad-break countdown ends: \"Loading ad...\"",
          "] [Run] an interstitial ad is shown (", "] [Run] the interstitial ad is closed"}) {
        ad = Find(out, line, ad);
        ASSERT_NE(ad, std::string::npos) << "missing, or out of order: " << line << "\n" << out;
    }
    // The first ad break waits the remote configuration's ad cooldown
    // ("AdsConfig" Cooldown, 30 s of game time) at least.
    const std::size_t firstBreak = Find(out, "] [Run] the ad-break countdown opens");
    const std::size_t lineStart = out.rfind('\n', firstBreak) + 1;
    EXPECT_GE(std::stoi(out.substr(lineStart + 1, firstBreak - lineStart - 1)), 30 * 60) << out;
    const std::size_t backToMenu = Find(out, "] [Run] game state WinState -> ReturnToMainMenuState");
    const std::size_t menuAd = Find(out, "] [Run] an interstitial ad is shown (", backToMenu);
    EXPECT_LT(menuAd, Find(out, "] [Run] a second level is under way")) << out;
    // The player starts at the first big checkpoint's stand, whose buy frame offers its skin.
    EXPECT_NE(Find(out, "] [Run] the player is at a shop stand: its buy frame shows "), std::string::npos) << out;
    // Every body part is picked up before the goal, whenever the fall comes.
    const std::size_t collected = Find(out, "] [Run] the scripted player picks up a body part (5 of 5)");
    EXPECT_LT(collected, Find(out, "] [Run] the goal is reached")) << out;
    // The win writes the player's save, and no fall repeats itself at one place.
    EXPECT_NE(Find(out, "written in this run: save.data"), std::string::npos) << out;
    EXPECT_EQ(Find(out, "the player fell off the course (4)"), std::string::npos) << out;
    EXPECT_EQ(Find(out, "error"), std::string::npos) << out;
    // The mini-game's scene is played with the menu's put away, and the
    // menu is whole again after it: the game flow never left the menu.
    EXPECT_NE(Find(out, "objects of its scene, the menu put away"), std::string::npos) << out;
    EXPECT_EQ(Find(out, "the player is still in"), std::string::npos) << out;
    EXPECT_EQ(Find(out, "MainMenuState -> ReturnToMainMenuState"), std::string::npos) << out;

    const GameRun again = RunGame(seed, Home("main-mode-win-again-" + std::to_string(GetParam())));
    EXPECT_EQ(Story(out), Story(again.output));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MainModeWinTest, ::testing::Values(1, 6, 11));

}  // namespace
