#pragma once
// UTF-8 to UTF-16 code units, usable at compile time. Type and asset names are
// hashed over UTF-16 code units, so the hash of a name written in UTF-8 source
// must see the same units the original saw.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ZEMTFramework::Core {

// Calls `emit(char16_t)` for every UTF-16 code unit of the UTF-8 text.
// Malformed bytes become U+FFFD, as a lenient decoder does.
template <typename Emit>
constexpr void ForEachUtf16Unit(std::string_view utf8, Emit&& emit) {
    std::size_t i = 0;
    const std::size_t n = utf8.size();
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        std::uint32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (b0 < 0x80) {
            cp = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            len = 2;
        } else if ((b0 & 0xF0) == 0xE0) {
            len = 3;
        } else if ((b0 & 0xF8) == 0xF0) {
            len = 4;
        }
        if (len > 1) {
            bool ok = i + len <= n;
            std::uint32_t value = b0 & (0x7F >> len);
            for (std::size_t k = 1; ok && k < len; ++k) {
                const auto b = static_cast<unsigned char>(utf8[i + k]);
                if ((b & 0xC0) != 0x80) ok = false;
                else value = (value << 6) | (b & 0x3F);
            }
            if (ok) cp = value;
            else len = 1;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            emit(static_cast<char16_t>(0xD800 + (cp >> 10)));
            emit(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            emit(static_cast<char16_t>(cp));
        }
        i += len;
    }
}

constexpr std::size_t Utf16Length(std::string_view utf8) {
    std::size_t count = 0;
    ForEachUtf16Unit(utf8, [&](char16_t) { ++count; });
    return count;
}

inline std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    ForEachUtf16Unit(utf8, [&](char16_t c) { out.push_back(c); });
    return out;
}

}  // namespace ZEMTFramework::Core
