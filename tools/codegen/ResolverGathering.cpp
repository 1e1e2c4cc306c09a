// Resolver records: which components travel as a record, and the members,
// keys and headers of the records the generator writes.
#include <algorithm>
#include <set>

#include "tools/codegen/Generator.h"

namespace ZEMTFramework::Core::Generator {

// GetResolverMap includes this path for a component without a manual entry. The part from
// Resolvers/ on must equal the path GetSerializationResolvers returns for the same record, so the
// two change together.
std::string CodeGenerator::RecordPath(const ClassInfo* component) const {
    return "ZEMTGenerated/Resolvers/" + component->name + "Resolver.h";
}

// Fills two lists the writers read later. containersSolve gets the components that travel as a
// record, needResolver those whose record is generated, so a manual component is in the first
// only. Both keep component order and are cleared first, so a second run starts afresh. The first
// broken rule throws and leaves the lists partly filled.
void CodeGenerator::GatherResolvers() {
    containersSolve.clear();
    needResolver.clear();
    std::set<std::string> usedFieldEntries;
    for (const auto* c : componentTypes) {
        // Own marked fields, after the public marked fields of the bases.
        std::vector<std::pair<FieldInfo, const ClassInfo*>> marked;
        std::vector<const ClassInfo*> chain;
        std::set<const ClassInfo*> seen;
        // Walks from the component to its root, following one base per class: the first that
        // Resolve finds. Inserting at the front puts the root first, so C : B and B : A give A, B,
        // C. The seen set ends the walk if a base leads back to a visited class.
        for (const ClassInfo* k = c; k && seen.insert(k).second;) {
            chain.insert(chain.begin(), k);
            const ClassInfo* next = nullptr;
            for (const auto& b : k->bases)
                if ((next = Resolve(b.path, b.hasTemplateArgs, k))) break;
            k = next;
        }
        // A base's non-public fields are left out without an error; the component's own are kept
        // whatever their access, so the hooks check below can judge them.
        for (const auto* k : chain)
            for (const auto& f : k->fields)
                if (f.hasKey && (k == c || f.isPublic)) marked.emplace_back(f, k);

        const bool manual = manualRecords.count(c->name) != 0;
        const bool tag = std::find(tagRecords.begin(), tagRecords.end(), c->name) != tagRecords.end();
        // A tag passes with no marked fields and gets a record without members.
        if (!manual && !tag && marked.empty()) continue;
        const auto retired = retiredKeys.find(c->name + "Resolver");
        if (retired != retiredKeys.end())
            throw GeneratorError(c->Where() + ": '" + c->name + "' would travel as a record, but its record '" +
                                 retired->first + "' is retired (key " + std::to_string(retired->second) +
                                 ") in resolvers.txt: drop its marks and its tag or manual entry");
        // Manual components are listed too, because the resolver map needs their header and union
        // key. They skip the member checks below, as no record is written for them.
        containersSolve.push_back(c);
        if (manual) continue;

        ResolverRecord r;
        r.component = c;
        r.name = c->name + "Resolver";
        // A non-public member is not copied: only the component's own save and
        // load hooks can move it, and without them it would silently never travel.
        const bool hooks = DerivesFrom(c, {"ISaveToResolver"}) && DerivesFrom(c, {"ILoadFromResolver"});
        for (const auto& [f, owner] : marked)
            if (!f.isPublic && !hooks)
                throw GeneratorError(owner->file + ":" + std::to_string(f.line) + ": '" + c->name + "." + f.name +
                                     "' is marked but not public, and '" + c->name +
                                     "' has no ISaveToResolver and ILoadFromResolver hooks to move it: make it public, "
                                     "add the hooks, or list the component as 'manual' in resolvers.txt");
        // Ordered on purpose: insert reveals a repeated key, and the gap check below relies on
        // ascending iteration.
        std::set<int> keys;
        for (const auto& [f, owner] : marked) {
            RecordMember m;
            m.field = f;
            const auto where = owner->file + ":" + std::to_string(f.line);
            std::size_t used = 0;
            // std::stoi stops at the first character that is no digit and throws on text without a
            // number or out of range. For '3u' it reads one character of two, so the length test
            // below refuses the key; a throw sets used to 0 and ends in the same error.
            try {
                m.key = std::stoi(f.key, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used == 0 || used != f.key.size() || m.key < 0)
                throw GeneratorError(where + ": the key of '" + c->name + "." + f.name +
                                     "' must be a plain number, not '" + f.key + "'");
            if (!keys.insert(m.key).second)
                throw GeneratorError(where + ": '" + c->name + "." + f.name + "' repeats the key " + f.key +
                                     " of another member of the record");
            // The lookup uses the gathered component's name even for an inherited field, so an
            // entry has to name the derived component.
            const auto custom = fieldRecords.find(c->name + "." + f.name);
            if (custom != fieldRecords.end()) {
                usedFieldEntries.insert(custom->first);
                m.recordOf =
                    custom->second.record.rfind("::", 0) == 0 ? custom->second.record : "::" + custom->second.record;
                m.type = m.recordOf;
                if (std::find(r.headers.begin(), r.headers.end(), custom->second.header) == r.headers.end())
                    r.headers.push_back(custom->second.header);
            } else {
                // Resolved from the class that declares the field, since an inherited type is
                // spelled in the base's scope.
                m.type = Qualify(f.typeTokens, owner, nullptr);
            }
            r.members.push_back(std::move(m));
        }
        // The record is written as an array indexed by key: a gap would shift every later member.
        int expected = 0;
        // With keys 0, 1, 3 the third step compares 3 with 2, and the increment has already made
        // expected 3, hence the minus one in the message.
        for (const int k : keys)
            if (k != expected++)
                throw GeneratorError(c->Where() + ": the keys of '" + c->name + "' skip " +
                                     std::to_string(expected - 1) +
                                     ": number the marked fields 0, 1, 2, ... without gaps");
        // After the two key checks, sorting makes each member's position equal to its key, which
        // MessagePackFields depends on.
        std::stable_sort(r.members.begin(), r.members.end(),
                         [](const RecordMember& a, const RecordMember& b) { return a.key < b.key; });
        std::sort(r.headers.begin(), r.headers.end());
        needResolver.push_back(std::move(r));
    }
    // An entry naming a member that is no marked field of a gathered component is a slip.
    for (const auto& [name, entry] : fieldRecords) {
        // An entry whose component is unknown passes. One for a manual component throws, because
        // the loop above never reached its members.
        const auto comp = name.substr(0, name.find('.'));
        const bool known = std::any_of(componentTypes.begin(), componentTypes.end(),
                                       [&](const ClassInfo* c) { return c->name == comp; });
        if (known && !usedFieldEntries.count(name))
            throw GeneratorError("resolver manifest: '" + name + "' is no marked field of a component with a record");
    }
}

}  // namespace ZEMTFramework::Core::Generator
