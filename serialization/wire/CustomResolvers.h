#pragma once
// Custom frames: objects that are not components (the strategy graphs and
// their nodes) as self-describing byte arrays. A frame is the 4-byte
// little-endian type code of the object's exact type (the name hash of its
// short type name), then the MessagePack of the type's resolver record.
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/IndexGenerator.h"
#include "core/base/TypeName.h"
#include "core/base/ZEMTDebug.h"
#include "serialization/wire/MessagePackSerializer.h"
#include "serialization/wire/PooledBuffers.h"

namespace ZEMTFramework::Serialize {

// The root of the objects custom frames carry.
class ICustomSerializable {
public:
    virtual ~ICustomSerializable() = default;
};

// A registered type: its code, short name and maker.
struct CustomTypeInfo {
    int TypeCode = 0;
    std::string_view Name;
    std::shared_ptr<ICustomSerializable> (*Create)() = nullptr;
};

inline int ReadTypeCode(std::span<const std::uint8_t> frame) {
    if (frame.size() < 4) throw Core::ArgumentOutOfRangeException("custom frame shorter than its 4-byte type code");
    const std::uint32_t code = static_cast<std::uint32_t>(frame[0]) | (static_cast<std::uint32_t>(frame[1]) << 8) |
                               (static_cast<std::uint32_t>(frame[2]) << 16) |
                               (static_cast<std::uint32_t>(frame[3]) << 24);
    return static_cast<int>(code);
}

class CustomResolverProviderBase {
public:
    virtual ~CustomResolverProviderBase() = default;
    virtual int GetTypeCode() const = 0;
    virtual std::string_view TypeName() const = 0;
    // The frame of `data`, or none (logged) when it is not of this type.
    virtual std::optional<std::vector<std::uint8_t>> Serialize(const ICustomSerializable* data,
                                                               std::string_view expected) const = 0;
    // A new object from the frame; the code is not examined.
    virtual std::shared_ptr<ICustomSerializable> Deserialize(std::span<const std::uint8_t> frame) const = 0;
    // Fills `obj` in place; logs and leaves it when it is not of this type.
    virtual void DeserializeTo(ICustomSerializable* obj, std::span<const std::uint8_t> frame,
                               std::string_view expected) const = 0;
};

template <typename TypeToResolve, typename Resolver>
class CustomResolverProvider final : public CustomResolverProviderBase {
public:
    static constexpr int TypeCode = Core::IndexGenerator::GetIndexForType<TypeToResolve>();

    int GetTypeCode() const override { return TypeCode; }
    std::string_view TypeName() const override { return Core::ShortTypeName<TypeToResolve>(); }

    std::optional<std::vector<std::uint8_t>> Serialize(const ICustomSerializable* data,
                                                       std::string_view expected) const override {
        auto* typed = dynamic_cast<const TypeToResolve*>(data);
        if (!typed) {
            Core::ZEMTDebug::LogError("wrong serialization " + std::string(TypeName()) + " to " +
                                      std::string(expected));
            return std::nullopt;
        }
        PooledBuffer buffer;
        MessagePackWriter& writer = buffer.GetBufferWriter();
        const auto code = static_cast<std::uint32_t>(TypeCode);
        const std::uint8_t prefix[4] = {static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(code >> 8),
                                        static_cast<std::uint8_t>(code >> 16), static_cast<std::uint8_t>(code >> 24)};
        writer.WriteRaw(prefix);
        Resolver record = Resolver{}.In(const_cast<TypeToResolve&>(*typed));
        MessagePackSerializer::Serialize(writer, record);
        std::vector<std::uint8_t> frame(writer.Bytes().begin(), writer.Bytes().end());
        buffer.Release();
        return frame;
    }

    std::shared_ptr<ICustomSerializable> Deserialize(std::span<const std::uint8_t> frame) const override {
        if (frame.size() < 4) throw Core::ArgumentOutOfRangeException("custom frame shorter than its 4-byte type code");
        Resolver record = MessagePackSerializer::Deserialize<Resolver>(frame.subspan(4));
        auto object = std::make_shared<TypeToResolve>();
        record.Out(*object);
        return object;
    }

    void DeserializeTo(ICustomSerializable* obj, std::span<const std::uint8_t> frame,
                       std::string_view expected) const override {
        if (!obj) {
            Core::ZEMTDebug::LogError("object is null");
            return;
        }
        if (frame.size() < 4) throw Core::ArgumentOutOfRangeException("custom frame shorter than its 4-byte type code");
        Resolver record = MessagePackSerializer::Deserialize<Resolver>(frame.subspan(4));
        auto* typed = dynamic_cast<TypeToResolve*>(obj);
        if (!typed) {
            Core::ZEMTDebug::LogError("we cant cast " + std::string(TypeName()) + " to " + std::string(expected));
            return;
        }
        record.Out(*typed);
    }
};

}  // namespace ZEMTFramework::Serialize
