/*
 * Maps named accessors and numeric kinds to translated strings, all through Term, which asks the
 * localization manager on each call. The two switches turn a kind number into one of those
 * accessors.
 */
#include "game/localization/ScriptLocalization.h"

#include <stdexcept>

#include "engine/app/Localization.h"

namespace Game {

namespace {
// The text passed in is the lookup key, so its spacing and letter case must match the tables: "Up
// Lava warning" differs from "Up_Lava_warning".
std::string Term(const char* term) { return engine::LocalizationManager::GetTranslation(term); }
}  // namespace

std::string ScriptLocalization::tsunami_warning() { return Term("tsunami warning"); }
std::string ScriptLocalization::Up_Lava_warning() { return Term("Up Lava warning"); }
std::string ScriptLocalization::Tornado_warning() { return Term("Tornado warning"); }
std::string ScriptLocalization::MrBlack_warning() { return Term("MrBlack warning"); }
std::string ScriptLocalization::BODY() { return Term("BODY"); }
std::string ScriptLocalization::LeftHand() { return Term("LeftHand"); }
std::string ScriptLocalization::LeftLeg() { return Term("LeftLeg"); }
std::string ScriptLocalization::RightHand() { return Term("RightHand"); }
std::string ScriptLocalization::RightLeg() { return Term("RightLeg"); }
std::string ScriptLocalization::Take() { return Term("Take"); }
std::string ScriptLocalization::Change() { return Term("Change"); }
std::string ScriptLocalization::Other() { return Term("Other"); }
std::string ScriptLocalization::Your() { return Term("Your"); }

// Kind 2 gives the translation of "Up Lava warning", while 4 or -1 throws.
std::string ScriptLocalization::CataclysmWarning(int cataclysm) {
    switch (cataclysm) {
        case 0: return Tornado_warning();
        case 1: return tsunami_warning();
        case 2: return Up_Lava_warning();
        case 3: return MrBlack_warning();
        default: throw std::out_of_range("cataclysm " + std::to_string(cataclysm) + " has no warning");
    }
}

// The numbering puts both hands before both legs, unlike the accessor order above: 2 is the right
// hand and 3 the left leg. A value such as 5 gives an empty string instead of an exception.
std::string ScriptLocalization::PartLabel(int partType) {
    switch (partType) {
        case 0: return BODY();
        case 1: return LeftHand();
        case 2: return RightHand();
        case 3: return LeftLeg();
        case 4: return RightLeg();
        default: return {};
    }
}

}  // namespace Game
