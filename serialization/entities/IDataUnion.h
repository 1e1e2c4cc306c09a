#pragma once
// The tagged union over the component resolver records: [key, record], or
// nil for no value. A value whose type is not a member is written as nil.
// Nothing in the saved data uses it; records are always written through
// their own formatters. The members and their wire keys are the generated
// table's (IDataUnionMembers); this folder names none of them.
#include <concepts>
#include <memory>
#include <span>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "serialization/wire/GeneratedResolver.h"
#include "serialization/wire/IResolver.h"
#include "serialization/wire/MessagePackFormatters.h"

namespace ZEMTFramework::Serialize {

class IDataUnion;

// One member of the union: its record type, its wire key, and how a record
// of it is written and read.
struct IDataUnionMember {
    const std::type_info* Type = nullptr;
    int Key = -1;
    void (*Write)(MessagePackWriter& w, const void* record) = nullptr;
    IDataUnion (*Read)(MessagePackReader& r) = nullptr;
};

// Every member. The keys are part of the wire format: the generator writes
// this table (ZEMTGenerated/ComponentResolvers.cpp), the keys from
// tools/codegen/resolvers.txt.
std::span<const IDataUnionMember> IDataUnionMembers();

// The key of a member type; -1 for every other type.
int IDataUnionKeyOf(const std::type_info& type);

// One member record, or nil. Held by its key and a shared record rather
// than as a std::variant: a variant of this many members costs every file
// that names it gigabytes of compiler memory.
class IDataUnion {
public:
    IDataUnion() = default;  // nil
    // Implicit: a record converts to the union; one that is no member is nil.
    template <typename R>
        requires(std::derived_from<R, IData>)
    IDataUnion(R record) : key(IDataUnionKeyOf(typeid(R))) {
        if (key < 0) return;
        type = &typeid(R);
        value = std::make_shared<const R>(std::move(record));
    }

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
        return type && *type == typeid(R) ? static_cast<const R*>(value.get()) : nullptr;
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

    IDataFormatter();  // fills the maps from the member table

    // The record's exact type -> (wire key, jump).
    const std::unordered_map<std::type_index, std::pair<int, int>> typeToKeyAndJumpMap;
    // Wire key -> jump.
    const std::unordered_map<int, int> keyToJumpMap;

    // The one formatter the union's `Formatter` uses.
    static const IDataFormatter& Shared();

    // A record of a type known here, written as the union would hold it;
    // nil for no record and for a type that is no member.
    template <typename T>
    static void Serialize(MessagePackWriter& w, const T* value) {
        Shared().Write(w, typeid(T), value);
    }

    static void Serialize(MessagePackWriter& w, const IDataUnion& value) { Shared().Write(w, value); }
    // Nil for nil and for an unknown key (whose body is skipped).
    static IDataUnion Deserialize(MessagePackReader& r) { return Shared().Read(r); }

    void Serialize(MessagePackWriter& w, const IDataUnion& value, const MessagePackSerializerOptions&) const override {
        Write(w, value);
    }
    IDataUnion Deserialize(MessagePackReader& r, const MessagePackSerializerOptions&) const override { return Read(r); }

private:
    void Write(MessagePackWriter& w, const IDataUnion& value) const { Write(w, value.Type(), value.Value()); }
    void Write(MessagePackWriter& w, std::type_index type, const void* record) const;
    IDataUnion Read(MessagePackReader& r) const;

    // Jump -> the member written and read there.
    std::unordered_map<int, const IDataUnionMember*> memberAtJump;
};

template <>
struct Formatter<IDataUnion> {
    static void Serialize(MessagePackWriter& w, const IDataUnion& v) { IDataFormatter::Serialize(w, v); }
    static IDataUnion Deserialize(MessagePackReader& r) { return IDataFormatter::Deserialize(r); }
};

// The member entry of record type R under `key`: the generated table's rows.
template <typename R>
IDataUnionMember IDataUnionMemberOf(int key) {
    return {.Type = &typeid(R),
            .Key = key,
            .Write = [](MessagePackWriter& w,
                        const void* record) { Formatter<R>::Serialize(w, *static_cast<const R*>(record)); },
            .Read = [](MessagePackReader& r) { return IDataUnion(Formatter<R>::Deserialize(r)); }};
}

}  // namespace ZEMTFramework::Serialize
