/*
 * Applies a modifier's operand to a float, an int or a 64-bit value. The float and int overloads
 * convert both enums and pass the work to the ZEMTFramework calculation, while the 64-bit one
 * works it out here with arithmetic that wraps. There -1 marks an unsupported case, which a caller
 * cannot tell from a real result of -1.
 */
#include "MorvaneFramework/app/SelmModifiers.h"

#include "core/counters/ModifiersCalculation.h"

namespace SelmFramework::Core {

namespace {
using CoreCalc = ZEMTFramework::Core::ModifiersCalculation;
// The cast goes by number, so both enums must keep equal values for the same operation.
ZEMTFramework::Core::ModifierCalculationType Core(ModifierCalculationType t) {
    return static_cast<ZEMTFramework::Core::ModifierCalculationType>(t);
}
ZEMTFramework::Core::ModifierValueType Core(ModifierValueType t) {
    return static_cast<ZEMTFramework::Core::ModifierValueType>(t);
}
// Wrapping 64-bit arithmetic.
std::int64_t Add(std::int64_t a, std::int64_t b) {
    // Signed overflow is undefined in C++, so the sum is made unsigned: INT64_MAX + 1 gives
    // INT64_MIN.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
std::int64_t Sub(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
std::int64_t Mul(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}
std::int64_t Div(std::int64_t a, std::int64_t b) {
    if (b == -1) return Sub(0, a);  // INT64_MIN / -1 wraps
    return a / b;
}
}  // namespace

float ModifiersCalculation::GetResult(float value, float operand, ModifierCalculationType operation,
                                      ModifierValueType type) {
    return CoreCalc::GetResult(value, operand, Core(operation), Core(type));
}

int ModifiersCalculation::GetResult(int value, int operand, ModifierCalculationType operation, ModifierValueType type) {
    return CoreCalc::GetResult(value, operand, Core(operation), Core(type));
}

std::int64_t ModifiersCalculation::GetResult(std::int64_t v, std::int64_t p, ModifierCalculationType operation,
                                             ModifierValueType type) {
    if (type == ModifierValueType::Value) {
        switch (operation) {
            case ModifierCalculationType::Add: return Add(v, p);
            case ModifierCalculationType::Subtract: return Sub(v, p);
            case ModifierCalculationType::Multiply: return Mul(v, p);
            // Zero and negative divisors give -1.
            case ModifierCalculationType::Divide: return p >= 1 ? v / p : -1;
        }
        return -1;
    }
    if (type == ModifierValueType::Percent) {
        // One percent, truncated before it is multiplied: adding 10 percent to 250 gives 250 + 2 *
        // 10 = 270, and 99 stays 99 whatever the percentage.
        const std::int64_t b = v / 100;
        switch (operation) {
            case ModifierCalculationType::Add: return Add(v, Mul(b, p));
            case ModifierCalculationType::Subtract: return Sub(v, Mul(b, p));
            // Multiplies the value by the percentage of itself: 200 with 10 gives 2 * 200 * 10 =
            // 4000.
            case ModifierCalculationType::Multiply: return Mul(Mul(b, v), p);
            case ModifierCalculationType::Divide: {
                if (p < 1) return -1;
                // 200 with 50 gives 200 / (2 * 50) = 2. Values between -99 and 99 make the divisor
                // 0 and the result 0; a wrapped product can also be 0 or -1, hence both guards.
                const std::int64_t divisor = Mul(b, p);
                return divisor == 0 ? 0 : Div(v, divisor);
            }
        }
    }
    return -1;
}

}  // namespace SelmFramework::Core
