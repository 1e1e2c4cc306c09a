/*
 * Applies one modifier operation to a number, in float or in int. Both GetResult overloads run the
 * same Calculate template and differ only in the arithmetic type they pass, so an edit to its
 * table changes both. Nothing is kept between calls.
 */
#include "core/counters/ModifiersCalculation.h"

#include <cstdint>

namespace ZEMTFramework::Core {

namespace {

// Plain single-precision operations.
struct FloatArithmetic {
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    static float Mul(float a, float b) { return a * b; }
    static float Div(float a, float b) { return a / b; }
};

// 32-bit two's-complement operations that wrap.
struct WrappingIntArithmetic {
    // The sums are formed in unsigned because signed overflow is undefined in C++; INT_MAX + 1
    // comes out as INT_MIN.
    static int Wrap(std::uint32_t v) { return static_cast<int>(v); }
    static std::uint32_t U(int v) { return static_cast<std::uint32_t>(v); }
    static int Add(int a, int b) { return Wrap(U(a) + U(b)); }
    static int Sub(int a, int b) { return Wrap(U(a) - U(b)); }
    static int Mul(int a, int b) { return Wrap(U(a) * U(b)); }
    // Truncating division; a zero divisor gives 0, and the one overflowing
    // quotient (INT_MIN / -1) wraps like the other operations instead of
    // trapping.
    static int Div(int a, int b) {
        if (b == 0) return 0;
        // Reached through the percent branch: v = -100 and p = 1 give q * p = -1, and the result
        // is 0 - (-100) = 100.
        if (b == -1) return Sub(0, a);
        return a / b;
    }
};

// The one table of what each operation means, for either arithmetic. The
// operand order and grouping are part of the float results.
template <typename N, typename Arithmetic>
N Calculate(N v, N p, ModifierCalculationType calculationType, ModifierValueType valueType) {
    using A = Arithmetic;
    const N none = static_cast<N>(-1);
    if (valueType == ModifierValueType::Value) {
        switch (calculationType) {
            case ModifierCalculationType::Add: return A::Add(p, v);
            case ModifierCalculationType::Subtract: return A::Sub(v, p);
            case ModifierCalculationType::Multiply: return A::Mul(p, v);
            case ModifierCalculationType::Divide: return p > N{0} ? A::Div(v, p) : none;
        }
        return none;
    }
    if (valueType == ModifierValueType::Percent) {
        // For int this drops the remainder before p is applied: v = 250, p = 10 gives q = 2 and an
        // Add result of 270, where float gives 275. An int v between -99 and 99 has q = 0, so Add
        // and Subtract leave it unchanged and Multiply gives 0.
        const N q = v / static_cast<N>(100);
        switch (calculationType) {
            case ModifierCalculationType::Add: return A::Add(A::Mul(q, p), v);
            case ModifierCalculationType::Subtract: return A::Sub(v, A::Mul(q, p));
            // The percentage amount is multiplied by v itself: v = 200, p = 50 gives 2 * 200 * 50
            // = 20000.
            case ModifierCalculationType::Multiply: return A::Mul(A::Mul(q, v), p);
            case ModifierCalculationType::Divide: return p > N{0} ? A::Div(v, A::Mul(q, p)) : none;
        }
        return none;
    }
    return none;
}

}  // namespace

float ModifiersCalculation::GetResult(float modifiedValue, float parametr, ModifierCalculationType calculationType,
                                      ModifierValueType valueType) {
    return Calculate<float, FloatArithmetic>(modifiedValue, parametr, calculationType, valueType);
}

int ModifiersCalculation::GetResult(int modifiedValue, int parametr, ModifierCalculationType calculationType,
                                    ModifierValueType valueType) {
    return Calculate<int, WrappingIntArithmetic>(modifiedValue, parametr, calculationType, valueType);
}

}  // namespace ZEMTFramework::Core
