/*
 * Holds the registry that links a predicate's run-time type and its saved name to a writer and a
 * reader. Writing searches by type and reading by name, both by linear scan. Lists and single
 * pairs carry the name inside the bytes, while ReadBody takes it separately for records that store
 * name and body apart. Types have to be registered before they are saved or loaded, and the
 * registry has no lock of its own.
 */
#include "serialization/wire/PredicateSerialization.h"

#include <algorithm>

#include "core/base/Exceptions.h"
#include "core/base/TypeName.h"
#include "serialization/wire/MessagePackSerializer.h"

namespace ZEMTFramework::Serialize {

std::vector<PredicateTypes::Entry>& PredicateTypes::Entries() {
    // Built on the first call, so a registration made during static initialization finds it ready.
    static std::vector<Entry> entries;
    return entries;
}

void PredicateTypes::Add(Entry entry) {
    auto& entries = Entries();
    auto same = [&](const Entry& e) { return e.name == entry.name || e.type == entry.type; };
    // The first registration wins: a later one sharing either the name or the type is dropped
    // silently. This keeps both lookups unambiguous.
    if (std::find_if(entries.begin(), entries.end(), same) != entries.end()) return;
    entries.push_back(std::move(entry));
}

std::optional<std::string> PredicateTypes::NameOf(const Core::IPredicate& predicate) {
    const std::type_index type(typeid(predicate));
    for (const Entry& e : Entries())
        if (e.type == type) return e.name;
    return std::nullopt;
}

void PredicateTypes::Write(MessagePackWriter& writer, const Core::IPredicate& predicate) {
    const std::type_index type(typeid(predicate));
    for (const Entry& e : Entries())
        if (e.type == type) {
            // The header goes out only once the type is found, so an unregistered predicate adds
            // nothing to the writer.
            writer.WriteArrayHeader(2);
            writer.Write(std::string_view(e.name));
            e.write(writer, predicate);
            return;
        }
    throw Core::InvalidOperationException("predicate type " + Core::RuntimeTypeName(type) +
                                          " is not registered for saving");
}

std::shared_ptr<Core::IPredicate> PredicateTypes::Read(MessagePackReader& reader) {
    // The depth stays entered while the body is read, so a predicate nested in that body enters
    // one level further before this one leaves.
    reader.EnterDepth();
    if (reader.ReadArrayHeader() != 2)
        throw MessagePackSerializationException("a predicate is a [type name, body] pair");
    const std::optional<std::string> name = reader.ReadString();
    if (!name) throw MessagePackSerializationException("a predicate without a type name");
    for (const Entry& e : Entries())
        if (e.name == *name) {
            auto predicate = e.read(reader);
            reader.LeaveDepth();
            return predicate;
        }
    throw MessagePackSerializationException("unknown predicate type \"" + *name + "\"");
}

std::vector<std::uint8_t> PredicateTypes::SerializeList(const std::vector<Core::IPredicate*>& predicates) {
    MessagePackWriter writer(64);
    writer.WriteArrayHeader(static_cast<std::uint32_t>(predicates.size()));
    for (const Core::IPredicate* p : predicates) {
        // An empty entry fails the whole list, since the header has already promised one pair per
        // element.
        if (!p) throw Core::InvalidOperationException("a predicate list holds an empty entry");
        Write(writer, *p);
    }
    return writer.TakeBytes();
}

std::vector<std::shared_ptr<Core::IPredicate>> PredicateTypes::DeserializeList(std::span<const std::uint8_t> bytes) {
    MessagePackReader reader(bytes);
    const std::uint32_t count = reader.ReadArrayHeader();
    std::vector<std::shared_ptr<Core::IPredicate>> list;
    list.reserve(count);
    // Pairs are read back to back from one reader, each starting where the previous body ended, so
    // list order is kept.
    for (std::uint32_t i = 0; i < count; ++i) list.push_back(Read(reader));
    return list;
}

std::shared_ptr<Core::IPredicate> PredicateTypes::ReadBody(const std::string& name,
                                                           std::span<const std::uint8_t> body) {
    for (const Entry& e : Entries())
        if (e.name == name) {
            // The body comes without the pair header or name, so the entry's reader starts at its
            // first byte.
            MessagePackReader reader(body);
            return e.read(reader);
        }
    throw MessagePackSerializationException("unknown predicate type \"" + name + "\"");
}

std::shared_ptr<Core::IPredicate> FastPredicateResolver::GetPredicate() const {
    return PredicateTypes::ReadBody(Type, data);
}

}  // namespace ZEMTFramework::Serialize
