#pragma once
// The tagged union over the component resolver records: [key, record], or
// nil for no value. A value whose type is not a member is written as nil.
// Nothing in the saved data uses it; records are always written through
// their own formatters.
#include <memory>
#include <utility>

#include "serialization/resolvers/IDataUnionKeys.h"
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
        : key(IDataUnionKey<R>::value), value(std::make_shared<const R>(std::move(record))) {}

    bool IsNil() const { return key < 0; }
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
    std::shared_ptr<const void> value;
};

class IDataFormatter {
public:
    static constexpr const char* kInvalidUnion = "Invalid Union data was detected. Type:global::IData";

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

    // Defined in IDataUnion.cpp, over every member.
    static void Serialize(MessagePackWriter& w, const IDataUnion& value);
    // Nil for nil and for an unknown key (whose body is skipped).
    static IDataUnion Deserialize(MessagePackReader& r);
};

template <>
struct Formatter<IDataUnion> {
    static void Serialize(MessagePackWriter& w, const IDataUnion& v) { IDataFormatter::Serialize(w, v); }
    static IDataUnion Deserialize(MessagePackReader& r) { return IDataFormatter::Deserialize(r); }
};

}  // namespace ZEMTFramework::Serialize
