/*
 * Turns a skin type into its upper-case name and back, with ToString as the single table both
 * directions use.
 */
#include "DunroFramework/skin-model/SkinTypes.h"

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
    // Reached only by a number outside the enumeration, such as one cast from an integer.
    return "";
}

// Matches the exact upper-case name, so "Head" fails; type is left unchanged on failure.
bool TryParseSkinType(const std::string& text, SkinType& type) {
    for (SkinType t : AllSkinTypes)
        if (text == ToString(t)) {
            type = t;
            return true;
        }
    return false;
}

}  // namespace DunroFramework::Modules::DunroSkin
