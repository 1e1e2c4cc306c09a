#include "core/counters/ModifiersCalculation.h"

#include <cstdint>

namespace ZEMTFramework::Core {

namespace {

int Wrap(std::uint32_t v) { return static_cast<int>(v); }
std::uint32_t U(int v) { return static_cast<std::uint32_t>(v); }
int AddW(int a, int b) { return Wrap(U(a) + U(b)); }
int SubW(int a, int b) { return Wrap(U(a) - U(b)); }
int MulW(int a, int b) { return Wrap(U(a) * U(b)); }

// Truncating division for a non-zero divisor; the one overflowing quotient
// (INT_MIN / -1) wraps like the other operations instead of trapping.
int DivW(int a, int b) {
    if (b == -1) return SubW(0, a);
    return a / b;
}

}  // namespace

float ModifiersCalculation::GetResult(float modifiedValue, float parametr, ModifierCalculationType calculationType,
                                      ModifierValueType valueType) {
    const float v = modifiedValue;
    const float p = parametr;
    if (valueType == ModifierValueType::Value) {
        switch (calculationType) {
            case ModifierCalculationType::Add: return p + v;
            case ModifierCalculationType::Subtract: return v - p;
            case ModifierCalculationType::Multiply: return p * v;
            case ModifierCalculationType::Divide: return p > 0.f ? v / p : -1.f;
        }
        return -1.f;
    }
    if (valueType == ModifierValueType::Percent) {
        const float q = v / 100.f;
        switch (calculationType) {
            case ModifierCalculationType::Add: return q * p + v;
            case ModifierCalculationType::Subtract: return v - q * p;
            case ModifierCalculationType::Multiply: return (q * v) * p;
            case ModifierCalculationType::Divide: return p > 0.f ? v / (q * p) : -1.f;
        }
        return -1.f;
    }
    return -1.f;
}

int ModifiersCalculation::GetResult(int modifiedValue, int parametr, ModifierCalculationType calculationType,
                                    ModifierValueType valueType) {
    const int v = modifiedValue;
    const int p = parametr;
    if (valueType == ModifierValueType::Value) {
        switch (calculationType) {
            case ModifierCalculationType::Add: return AddW(v, p);
            case ModifierCalculationType::Subtract: return SubW(v, p);
            case ModifierCalculationType::Multiply: return MulW(v, p);
            case ModifierCalculationType::Divide: return p >= 1 ? v / p : -1;
        }
        return -1;
    }
    if (valueType == ModifierValueType::Percent) {
        const int b = v / 100;
        switch (calculationType) {
            case ModifierCalculationType::Add: return AddW(v, MulW(b, p));
            case ModifierCalculationType::Subtract: return SubW(v, MulW(b, p));
            case ModifierCalculationType::Multiply: return MulW(MulW(b, v), p);
            case ModifierCalculationType::Divide: {
                if (p < 1) return -1;
                const int divisor = MulW(b, p);
                return divisor == 0 ? 0 : DivW(v, divisor);
            }
        }
        return -1;
    }
    return -1;
}

}  // namespace ZEMTFramework::Core
