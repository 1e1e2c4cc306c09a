/*
 * Tracks the current core in one static pointer; each core remembers its predecessor.
 */
#include "engine/app/EngineCore.h"

namespace engine {
namespace {
EngineCore*& CurrentCore() {
    static EngineCore* current = nullptr;
    return current;
}
}  // namespace

EngineCore::EngineCore() : previous_(CurrentCore()) { CurrentCore() = this; }

EngineCore::~EngineCore() { Leave(); }

void EngineCore::Leave() {
    // Does nothing unless this core is current, so leaving twice is harmless.
    if (CurrentCore() == this) CurrentCore() = previous_;
}

EngineCore* EngineCore::Current() { return CurrentCore(); }

}  // namespace engine
