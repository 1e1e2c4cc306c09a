#pragma once
// One coloured line in the engine log: the sender in bold purple, the
// message, then the colour message in green (rich-text tags).
#include <optional>
#include <string>
#include <string_view>

namespace Game {

class LogHelpers {
public:
    // The text Log writes; an absent part adds nothing.
    static std::string Format(std::optional<std::string_view> sender, std::optional<std::string_view> message,
                              std::optional<std::string_view> colorMessage);
    static void Log(std::optional<std::string_view> sender, std::optional<std::string_view> message,
                    std::optional<std::string_view> colorMessage);
};

}  // namespace Game
