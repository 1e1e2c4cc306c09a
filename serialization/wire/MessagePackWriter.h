#pragma once
// The write half of the MessagePack wire layer. Integers go out in their
// shortest form, floats always as float 32 (never folded into integers), and
// guids as their 36-character text. The primitives are msgpack-cxx's packer,
// called from MessagePackWriter.cpp so that no header pulls msgpack in.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/base/Guid.h"

namespace ZEMTFramework::Serialize {

class MessagePackWriter {
public:
    MessagePackWriter() = default;
    explicit MessagePackWriter(std::size_t capacity) { bytes_.reserve(capacity); }
    MessagePackWriter(const MessagePackWriter&) = delete;
    MessagePackWriter& operator=(const MessagePackWriter&) = delete;

    void WriteNil();
    void Write(bool value);
    // Shortest integer form.
    void Write(std::int32_t value);
    // Always the five-byte 0xD2 form (union keys).
    void WriteInt32Fixed(std::int32_t value);
    // Always 0xCA and the four bytes of the single.
    // (msgpack-cxx's pack_float folds whole numbers into integers.)
    void Write(float value) {
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
        const std::uint8_t bytes[5] = {0xCA, static_cast<std::uint8_t>(bits >> 24),
                                       static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 8),
                                       static_cast<std::uint8_t>(bits)};
        WriteRaw(bytes);
    }
    void Write(std::string_view text);
    void Write(const char* text) { Write(std::string_view(text)); }
    void WriteBytes(std::span<const std::uint8_t> bytes);
    // 0xD9 0x24 and the lowercase 8-4-4-4-12 text.
    void Write(const Core::Guid& guid) { Write(std::string_view(guid.ToString())); }
    void WriteArrayHeader(std::uint32_t count);
    void WriteMapHeader(std::uint32_t count);
    // Bytes that already are one encoded value.
    void WriteRaw(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }
    std::size_t WrittenCount() const { return bytes_.size(); }
    void Clear() { bytes_.clear(); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace ZEMTFramework::Serialize
