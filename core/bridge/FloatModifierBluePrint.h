#pragma once
// The asset kind a designer uses to author a float modifier.
#include <string>
#include <utility>

#include "core/bridge/EngineFloatModifier.h"
#include "core/bridge/ModifierBluePrint.h"

namespace ZEMTFramework::Engine {

class FloatModifierBluePrint final : public ModifierBluePrint<EngineFloatModifier> {
public:
    FloatModifierBluePrint() = default;
    explicit FloatModifierBluePrint(std::string name) : ModifierBluePrint(std::move(name)) {}
};

}  // namespace ZEMTFramework::Engine
