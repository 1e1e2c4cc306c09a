#pragma once
// Whole values to bytes and back with the process's options: standard
// MessagePack, no compression, nesting at most 64 levels deep (far beyond any
// record the system writes, and small enough that hostile input fails fast).
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "serialization/wire/MessagePackFormatters.h"

namespace ZEMTFramework::Serialize {

namespace detail {
template <typename T>
struct IsSizeBoundedList : std::false_type {};
template <SizeBoundedRecord R>
struct IsSizeBoundedList<std::vector<R>> : std::true_type {};
}  // namespace detail

struct MessagePackSerializerOptions {
    int MaxDepth = MessagePackReader::kDefaultMaxDepth;
};

class MessagePackSerializer {
public:
    static const MessagePackSerializerOptions& DefaultOptions() {
        static const MessagePackSerializerOptions options{};
        return options;
    }

    template <typename T>
    static std::vector<std::uint8_t> Serialize(const T& value) {
        MessagePackWriter writer(InitialRoom(value));
        Formatter<T>::Serialize(writer, value);
        return writer.TakeBytes();
    }

    template <typename T>
    static void Serialize(MessagePackWriter& writer, const T& value) {
        Formatter<T>::Serialize(writer, value);
    }
    // The bytes of one record, encoded in the thread's scratch writer: a
    // record of a few bytes allocates nothing.
    template <typename T>
    static RecordBytes SerializeRecord(const T& value) {
        ScratchWriter scratch;
        Formatter<T>::Serialize(scratch.Writer(), value);
        return RecordBytes(scratch.Writer().Written());
    }

    // The bound of a value that tells one, else a small start.
    template <typename T>
    static std::size_t InitialRoom(const T& value) {
        if constexpr (SizeBoundedRecord<T>) {
            return T::EncodedSizeBound(value);
        } else if constexpr (detail::IsSizeBoundedList<T>::value) {
            std::size_t room = kMaxHeaderSize;
            for (const auto& item : value) room += T::value_type::EncodedSizeBound(item);
            return room;
        } else {
            return 64;
        }
    }

    // Reads one value from the start of `bytes`; bytes after it are ignored.
    // `consumed`, when given, receives the length of that value.
    template <typename T>
    static T Deserialize(std::span<const std::uint8_t> bytes, std::size_t* consumed = nullptr,
                         const MessagePackSerializerOptions& options = DefaultOptions()) {
        MessagePackReader reader(bytes, options.MaxDepth);
        T value = Formatter<T>::Deserialize(reader);
        if (consumed) *consumed = reader.Position();
        return value;
    }
};

}  // namespace ZEMTFramework::Serialize
