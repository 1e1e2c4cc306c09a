#pragma once
// The tagged union over the component resolver records: [key, record], or
// nil for no value. A value whose type is not a member is written as nil.
// Nothing in the saved data uses it; records are always written through
// their own formatters.
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "serialization/resolvers/IDataUnionKeys.h"
#include "serialization/wire/GeneratedResolver.h"
#include "serialization/wire/MessagePackFormatters.h"

namespace ZEMTFramework::Serialize {

// The key of a member type; -1 for every other type.
template <typename T>
struct IDataUnionKey {
    static constexpr int value = -1;
};
#define ZEMT_IDATA_KEY(R, K) \
    template <> \
    struct IDataUnionKey<R> { \
        static constexpr int value = K; \
    };
ZEMT_IDATA_UNION_MEMBERS(ZEMT_IDATA_KEY)
#undef ZEMT_IDATA_KEY

// One member record, or nil. Held by its key and a shared record rather
// than as a std::variant: a variant of this many members costs every file
// that names it gigabytes of compiler memory.
class IDataUnion {
public:
    IDataUnion() = default;  // nil
    template <typename R>
        requires(IDataUnionKey<R>::value >= 0)
    IDataUnion(R record)  // implicit: a member converts to the union
        : key(IDataUnionKey<R>::value), type(&typeid(R)), value(std::make_shared<const R>(std::move(record))) {}

    bool IsNil() const { return key < 0; }
    // The exact type of the record held; void for nil.
    std::type_index Type() const { return type ? std::type_index(*type) : std::type_index(typeid(void)); }
    // The record held, untyped; null for nil.
    const void* Value() const { return value.get(); }
    // The wire key of the member held; -1 for nil.
    int Key() const { return key; }
    // The record when it is an R, else null.
    template <typename R>
    const R* Get() const {
        return IDataUnionKey<R>::value >= 0 && key == IDataUnionKey<R>::value ? static_cast<const R*>(value.get())
                                                                              : nullptr;
    }

private:
    int key = -1;
    const std::type_info* type = nullptr;
    std::shared_ptr<const void> value;
};

// The union's formatter. A member is found by the exact type of the record
// held and written under its key; reading maps the key back. For every
// member the jump (which formatter the switch picks) equals the key.
class IDataFormatter final : public IMessagePackFormatter<IDataUnion> {
public:
    static constexpr const char* kInvalidUnion = "Invalid Union data was detected. Type:global::IData";

    IDataFormatter();  // fills both maps from the member list

    // The record's exact type -> (wire key, jump).
    const std::unordered_map<std::type_index, std::pair<int, int>> typeToKeyAndJumpMap;
    // Wire key -> jump.
    const std::unordered_map<int, int> keyToJumpMap;

    // The one formatter the union's `Formatter` uses.
    static const IDataFormatter& Shared();

    // A record whose type is known here: its key is a constant, no lookup.
    template <typename T>
    static void Serialize(MessagePackWriter& w, const T* value) {
        constexpr int key = IDataUnionKey<T>::value;
        if constexpr (key < 0) {
            w.WriteNil();
        } else {
            if (!value) {
                w.WriteNil();
                return;
            }
            w.WriteArrayHeader(2);
            w.WriteInt32Fixed(key);
            Formatter<T>::Serialize(w, *value);
        }
    }

    static void Serialize(MessagePackWriter& w, const IDataUnion& value) { Shared().Write(w, value); }
    // Nil for nil and for an unknown key (whose body is skipped).
    static IDataUnion Deserialize(MessagePackReader& r) { return Shared().Read(r); }

    void Serialize(MessagePackWriter& w, const IDataUnion& value, const MessagePackSerializerOptions&) const override {
        Write(w, value);
    }
    IDataUnion Deserialize(MessagePackReader& r, const MessagePackSerializerOptions&) const override { return Read(r); }

private:
    void Write(MessagePackWriter& w, const IDataUnion& value) const;
    IDataUnion Read(MessagePackReader& r) const;
};

template <>
struct Formatter<IDataUnion> {
    static void Serialize(MessagePackWriter& w, const IDataUnion& v) { IDataFormatter::Serialize(w, v); }
    static IDataUnion Deserialize(MessagePackReader& r) { return IDataFormatter::Deserialize(r); }
};

}  // namespace ZEMTFramework::Serialize
