#pragma once
// The arithmetic of modifiers: one operation applied to a value. Also used
// as a general two-number operation by the decision-graph math nodes.
//
// Percent takes p percent of the current value first and then applies the
// operation with that amount. Unsupported combinations, and divisions by a
// non-positive operand, give -1; callers do not test for it.
#include "core/counters/IModifier.h"

namespace ZEMTFramework::Core {

class ModifiersCalculation {
public:
    // Single precision, in exactly this grouping (q = v / 100 as a division).
    static float GetResult(float modifiedValue, float parametr, ModifierCalculationType calculationType,
                           ModifierValueType valueType);
    // 32-bit two's-complement arithmetic that wraps; b = v / 100 truncated.
    // A zero divisor in the percent division gives 0, never a trap.
    static int GetResult(int modifiedValue, int parametr, ModifierCalculationType calculationType,
                         ModifierValueType valueType);
};

}  // namespace ZEMTFramework::Core
