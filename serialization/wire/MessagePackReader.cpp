/*
 * Decodes MessagePack from a borrowed byte span with a single cursor that only moves forward.
 * Typed reads take or peek a code byte, let it choose the width, then fetch the payload through
 * ReadBigEndian or Take, where the bounds are checked. A failed check throws
 * MessagePackSerializationException and does not rewind the cursor, so a reader that threw is not
 * at a value boundary. The span results point into the input and are valid only as long as it is.
 */
#include "serialization/wire/MessagePackReader.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <limits>

namespace ZEMTFramework::Serialize {

namespace {
const char* kEndOfData = "Unexpected end of MessagePack data.";
const char* kTooLong = "MessagePack length header exceeds the remaining data.";
}  // namespace

std::uint8_t MessagePackReader::PeekByte() const {
    if (End()) throw MessagePackSerializationException(kEndOfData);
    return data_[pos_];
}

std::uint8_t MessagePackReader::Next() {
    if (End()) throw MessagePackSerializationException(kEndOfData);
    return data_[pos_++];
}

// Compares the size with what is left instead of adding it to pos_, so a huge size cannot wrap
// around. On a throw pos_ has not moved.
std::span<const std::uint8_t> MessagePackReader::Take(std::size_t size) {
    if (size > Remaining()) throw MessagePackSerializationException(kEndOfData);
    auto part = data_.subspan(pos_, size);
    pos_ += size;
    return part;
}

namespace {
// A big-endian word of the wire as a number: one load, then a byte swap on
// a little-endian machine.
template <typename Word>
std::uint64_t LoadBigEndian(const std::uint8_t* at) {
    Word word;
    // A payload can start at any offset, so the word is copied out instead of read through a
    // possibly misaligned pointer.
    std::memcpy(&word, at, sizeof(word));
    // The bytes 01 02 load as 0x0201 on a little-endian machine, and the swap makes them 0x0102.
    if constexpr (std::endian::native == std::endian::little) {
        if constexpr (sizeof(Word) == 2) word = __builtin_bswap16(word);
        else if constexpr (sizeof(Word) == 4) word = __builtin_bswap32(word);
        else word = __builtin_bswap64(word);
    }
    return word;
}
}  // namespace

// The result is zero-extended, so callers reading a signed format must first narrow it to the wire
// width to get the sign back.
std::uint64_t MessagePackReader::ReadBigEndian(std::size_t size) {
    const std::span<const std::uint8_t> bytes = Take(size);
    switch (size) {
        case 1: return bytes[0];
        case 2: return LoadBigEndian<std::uint16_t>(bytes.data());
        case 4: return LoadBigEndian<std::uint32_t>(bytes.data());
        case 8: return LoadBigEndian<std::uint64_t>(bytes.data());
        default: break;
    }
    std::uint64_t value = 0;
    for (std::uint8_t b : bytes) value = (value << 8) | b;
    return value;
}

void MessagePackReader::ThrowUnexpected(std::uint8_t code, const char* expected) const {
    char text[96];
    std::snprintf(text, sizeof text, "Unexpected msgpack code 0x%02X encountered, %s expected.", code, expected);
    throw MessagePackSerializationException(text);
}

// At the end of the data IsNil is false, so cut-short input is reported by the read that follows,
// not here.
bool MessagePackReader::TryReadNil() {
    if (IsNil()) {
        ++pos_;
        return true;
    }
    return false;
}

bool MessagePackReader::ReadBoolean() {
    const std::uint8_t code = Next();
    if (code == 0xC2) return false;
    if (code == 0xC3) return true;
    ThrowUnexpected(code, "bool");
}

// Wider formats are gathered in 64 bits and range-checked once at the end, so a small value in a
// long encoding is still accepted.
std::int32_t MessagePackReader::ReadInt32() {
    const std::uint8_t code = Next();
    std::int64_t value;
    if (code <= 0x7F) return code;
    // Codes 0xE0 to 0xFF are the value itself as a signed byte: 0xFF is -1 and 0xE0 is -32.
    if (code >= 0xE0) return static_cast<std::int8_t>(code);
    switch (code) {
        case 0xCC: value = static_cast<std::int64_t>(ReadBigEndian(1)); break;
        case 0xCD: value = static_cast<std::int64_t>(ReadBigEndian(2)); break;
        case 0xCE: value = static_cast<std::int64_t>(ReadBigEndian(4)); break;
        case 0xCF: {
            // Checked while still unsigned: eight 0xFF bytes would turn into -1 as a signed number
            // and pass the range check below.
            const std::uint64_t u = ReadBigEndian(8);
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                throw MessagePackSerializationException("The value does not fit in a 32-bit integer.");
            return static_cast<std::int32_t>(u);
        }
        // NOLINTNEXTLINE(bugprone-signed-char-misuse): int 8 is signed on the wire; its sign extends.
        case 0xD0: value = static_cast<std::int8_t>(ReadBigEndian(1)); break;
        // Narrowing to 16 bits restores the sign: FF FE arrives as 65534 and becomes -2.
        case 0xD1: value = static_cast<std::int16_t>(ReadBigEndian(2)); break;
        case 0xD2: value = static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadBigEndian(4))); break;
        case 0xD3: value = static_cast<std::int64_t>(ReadBigEndian(8)); break;
        default: ThrowUnexpected(code, "an integer");
    }
    // Refuses, for example, a uint 32 of 2147483648, one above the largest accepted value.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw MessagePackSerializationException("The value does not fit in a 32-bit integer.");
    return static_cast<std::int32_t>(value);
}

float MessagePackReader::ReadSingle() {
    // Only peeks, because ReadInt32 below must still find the code byte under the cursor.
    const std::uint8_t code = PeekByte();
    if (code == 0xCA) {
        ++pos_;
        return std::bit_cast<float>(static_cast<std::uint32_t>(ReadBigEndian(4)));
    }
    if (code == 0xCB) {
        ++pos_;
        return static_cast<float>(std::bit_cast<double>(ReadBigEndian(8)));
    }
    if (code <= 0x7F || code >= 0xE0 || (code >= 0xCC && code <= 0xD3)) {
        // The 64-bit integers are converted here, since ReadInt32 refuses values outside 32 signed
        // bits. The code decides the sign: eight 0xFF bytes are -1 under 0xD3 but about 1.8e19
        // under 0xCF.
        if (code == 0xCF || code == 0xD3) {
            ++pos_;
            const std::uint64_t raw = ReadBigEndian(8);
            return code == 0xCF ? static_cast<float>(raw) : static_cast<float>(static_cast<std::int64_t>(raw));
        }
        return static_cast<float>(ReadInt32());
    }
    ThrowUnexpected(code, "a float");
}

std::span<const std::uint8_t> MessagePackReader::ReadStringSpan() {
    const std::uint8_t code = Next();
    std::size_t length;
    // The low five bits hold the length, so 0xA5 announces five bytes.
    if (code >= 0xA0 && code <= 0xBF) length = code & 0x1F;
    else if (code == 0xD9) length = ReadBigEndian(1);
    else if (code == 0xDA) length = ReadBigEndian(2);
    else if (code == 0xDB) length = ReadBigEndian(4);
    else ThrowUnexpected(code, "a string");
    // Take would refuse this as well; checking first reports a bad length header instead of plain
    // end of data.
    if (length > Remaining()) throw MessagePackSerializationException(kTooLong);
    return Take(length);
}

std::optional<std::string> MessagePackReader::ReadString() {
    if (TryReadNil()) return std::nullopt;
    auto bytes = ReadStringSpan();
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::span<const std::uint8_t> MessagePackReader::ReadBytesSpan() {
    const std::uint8_t code = Next();
    std::size_t length;
    if (code == 0xC4) length = ReadBigEndian(1);
    else if (code == 0xC5) length = ReadBigEndian(2);
    else if (code == 0xC6) length = ReadBigEndian(4);
    else ThrowUnexpected(code, "binary");
    if (length > Remaining()) throw MessagePackSerializationException(kTooLong);
    return Take(length);
}

// Copies the bytes, so the result outlives the input. Nil gives nullopt, while a binary of length
// zero gives an empty vector.
std::optional<std::vector<std::uint8_t>> MessagePackReader::ReadBytes() {
    if (TryReadNil()) return std::nullopt;
    auto bytes = ReadBytesSpan();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

Core::Guid MessagePackReader::ReadGuid() {
    // Tested first so that the error names a guid; ReadStringSpan would refuse nil with a more
    // general message.
    if (IsNil()) ThrowUnexpected(0xC0, "a guid string");
    auto text = ReadStringSpan();
    // 32 digits and four hyphens make 36 characters.
    if (text.size() != 36) throw MessagePackSerializationException("Unexpected length of string.");
    // The parser takes exactly the 8-4-4-4-12 shape and refuses anything else.
    auto guid = Core::Guid::TryParse(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    if (!guid) throw MessagePackSerializationException("Invalid guid text.");
    return *guid;
}

std::uint32_t MessagePackReader::ReadArrayHeader() {
    const std::uint8_t code = Next();
    std::uint64_t count;
    if (code >= 0x90 && code <= 0x9F) count = code & 0x0F;
    else if (code == 0xDC) count = ReadBigEndian(2);
    else if (code == 0xDD) count = ReadBigEndian(4);
    else ThrowUnexpected(code, "an array");
    // An element takes at least one byte, so a header claiming 1000 elements with 10 bytes left is
    // refused before a caller reserves room.
    if (count > Remaining()) throw MessagePackSerializationException(kTooLong);
    return static_cast<std::uint32_t>(count);
}

std::uint32_t MessagePackReader::ReadMapHeader() {
    const std::uint8_t code = Next();
    std::uint64_t count;
    if (code >= 0x80 && code <= 0x8F) count = code & 0x0F;
    else if (code == 0xDE) count = ReadBigEndian(2);
    else if (code == 0xDF) count = ReadBigEndian(4);
    else ThrowUnexpected(code, "a map");
    // The count is held in 64 bits, so doubling even 4294967295 does not wrap.
    if (count * 2 > Remaining()) throw MessagePackSerializationException(kTooLong);
    return static_cast<std::uint32_t>(count);
}

// The charge adds up over the reader's whole life and is not given back when a sequence ends. An
// input of 100 bytes has a budget of 100 * 16 + 65536 = 67136 bytes: two lists of 1000 elements at
// 32 bytes cost 64000 and pass, a third is refused.
void MessagePackReader::ChargeDecoded(std::uint32_t count, std::size_t elementSize) {
    const std::size_t budget = data_.size() * kDecodedBytesPerInputByte + kDecodedBytesAllowance;
    const std::size_t cost = static_cast<std::size_t>(count) * elementSize;
    // Compares the cost with the budget still left; the min keeps that subtraction from going
    // below zero.
    if (cost > budget - std::min(decoded_, budget))
        throw MessagePackSerializationException(
            "MessagePack data decodes into more elements than its size can hold: " + std::to_string(count) +
            " more after " + std::to_string(decoded_) + " bytes.");
    decoded_ += cost;
}

// Throws before counting. A DepthStep whose constructor throws never runs its destructor, so the
// levels stay balanced. With a limit of 64 the 65th nested level fails.
void MessagePackReader::EnterDepth() {
    if (depth_ >= maxDepth_)
        throw MessagePackSerializationException(
            "This msgpack sequence has an object graph that exceeds the maximum depth allowed of " +
            std::to_string(maxDepth_) + ".");
    ++depth_;
}

void MessagePackReader::Skip() {
    // Values still to skip; containers add their elements. Every counted
    // value needs at least one byte, so the count stays bounded by the input.
    std::uint64_t pending = 1;
    // For 92 01 91 C0 the count goes from 1 to 0 and up to 2 at the outer array, to 1 after 01,
    // stays 1 at the inner array (one done, one added), and ends at 0 after C0. Nesting only
    // changes this number, so EnterDepth is not needed.
    while (pending > 0) {
        --pending;
        const std::uint8_t code = Next();
        if (code <= 0x7F || code >= 0xE0 || code == 0xC0 || code == 0xC2 || code == 0xC3) continue;
        if (code >= 0x80 && code <= 0x8F) {
            // An entry is a key and a value, so each counts as two values to skip.
            pending += std::uint64_t{2} * (code & 0x0F);
            continue;
        }
        if (code >= 0x90 && code <= 0x9F) {
            pending += code & 0x0F;
            continue;
        }
        if (code >= 0xA0 && code <= 0xBF) {
            Take(code & 0x1F);
            continue;
        }
        switch (code) {
            case 0xC4:
            case 0xD9: Take(ReadBigEndian(1)); break;
            case 0xC5:
            case 0xDA: Take(ReadBigEndian(2)); break;
            case 0xC6:
            case 0xDB: Take(ReadBigEndian(4)); break;
            // Extension formats carry a type byte between the length and the data, which the
            // length does not include.
            case 0xC7: Take(ReadBigEndian(1) + 1); break;
            case 0xC8: Take(ReadBigEndian(2) + 1); break;
            case 0xC9: Take(ReadBigEndian(4) + 1); break;
            case 0xCA: Take(4); break;
            case 0xCB: Take(8); break;
            case 0xCC:
            case 0xD0: Take(1); break;
            case 0xCD:
            case 0xD1: Take(2); break;
            case 0xCE:
            case 0xD2: Take(4); break;
            case 0xCF:
            case 0xD3: Take(8); break;
            // The fixed extensions hold 1, 2, 4, 8 or 16 data bytes, plus one for the type.
            case 0xD4: Take(2); break;
            case 0xD5: Take(3); break;
            case 0xD6: Take(5); break;
            case 0xD7: Take(9); break;
            case 0xD8: Take(17); break;
            case 0xDC: pending += ReadBigEndian(2); break;
            case 0xDD: pending += ReadBigEndian(4); break;
            case 0xDE: pending += 2 * ReadBigEndian(2); break;
            case 0xDF: pending += 2 * ReadBigEndian(4); break;
            default: ThrowUnexpected(code, "a value");  // 0xC1, never used
        }
        // Stops early when a large container claims more values than there are bytes. The short
        // forms above continue past this check and rely on Next to catch the end.
        if (pending > Remaining()) throw MessagePackSerializationException(kTooLong);
    }
}

}  // namespace ZEMTFramework::Serialize
