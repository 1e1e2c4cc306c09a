/*
 * Converts skin types and rarities to and from their text names, and turns asset names into event
 * names. Both parsers search the full value list for a name that ToString produces, so the two
 * directions can't drift apart.
 */
#include "DunroFramework/skins/SkinTypes.h"

#include <cctype>

namespace DunroFramework::Modules::DunroSkin {

const char* ToString(SkinType type) {
    switch (type) {
        case SkinType::FACE: return "FACE";
        case SkinType::BODY: return "BODY";
        case SkinType::LEGS: return "LEGS";
        case SkinType::HEAD: return "HEAD";
        case SkinType::BACK: return "BACK";
        case SkinType::COLOR: return "COLOR";
        case SkinType::HAIR: return "HAIR";
        case SkinType::GLASSES: return "GLASSES";
        case SkinType::NECK: return "NECK";
        case SkinType::RIGHT_HAND: return "RIGHT_HAND";
        case SkinType::FRONT: return "FRONT";
        case SkinType::TRAIL: return "TRAIL";
        case SkinType::PET: return "PET";
    }
    return "";
}

// The match is exact and case-sensitive: "HAIR" gives SkinType::HAIR, "Hair" gives false. On false
// the caller's value is left untouched.
bool TryParseSkinType(const std::string& text, SkinType& type) {
    for (SkinType t : AllSkinTypes)
        if (text == ToString(t)) {
            type = t;
            return true;
        }
    return false;
}

bool TryParseRarity(const std::string& text, Rarity& rarity) {
    for (Rarity r : RaritiesHighestFirst)
        if (text == ToString(r)) {
            rarity = r;
            return true;
        }
    return false;
}

std::string EventName(const std::string& assetName) {
    std::string text = assetName;
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    // "Red cap" becomes "RED_CAP".
    for (char& c : text) c = c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace DunroFramework::Modules::DunroSkin
