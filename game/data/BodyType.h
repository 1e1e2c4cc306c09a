#pragma once
// The characters of the game: which figure the player plays, which part on
// the ground belongs to whom, which heads the bots wear. Content and logs
// name them by the enumerator's name ("CatGirl").
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Game {

enum class BodyType : std::uint8_t {
    Unknown = 0,
    Noobie = 1,
    CatGirl = 2,
    DemonGirl = 3,
    FoxGirl = 4,
    Herobrine = 5,
    Ninja = 6,
    Balerina = 7,
    TungTung = 8
};

// Indexed by the value.
inline constexpr std::array<const char*, 9> BodyTypeNames{"Unknown",   "Noobie", "CatGirl",  "DemonGirl", "FoxGirl",
                                                          "Herobrine", "Ninja",  "Balerina", "TungTung"};

// The enumerator's name; a value outside the enumeration reads "Unknown".
constexpr const char* ToString(BodyType type) {
    const auto i = static_cast<std::size_t>(type);
    return i < BodyTypeNames.size() ? BodyTypeNames[i] : BodyTypeNames[0];
}

constexpr std::optional<BodyType> BodyTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < BodyTypeNames.size(); ++i)
        if (name == BodyTypeNames[i]) return static_cast<BodyType>(i);
    return std::nullopt;
}

}  // namespace Game
