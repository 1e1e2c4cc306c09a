#pragma once
// The tagged union over the component resolver records: [key, record], or
// nil for no value. A value whose type is not a member is written as nil.
// Nothing in the saved data uses it; records are always written through
// their own formatters.
#include <variant>

#include "core/base/Exceptions.h"
#include "serialization/MessagePackFormatters.h"
#include "serialization/resolvers/IDataUnionKeys.h"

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

#define ZEMT_IDATA_ALTERNATIVE(R, K) , R
using IDataUnion = std::variant<std::monostate ZEMT_IDATA_UNION_MEMBERS(ZEMT_IDATA_ALTERNATIVE)>;
#undef ZEMT_IDATA_ALTERNATIVE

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

    static void Serialize(MessagePackWriter& w, const IDataUnion& value) {
        std::visit(
            [&](const auto& member) {
                using T = std::decay_t<decltype(member)>;
                if constexpr (std::is_same_v<T, std::monostate>) w.WriteNil();
                else Serialize(w, &member);
            },
            value);
    }

    // monostate for nil and for an unknown key (whose body is skipped).
    static IDataUnion Deserialize(MessagePackReader& r) {
        if (r.TryReadNil()) return std::monostate{};
        if (r.ReadArrayHeader() != 2) throw Core::InvalidOperationException(kInvalidUnion);
        DepthStep step(r);
        const int key = r.ReadInt32();
        switch (key) {
#define ZEMT_IDATA_READ(R, K) \
    case K: return Formatter<R>::Deserialize(r);
            ZEMT_IDATA_UNION_MEMBERS(ZEMT_IDATA_READ)
#undef ZEMT_IDATA_READ
            default: r.Skip(); return std::monostate{};
        }
    }
};

template <>
struct Formatter<IDataUnion> {
    static void Serialize(MessagePackWriter& w, const IDataUnion& v) { IDataFormatter::Serialize(w, v); }
    static IDataUnion Deserialize(MessagePackReader& r) { return IDataFormatter::Deserialize(r); }
};

}  // namespace ZEMTFramework::Serialize
