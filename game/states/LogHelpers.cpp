/*
 * Builds a log line of three parts in rich-text tags and writes it as an info message: the sender
 * bold and coloured, the message plain, the last part in a second colour.
 */
#include "game/states/LogHelpers.h"

#include "engine/base/Log.h"

namespace Game {

std::string LogHelpers::Format(std::optional<std::string_view> sender, std::optional<std::string_view> message,
                               std::optional<std::string_view> colorMessage) {
    std::string line = "<color=#CC3FF1><b> ";
    line += sender.value_or("");
    line += " </b></color> ";
    line += message.value_or("");
    line += "<color=#04bc04> ";
    // An absent part becomes empty text but its tags stay: without a colour message, the line
    // still ends in a coloured pair of spaces.
    line += colorMessage.value_or("");
    line += " </color>";
    return line;
}

void LogHelpers::Log(std::optional<std::string_view> sender, std::optional<std::string_view> message,
                     std::optional<std::string_view> colorMessage) {
    engine::Log::Info(Format(sender, message, colorMessage));
}

}  // namespace Game
