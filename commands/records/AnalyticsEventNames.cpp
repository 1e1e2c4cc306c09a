/*
 * Builds analytics event names at run time by joining fixed text with names and numbers. Scene
 * names and skin asset names first pass through the token conversion, while mode, body type,
 * cataclysm, skin type and placement names go in exactly as given. An empty name leaves just the
 * fixed text.
 */
#include "commands/records/AnalyticsEventNames.h"

namespace Commands::AnalyticsEventNames {

namespace {

// The result owns its characters, so temporaries may be passed as the views: they live until the
// whole calling expression ends.
std::string Concat(std::string_view a, std::string_view b) {
    std::string s;
    s.reserve(a.size() + b.size());
    s.append(a).append(b);
    return s;
}

std::string_view Verdict(bool correct) { return correct ? "Correct" : "Wrong"; }

}  // namespace

std::string ToUpperInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // For 'm', 109 - 97 + 65 gives 77, which is 'M'.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string ToEventToken(std::string_view text) {
    std::string out = ToUpperInvariant(text);
    for (char& c : out) {
        // The length never changes: two blanks in a row give two underscores, and tabs or hyphens
        // stay as they are.
        if (c == ' ') c = '_';
    }
    return out;
}

std::string Vote(std::string_view modeName) { return Concat("Vote_", modeName); }

std::string NewBodySelected(std::string_view bodyTypeName) { return Concat("New_Body_Selected:Body_", bodyTypeName); }

std::string CollectedCorrectParts(int session, int allParts, int correctParts) {
    // Session 2 with 5 parts, 3 of them correct, gives "Collected:Session_2:CorrectParts_5_3".
    return "Collected:Session_" + std::to_string(session) + ":CorrectParts_" + std::to_string(allParts) + "_" +
           std::to_string(correctParts);
}

std::string CollectedBodyPart(int session, int collectedCount, bool correct) {
    return "Collected:Session_" + std::to_string(session) + ":BodyPart_" + std::to_string(collectedCount) + ":" +
           std::string(Verdict(correct));
}

std::string DroppedBodyPart(int session, int droppedCount, bool correct) {
    return "Dropped:Session_" + std::to_string(session) + ":BodyPart_" + std::to_string(droppedCount) + ":" +
           std::string(Verdict(correct));
}

std::string CataclysmKillPlayer(std::string_view cataclysmName) {
    return Concat(Concat("Cataclysm:", cataclysmName), ":KillPlayer");
}

std::string SceneLoadStarted(std::string_view sceneName) {
    return Concat("SCENE_LOAD_STARTED_", ToEventToken(sceneName));
}

std::string SceneLoadEnded(std::string_view sceneName) { return Concat("SCENE_LOAD_ENDED_", ToEventToken(sceneName)); }

std::string SkinUnlock(std::string_view skinTypeName, std::string_view skinAssetName) {
    // The type "Hat" with the asset "Red Cap" gives "SKIN_UNLOCK_Hat:RED_CAP"; only the asset part
    // is upper-cased.
    return Concat(Concat(Concat("SKIN_UNLOCK_", skinTypeName), ":"), ToEventToken(skinAssetName));
}

std::string FunnySkinUnlock(std::string_view skinAssetName) {
    return Concat("SKIN_UNLOCK_", ToEventToken(skinAssetName));
}

std::string LikedMode(std::string_view modeName) { return Concat("Liked_mode:", modeName); }

std::string AdsRewarded(std::string_view placement) { return Concat(AdsRewardedPrefix, placement); }

}  // namespace Commands::AnalyticsEventNames
