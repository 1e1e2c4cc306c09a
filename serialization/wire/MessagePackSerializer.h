#pragma once
// Whole values to bytes and back with the process's options: standard
// MessagePack, no compression, nesting at most 64 levels deep (far beyond any
// record the system writes, and small enough that hostile input fails fast).
#include <cstdint>
#include <span>
#include <vector>

#include "serialization/wire/MessagePackFormatters.h"

namespace ZEMTFramework::Serialize {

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
        MessagePackWriter writer(64);
        Formatter<T>::Serialize(writer, value);
        return writer.TakeBytes();
    }

    template <typename T>
    static void Serialize(MessagePackWriter& writer, const T& value) {
        Formatter<T>::Serialize(writer, value);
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
