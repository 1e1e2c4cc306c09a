/*
 * Gives a component type a small value that is equal only when both fields match, with a hash so
 * it can key unordered containers.
 */
#pragma once
// A component type's mask: its dense index and its type hash.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace ZEMTFramework::Core {

struct ZEMTMask {
    int Index = 0;
    int TypeHashCode = 0;

    static const ZEMTMask Empty;

    constexpr bool Equals(const ZEMTMask& other) const {
        return Index == other.Index && TypeHashCode == other.TypeHashCode;
    }
    // Index * -1521134295 + TypeHashCode - 1825667933, wrapping.
    constexpr int GetHashCode() const {
        // Unsigned arithmetic wraps modulo 2^32 where signed overflow would be undefined: {1, 0}
        // gives 948165068.
        const std::uint32_t h = static_cast<std::uint32_t>(Index) * static_cast<std::uint32_t>(-1521134295) +
                                static_cast<std::uint32_t>(TypeHashCode) + static_cast<std::uint32_t>(-1825667933);
        return static_cast<int>(h);
    }
    friend constexpr bool operator==(const ZEMTMask& a, const ZEMTMask& b) { return a.Equals(b); }
};

// Defined out here because the struct is incomplete inside its own body; inline lets several
// source files include it.
inline constexpr ZEMTMask ZEMTMask::Empty{0, 0};

}  // namespace ZEMTFramework::Core

template <>
struct std::hash<ZEMTFramework::Core::ZEMTMask> {
    std::size_t operator()(const ZEMTFramework::Core::ZEMTMask& m) const noexcept {
        // Goes through 32 unsigned bits so that a negative hash is not sign-extended: -1 becomes
        // 4294967295.
        return static_cast<std::size_t>(static_cast<std::uint32_t>(m.GetHashCode()));
    }
};
