// Event names built at run time, and that their upper-casing does not follow
// the device's culture.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>

#include "commands/records/AnalyticsEventNames.h"

namespace {

namespace Names = Commands::AnalyticsEventNames;

// Switches the process to a Turkish culture when the machine has one, so the
// names are checked where culture-dependent upper-casing would differ.
class TurkishCulture {
public:
    TurkishCulture() {
        for (const char* name : {"tr_TR.UTF-8", "tr_TR.utf8", "tr_TR"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                try {
                    previous = std::locale::global(std::locale(name));
                } catch (const std::runtime_error&) {
                }
                active = true;
                break;
            }
        }
    }
    ~TurkishCulture() {
        std::setlocale(LC_ALL, "C");
        std::locale::global(previous);
    }
    bool active = false;

private:
    std::locale previous = std::locale::classic();
};

TEST(AnalyticsEventNames, BuiltNames) {
    TurkishCulture culture;
    struct Case {
        std::string built;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {Names::SkinUnlock("HEAD", "Red Cap"), "SKIN_UNLOCK_HEAD:RED_CAP"},
        {Names::SceneLoadStarted("Main Menu"), "SCENE_LOAD_STARTED_MAIN_MENU"},
        {Names::SceneLoadEnded("Main Menu"), "SCENE_LOAD_ENDED_MAIN_MENU"},
        // "i" must become the ASCII "I", never the Turkish dotted capital.
        {Names::SceneLoadStarted("lighthouse island"), "SCENE_LOAD_STARTED_LIGHTHOUSE_ISLAND"},
        {Names::FunnySkinUnlock("pink unicorn hat"), "SKIN_UNLOCK_PINK_UNICORN_HAT"},
        // Letters beyond ASCII are left as they are.
        {Names::ToEventToken("çay ı"), "çAY_ı"},
        {Names::NewBodySelected("Baby"), "New_Body_Selected:Body_Baby"},
        {Names::CollectedCorrectParts(3, 10, 7), "Collected:Session_3:CorrectParts_10_7"},
        {Names::CollectedBodyPart(1, 150, true), "Collected:Session_1:BodyPart_150:Correct"},
        {Names::DroppedBodyPart(2, 4, false), "Dropped:Session_2:BodyPart_4:Wrong"},
        {Names::CataclysmKillPlayer("Tornado"), "Cataclysm:Tornado:KillPlayer"},
        {Names::Vote("ColorTower"), "Vote_ColorTower"},
        {Names::LikedMode("Race"), "Liked_mode:Race"},
        {Names::AdsRewarded(""), "ads:rewarded:"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
    if (!culture.active) {
        GTEST_LOG_(INFO) << "no Turkish locale on this machine; checked under the default one";
    }
}

}  // namespace
