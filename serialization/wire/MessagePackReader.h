#pragma once
// The read half of the MessagePack wire layer. It never trusts a length: a
// string, binary, array or map header that claims more than the bytes left
// could hold is refused before anything is allocated, and nesting is counted
// against a depth limit, so hostile input fails fast and cheaply.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/Guid.h"

namespace ZEMTFramework::Serialize {

// Any failure to read a value: cut-short data, a wrong type, an overflow,
// a length beyond the data or too deep a graph.
class MessagePackSerializationException : public Core::ZEMTException {
public:
    using Core::ZEMTException::ZEMTException;
};

class MessagePackReader {
public:
    static constexpr int kDefaultMaxDepth = 64;

    explicit MessagePackReader(std::span<const std::uint8_t> data, int maxDepth = kDefaultMaxDepth)
        : data_(data), maxDepth_(maxDepth) {}

    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return data_.size() - pos_; }
    bool End() const { return pos_ >= data_.size(); }
    int Depth() const { return depth_; }
    int MaxDepth() const { return maxDepth_; }

    std::uint8_t PeekByte() const;
    bool IsNil() const { return !End() && data_[pos_] == 0xC0; }
    // Consumes a nil and says so; leaves anything else.
    bool TryReadNil();

    bool ReadBoolean();
    // Any integer encoding whose value fits in 32 signed bits.
    std::int32_t ReadInt32();
    // float 32, float 64 or any integer, as a single.
    float ReadSingle();
    // nil gives no string.
    std::optional<std::string> ReadString();
    // The raw bytes of a str value without copying (nil: fails).
    std::span<const std::uint8_t> ReadStringSpan();
    // nil gives no array.
    std::optional<std::vector<std::uint8_t>> ReadBytes();
    // The raw bytes of a bin value without copying (nil: fails).
    std::span<const std::uint8_t> ReadBytesSpan();
    Core::Guid ReadGuid();
    // Counts bounded by what the remaining bytes can hold (one byte an element,
    // two an entry).
    std::uint32_t ReadArrayHeader();
    std::uint32_t ReadMapHeader();
    // Skips one whole value, nested ones included, without recursion.
    void Skip();

    // Accounts for `count` decoded elements of `elementSize` bytes each. One
    // byte on the wire can decode into a whole record, so what a sequence may
    // build is bounded by a multiple of the input's size, not only by its
    // element count.
    void ChargeDecoded(std::uint32_t count, std::size_t elementSize);
    static constexpr std::size_t kDecodedBytesPerInputByte = 16;
    static constexpr std::size_t kDecodedBytesAllowance = std::size_t{64} * 1024;

    // One nesting level of the depth guard.
    void EnterDepth();
    void LeaveDepth() { --depth_; }

private:
    std::uint8_t Next();
    std::uint64_t ReadBigEndian(std::size_t size);
    std::span<const std::uint8_t> Take(std::size_t size);
    [[noreturn]] void ThrowUnexpected(std::uint8_t code, const char* expected) const;

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    int maxDepth_;
    std::size_t decoded_ = 0;
};

// Enters one depth level for the scope.
class DepthStep {
public:
    explicit DepthStep(MessagePackReader& reader) : reader_(reader) { reader_.EnterDepth(); }
    ~DepthStep() { reader_.LeaveDepth(); }
    DepthStep(const DepthStep&) = delete;
    DepthStep& operator=(const DepthStep&) = delete;

private:
    MessagePackReader& reader_;
};

}  // namespace ZEMTFramework::Serialize
