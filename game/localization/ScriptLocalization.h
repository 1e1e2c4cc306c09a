#pragma once
// Typed access to the localised terms that code shows (cataclysm warnings,
// the labels of a body part on the ground), in the current language; nothing
// is cached, so a language change shows at the next read.
#include <string>

namespace Game {

class ScriptLocalization {
public:
    static std::string tsunami_warning();
    static std::string Up_Lava_warning();
    static std::string Tornado_warning();
    static std::string MrBlack_warning();
    static std::string BODY();
    static std::string LeftHand();
    static std::string LeftLeg();
    static std::string RightHand();
    static std::string RightLeg();
    static std::string Take();
    static std::string Change();
    static std::string Other();
    static std::string Your();

    // The warning of a cataclysm kind (Tornado 0, Tsunami 1, Lava 2,
    // MrBlack 3); std::out_of_range for any other value.
    static std::string CataclysmWarning(int cataclysm);
    // The label of a body part kind (Body 0, LeftHand 1, RightHand 2,
    // LeftLeg 3, RightLeg 4); empty for any other value.
    static std::string PartLabel(int partType);
};

}  // namespace Game
