#pragma once
// The write half of the MessagePack wire layer. Integers go out in their
// shortest form, floats always as float 32 (never folded into integers), and
// guids as their 36-character text. The primitives are msgpack-cxx's packer,
// called from MessagePackWriter.cpp so that no header pulls msgpack in.
//
// A save writes a few bytes at a time, millions of times: the writer keeps
// room beyond what it has written (its vector is sized to the room, the
// written count kept apart), so a write is a bounds test and a copy. The room
// is trimmed off whenever the bytes are read.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/base/Guid.h"

namespace ZEMTFramework::Serialize {

class MessagePackWriter {
public:
    MessagePackWriter() = default;
    explicit MessagePackWriter(std::size_t capacity) { bytes_.resize(capacity); }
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
        std::uint8_t* at = Room(5);
        at[0] = 0xCA;
        at[1] = static_cast<std::uint8_t>(bits >> 24);
        at[2] = static_cast<std::uint8_t>(bits >> 16);
        at[3] = static_cast<std::uint8_t>(bits >> 8);
        at[4] = static_cast<std::uint8_t>(bits);
    }
    void Write(std::string_view text);
    void Write(const char* text) { Write(std::string_view(text)); }
    void WriteBytes(std::span<const std::uint8_t> bytes);
    // 0xD9 0x24 and the lowercase 8-4-4-4-12 text, formatted in place.
    void Write(const Core::Guid& guid) {
        std::uint8_t* at = Room(2 + Core::Guid::TextLength);
        at[0] = 0xD9;
        at[1] = static_cast<std::uint8_t>(Core::Guid::TextLength);
        guid.WriteText(reinterpret_cast<char*>(at + 2));
    }
    void WriteArrayHeader(std::uint32_t count);
    void WriteMapHeader(std::uint32_t count);
    // Bytes that already are one encoded value.
    void WriteRaw(std::span<const std::uint8_t> bytes) {
        if (!bytes.empty()) std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
    }

    // Room for `count` more bytes at once: a writer told its size up front
    // grows once, not by doubling.
    void Reserve(std::size_t count) {
        if (bytes_.size() - size_ < count) bytes_.resize(size_ + count);
    }

    const std::vector<std::uint8_t>& Bytes() const {
        bytes_.resize(size_);
        return bytes_;
    }
    std::vector<std::uint8_t> TakeBytes() {
        bytes_.resize(size_);
        size_ = 0;
        return std::move(bytes_);
    }
    // The written bytes as they lie, without trimming the room.
    std::span<const std::uint8_t> Written() const { return {bytes_.data(), size_}; }
    std::size_t WrittenCount() const { return size_; }
    // The room, written or not.
    std::size_t Capacity() const { return bytes_.size(); }
    // Keeps the room for the next writes.
    void Clear() { size_ = 0; }

private:
    // The packer's stream (MessagePackWriter.cpp).
    struct Sink;

    // `count` bytes at the end, to be written by the caller.
    std::uint8_t* Room(std::size_t count) {
        if (bytes_.size() - size_ < count) [[unlikely]]
            Grow(count);
        std::uint8_t* at = bytes_.data() + size_;
        size_ += count;
        return at;
    }
    void Grow(std::size_t count);

    // Sized to the room; the first size_ bytes are the written ones.
    mutable std::vector<std::uint8_t> bytes_;
    std::size_t size_ = 0;
};

// A writer lent for one encoding. Each thread keeps one, so the room it grew
// serves the next encoding and a small record costs no allocation; a lease
// taken while the thread's writer is out (an encoding inside another) gets a
// writer of its own. The kept room is dropped once it grows past KeptRoom.
class ScratchWriter {
public:
    static constexpr std::size_t KeptRoom = std::size_t{64} * 1024;

    ScratchWriter();
    ~ScratchWriter();
    ScratchWriter(const ScratchWriter&) = delete;
    ScratchWriter& operator=(const ScratchWriter&) = delete;

    MessagePackWriter& Writer() { return *writer; }

private:
    std::unique_ptr<MessagePackWriter> own;
    MessagePackWriter* writer;
};

}  // namespace ZEMTFramework::Serialize
