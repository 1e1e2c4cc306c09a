/*
 * Gives each rarity its background and border colour and converts rarities to and from their
 * content names. The colour tables are built on first use and then shared by reference.
 */
#include "ui/flights/RarityColor.h"

namespace ZEMTFramework::Engine {

namespace {

// Scales 0..255 channels to 0..1 with full opacity: 51 becomes 0.2.
constexpr engine::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f, 1.f};
}

}  // namespace

const std::map<Rarity, engine::Color>& RarityColor::Background() {
    static const std::map<Rarity, engine::Color> colors = {{Rarity::COMMON, Rgb(51, 190, 72)},
                                                           {Rarity::RARE, Rgb(0, 192, 255)},
                                                           {Rarity::EPIC, Rgb(191, 0, 255)},
                                                           {Rarity::LEGENDARY, Rgb(255, 154, 0)}};
    return colors;
}

const std::map<Rarity, engine::Color>& RarityColor::Border() {
    static const std::map<Rarity, engine::Color> colors = {{Rarity::COMMON, Rgb(37, 86, 44)},
                                                           {Rarity::RARE, Rgb(29, 63, 177)},
                                                           {Rarity::EPIC, Rgb(91, 25, 113)},
                                                           {Rarity::LEGENDARY, Rgb(126, 80, 10)}};
    return colors;
}

namespace {
// Indexed by the enum's value in both directions, so the order must match Rarity, and a new rarity
// also needs the bounds of 4 below raised.
constexpr const char* kRarityNames[] = {"COMMON", "RARE", "EPIC", "LEGENDARY"};
}  // namespace

const char* ToString(Rarity rarity) {
    const int i = static_cast<int>(rarity);
    return i >= 0 && i < 4 ? kRarityNames[i] : "";
}

// The match is exact and case-sensitive: "RARE" gives RARE, "Rare" gives none.
std::optional<Rarity> RarityFromName(const std::string& name) {
    for (int i = 0; i < 4; ++i)
        if (name == kRarityNames[i]) return static_cast<Rarity>(i);
    return std::nullopt;
}

}  // namespace ZEMTFramework::Engine
