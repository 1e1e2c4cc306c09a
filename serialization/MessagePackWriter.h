#pragma once
// The write half of the MessagePack wire layer. Integers go out in their
// shortest form, floats always as float 32 (never folded into integers), and
// guids as their 36-character text. The primitives are msgpack-cxx's packer.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <msgpack.hpp>

#include "core/base/Guid.h"

namespace ZEMTFramework::Serialize {

class MessagePackWriter {
public:
    MessagePackWriter() : packer_(sink_) {}
    explicit MessagePackWriter(std::size_t capacity) : packer_(sink_) { sink_.bytes.reserve(capacity); }
    MessagePackWriter(const MessagePackWriter&) = delete;
    MessagePackWriter& operator=(const MessagePackWriter&) = delete;

    void WriteNil() { packer_.pack_nil(); }
    void Write(bool value) { value ? packer_.pack_true() : packer_.pack_false(); }
    // Shortest integer form.
    void Write(std::int32_t value) { packer_.pack_int32(value); }
    // Always the five-byte 0xD2 form (union keys).
    void WriteInt32Fixed(std::int32_t value) { packer_.pack_fix_int32(value); }
    // Always 0xCA and the four bytes of the single.
    // (msgpack-cxx's pack_float folds whole numbers into integers.)
    void Write(float value) {
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
        const std::uint8_t bytes[5] = {0xCA, static_cast<std::uint8_t>(bits >> 24),
                                       static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 8),
                                       static_cast<std::uint8_t>(bits)};
        WriteRaw(bytes);
    }
    void Write(std::string_view text) {
        packer_.pack_str(static_cast<std::uint32_t>(text.size()));
        packer_.pack_str_body(text.data(), static_cast<std::uint32_t>(text.size()));
    }
    void Write(const char* text) { Write(std::string_view(text)); }
    void WriteBytes(std::span<const std::uint8_t> bytes) {
        packer_.pack_bin(static_cast<std::uint32_t>(bytes.size()));
        packer_.pack_bin_body(reinterpret_cast<const char*>(bytes.data()), static_cast<std::uint32_t>(bytes.size()));
    }
    // 0xD9 0x24 and the lowercase 8-4-4-4-12 text.
    void Write(const Core::Guid& guid) { Write(std::string_view(guid.ToString())); }
    void WriteArrayHeader(std::uint32_t count) { packer_.pack_array(count); }
    void WriteMapHeader(std::uint32_t count) { packer_.pack_map(count); }
    // Bytes that already are one encoded value.
    void WriteRaw(std::span<const std::uint8_t> bytes) {
        sink_.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    const std::vector<std::uint8_t>& Bytes() const { return sink_.bytes; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(sink_.bytes); }
    std::size_t WrittenCount() const { return sink_.bytes.size(); }
    void Clear() { sink_.bytes.clear(); }

private:
    struct Sink {
        std::vector<std::uint8_t> bytes;
        void write(const char* data, std::size_t size) {
            bytes.insert(bytes.end(), reinterpret_cast<const std::uint8_t*>(data),
                         reinterpret_cast<const std::uint8_t*>(data) + size);
        }
    };
    Sink sink_;
    msgpack::packer<Sink> packer_;
};

}  // namespace ZEMTFramework::Serialize
