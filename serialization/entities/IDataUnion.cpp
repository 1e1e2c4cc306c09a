#include "serialization/entities/IDataUnion.h"

#include "core/base/Exceptions.h"

namespace ZEMTFramework::Serialize {

namespace {

std::unordered_map<std::type_index, std::pair<int, int>> MemberTypes() {
    std::unordered_map<std::type_index, std::pair<int, int>> map;
#define ZEMT_IDATA_TYPE(R, K) map.emplace(std::type_index(typeid(R)), std::pair<int, int>{K, K});
    ZEMT_IDATA_UNION_MEMBERS(ZEMT_IDATA_TYPE)
#undef ZEMT_IDATA_TYPE
    return map;
}

std::unordered_map<int, int> MemberKeys() {
    std::unordered_map<int, int> map;
#define ZEMT_IDATA_JUMP(R, K) map.emplace(K, K);
    ZEMT_IDATA_UNION_MEMBERS(ZEMT_IDATA_JUMP)
#undef ZEMT_IDATA_JUMP
    return map;
}

}  // namespace

IDataFormatter::IDataFormatter() : typeToKeyAndJumpMap(MemberTypes()), keyToJumpMap(MemberKeys()) {}

const IDataFormatter& IDataFormatter::Shared() {
    static const IDataFormatter shared;
    return shared;
}

void IDataFormatter::Write(MessagePackWriter& w, const IDataUnion& value) const {
    const auto member = typeToKeyAndJumpMap.find(value.Type());
    if (member == typeToKeyAndJumpMap.end()) {
        w.WriteNil();
        return;
    }
    w.WriteArrayHeader(2);
    w.WriteInt32Fixed(member->second.first);
    switch (member->second.second) {
#define ZEMT_IDATA_WRITE(R, K) \
    case K: Formatter<R>::Serialize(w, *static_cast<const R*>(value.Value())); return;
        ZEMT_IDATA_UNION_MEMBERS(ZEMT_IDATA_WRITE)
#undef ZEMT_IDATA_WRITE
        default: w.WriteNil(); return;
    }
}

IDataUnion IDataFormatter::Read(MessagePackReader& r) const {
    if (r.TryReadNil()) return {};
    if (r.ReadArrayHeader() != 2) throw Core::InvalidOperationException(kInvalidUnion);
    DepthStep step(r);
    const auto jump = keyToJumpMap.find(r.ReadInt32());
    if (jump == keyToJumpMap.end()) {
        r.Skip();
        return {};
    }
    switch (jump->second) {
#define ZEMT_IDATA_READ(R, K) \
    case K: return IDataUnion(Formatter<R>::Deserialize(r));
        ZEMT_IDATA_UNION_MEMBERS(ZEMT_IDATA_READ)
#undef ZEMT_IDATA_READ
        default: r.Skip(); return {};
    }
}

}  // namespace ZEMTFramework::Serialize
