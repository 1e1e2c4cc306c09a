#pragma once
// The asset kind a designer uses to author a float modifier.
#include <string>
#include <utility>

#include "core/blueprints/EngineFloatModifier.h"
#include "core/blueprints/ModifierBluePrint.h"

namespace ZEMTFramework::Engine {

class FloatModifierBluePrint final : public ModifierBluePrint<EngineFloatModifier> {
public:
    FloatModifierBluePrint() = default;
    explicit FloatModifierBluePrint(std::string name) : ModifierBluePrint(std::move(name)) {}
};

}  // namespace ZEMTFramework::Engine
