#pragma once
// The 32-bit name hash that identifies component types, system types,
// identifier assets, containers, strategies and game states. The generated
// tables hold the same numbers, so this must agree with them bit for bit:
// it runs over UTF-16 code units in wrapping 32-bit arithmetic.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "core/base/TypeName.h"
#include "core/base/Utf16.h"

namespace ZEMTFramework::Core {

namespace detail {

inline constexpr std::uint32_t kHashMask = 10070531u;  // 0x99AA03

constexpr std::uint32_t Spread(char16_t c) {
    return static_cast<std::uint32_t>(c) | (static_cast<std::uint32_t>(c) << 16);
}

// The loop shared by both formulas; `seed` is their only difference.
constexpr std::uint32_t HashUnits(std::string_view utf8, std::uint32_t seed) {
    std::uint32_t code = seed;
    std::uint32_t i = 0;
    ForEachUtf16Unit(utf8, [&](char16_t unit) {
        const std::uint32_t h = Spread(unit);
        code = code + i * 101161u + h * i + ((h * i * i) ^ kHashMask) + 303483u;
        ++i;
    });
    return code;
}

struct FirstLast {
    char16_t first = 0;
    char16_t last = 0;
    std::uint32_t length = 0;
};

constexpr FirstLast Ends(std::string_view utf8) {
    FirstLast r;
    ForEachUtf16Unit(utf8, [&](char16_t unit) {
        if (r.length == 0) r.first = unit;
        r.last = unit;
        ++r.length;
    });
    return r;
}

}  // namespace detail

class IndexGenerator {
public:
    // The hash of a name; 0 for an empty name.
    static constexpr int GetIndexForType(std::string_view typeName) {
        if (typeName.empty()) return 0;
        const detail::FirstLast ends = detail::Ends(typeName);
        const std::uint32_t seed = ends.length + detail::Spread(ends.first) + detail::Spread(ends.last);
        return static_cast<int>(detail::HashUnits(typeName, seed));
    }

    static constexpr int GenerateIndex(std::string_view data) { return GetIndexForType(data); }

    // The hash of a type's short name (no namespace, no enclosing type).
    template <typename T>
    static constexpr int GetIndexForType();
};

namespace detail {
// A constant, so that a call in ordinary code (a mask test, a type check
// per record) reads a number instead of hashing the name again.
template <typename T>
inline constexpr int TypeHashOf = IndexGenerator::GetIndexForType(ShortTypeName<T>());
}  // namespace detail

template <typename T>
constexpr int IndexGenerator::GetIndexForType() {
    return detail::TypeHashOf<T>;
}

}  // namespace ZEMTFramework::Core

namespace SelmFramework::Engine::Identifiers {

// The helpers' copy: no guard for an empty name and no last-unit term.
class IndexGenerator {
public:
    static constexpr int HASH = 10070531;

    static constexpr int GetIndexForType(std::string_view typeName) {
        if (typeName.empty()) throw std::invalid_argument("IndexGenerator: name must not be empty");
        const auto ends = ZEMTFramework::Core::detail::Ends(typeName);
        const std::uint32_t seed = ZEMTFramework::Core::detail::Spread(ends.first) + ends.length;
        return static_cast<int>(ZEMTFramework::Core::detail::HashUnits(typeName, seed));
    }

    static constexpr int GenerateIndex(std::string_view data) { return GetIndexForType(data); }

    template <typename T>
    static constexpr int GetIndexForType() {
        return GetIndexForType(ZEMTFramework::Core::ShortTypeName<T>());
    }

    // A different value on each call.
    static int GetUniqueIndex();
};

}  // namespace SelmFramework::Engine::Identifiers
