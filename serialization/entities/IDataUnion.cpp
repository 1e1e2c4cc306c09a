/*
 * Writes and reads the union as a two-element array of wire key and record, steered by the member
 * table. The constructor turns that table into maps: writing goes from record type to key and jump
 * and then to the member, reading from key to jump to the member, and both end in that member's
 * own function pointers. A single shared formatter holds the maps, and the key lookup by type goes
 * through it too.
 */
#include "serialization/entities/IDataUnion.h"

#include "core/base/Exceptions.h"

namespace ZEMTFramework::Serialize {

namespace {

// A member is written and read at the jump of its key.
std::unordered_map<std::type_index, std::pair<int, int>> MemberTypes() {
    std::unordered_map<std::type_index, std::pair<int, int>> map;
    for (const IDataUnionMember& member : IDataUnionMembers())
        map.emplace(std::type_index(*member.Type), std::pair<int, int>{member.Key, member.Key});
    return map;
}

std::unordered_map<int, int> MemberKeys() {
    std::unordered_map<int, int> map;
    for (const IDataUnionMember& member : IDataUnionMembers()) map.emplace(member.Key, member.Key);
    return map;
}

}  // namespace

int IDataUnionKeyOf(const std::type_info& type) {
    const auto& members = IDataFormatter::Shared().typeToKeyAndJumpMap;
    const auto member = members.find(std::type_index(type));
    return member == members.end() ? -1 : member->second.first;
}

// memberAtJump keeps pointers to the table's rows, so the storage behind the span must outlive the
// formatter.
IDataFormatter::IDataFormatter() : typeToKeyAndJumpMap(MemberTypes()), keyToJumpMap(MemberKeys()) {
    for (const IDataUnionMember& member : IDataUnionMembers()) memberAtJump.emplace(member.Key, &member);
}

const IDataFormatter& IDataFormatter::Shared() {
    static const IDataFormatter shared;
    return shared;
}

void IDataFormatter::Write(MessagePackWriter& w, std::type_index type, const void* record) const {
    // A null record and a type outside the table both end at memberAtJump.end(), so one nil branch
    // covers them.
    const auto member = record ? typeToKeyAndJumpMap.find(type) : typeToKeyAndJumpMap.end();
    const auto at = member == typeToKeyAndJumpMap.end() ? memberAtJump.end() : memberAtJump.find(member->second.second);
    if (at == memberAtJump.end()) {
        w.WriteNil();
        return;
    }
    w.WriteArrayHeader(2);
    w.WriteInt32Fixed(member->second.first);
    at->second->Write(w, record);
}

IDataUnion IDataFormatter::Read(MessagePackReader& r) const {
    if (r.TryReadNil()) return {};
    if (r.ReadArrayHeader() != 2) throw Core::InvalidOperationException(kInvalidUnion);
    DepthStep step(r);
    const auto jump = keyToJumpMap.find(r.ReadInt32());
    const auto at = jump == keyToJumpMap.end() ? memberAtJump.end() : memberAtJump.find(jump->second);
    if (at == memberAtJump.end()) {
        // The key is already consumed but the record is not; skipping it leaves the reader at the
        // value after the union.
        r.Skip();
        return {};
    }
    return at->second->Read(r);
}

}  // namespace ZEMTFramework::Serialize
