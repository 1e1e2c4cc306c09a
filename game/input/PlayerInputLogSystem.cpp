/*
 * Formats input commands as log lines and filters the held ones. Starts, performances and ends are
 * logged as they come, while held values go through a map of the last value per command index,
 * which an end clears.
 */
#include "game/input/PlayerInputLogSystem.h"

#include <cstdio>
#include <string>

#include "core/base/ZEMTDebug.h"
#include "engine/input/InputActions.h"

namespace Systems {

namespace {

std::string Describe(const char* what, const engine::InputCallbackContext* context, bool withValue) {
    // A missing context or action is written as "?", so the line still appears.
    std::string line = std::string("[Input] ") + what + " " +
                       (context && context->action ? context->action->name() : std::string("?"));
    if (withValue && context && context->action) {
        const glm::vec2 v = context->ReadValue<glm::vec2>();
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, " (%.2f, %.2f)", v.x, v.y);
        line += buffer;
    }
    return line;
}

}  // namespace

void PlayerInputLogSystem::CommandReact(const Commands::InputStartedCommand& c) {
    ZEMTFramework::Core::ZEMTDebug::Log(Describe("started", c.Context, false));
}

void PlayerInputLogSystem::CommandReact(const Commands::InputPerformedCommand& c) {
    ZEMTFramework::Core::ZEMTDebug::Log(Describe("performed", c.Context, true));
}

void PlayerInputLogSystem::CommandReact(const Commands::InputCommand& c) {
    if (!c.Context || !c.Context->action) return;
    const glm::vec2 value = c.Context->ReadValue<glm::vec2>();
    // A new index is logged at once. Holding (1, 0) for three commands gives one line, and a
    // change to (1, 0.5) gives a second.
    auto [it, added] = lastHeld.try_emplace(c.Index, value);
    if (!added && it->second == value) return;
    it->second = value;
    ZEMTFramework::Core::ZEMTDebug::Log(Describe("held", c.Context, true));
}

void PlayerInputLogSystem::CommandReact(const Commands::InputEndedCommand& c) {
    // Forgetting the value lets the next hold log its first value even if it equals the last one.
    lastHeld.erase(c.Index);
    ZEMTFramework::Core::ZEMTDebug::Log(Describe("ended", c.Context, false));
}

}  // namespace Systems
