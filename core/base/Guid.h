#pragma once
// A 16-byte globally unique identifier. Bytes are kept in the order the
// original platform's byte-array form gives (the first three groups
// little-endian); the text form is lowercase 8-4-4-4-12.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ZEMTFramework::Core {

class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    constexpr Guid() = default;
    constexpr explicit Guid(const Bytes& bytes) : bytes_(bytes) {}

    // A new random (version 4) guid.
    static Guid NewGuid();
    static constexpr Guid Empty() { return Guid{}; }

    // Accepts the 36-character form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx",
    // either case. Throws ArgumentException on anything else.
    static Guid Parse(std::string_view text);
    static std::optional<Guid> TryParse(std::string_view text);

    // Lowercase 8-4-4-4-12.
    std::string ToString() const;
    // The same text into `out`, which has room for TextLength characters
    // (no terminator): the writers format guids where they go.
    static constexpr std::size_t TextLength = 36;
    void WriteText(char* out) const;

    const Bytes& ToByteArray() const { return bytes_; }
    bool IsEmpty() const { return *this == Guid{}; }
    int GetHashCode() const;

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
    // NOLINTNEXTLINE(modernize-use-nullptr): the defaulted comparison has no pointer in it.
    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

private:
    Bytes bytes_{};
};

}  // namespace ZEMTFramework::Core

template <>
struct std::hash<ZEMTFramework::Core::Guid> {
    std::size_t operator()(const ZEMTFramework::Core::Guid& g) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(g.GetHashCode()));
    }
};
