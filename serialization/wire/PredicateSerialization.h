#pragma once
// Predicates as MessagePack. Registering a type (PredicateTypes::Register)
// and FastPredicateResolver::SavePredicate need PredicateSerialization-inl.h.
// A predicate list travels as an array of
// [type name, body] pairs: the type name is the predicate class's short name
// ("HasComponentPredicate"), the body its own record. Predicate types
// register a reader and a writer under that name; an unknown name on read is
// a MessagePackSerializationException, never a guess.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "core/blueprints/BluePrint.h"
#include "serialization/wire/MessagePackReader.h"
#include "serialization/wire/MessagePackWriter.h"

namespace ZEMTFramework::Serialize {

class PredicateTypes {
public:
    using Writer = std::function<void(MessagePackWriter&, const Core::IPredicate&)>;
    using Reader = std::function<std::shared_ptr<Core::IPredicate>(MessagePackReader&)>;

    // Registers type T under `name`: its body is what Formatter<T> writes.
    template <typename T>
    static void Register(std::string name);

    // The registered name of the predicate's run-time type; none when unregistered.
    static std::optional<std::string> NameOf(const Core::IPredicate& predicate);
    // Writes [name, body]; an unregistered type is an InvalidOperationException.
    static void Write(MessagePackWriter& writer, const Core::IPredicate& predicate);
    // Reads [name, body] into a new instance.
    static std::shared_ptr<Core::IPredicate> Read(MessagePackReader& reader);

    // A new instance of the named type read from its body alone.
    static std::shared_ptr<Core::IPredicate> ReadBody(const std::string& name, std::span<const std::uint8_t> body);

    static std::vector<std::uint8_t> SerializeList(const std::vector<Core::IPredicate*>& predicates);
    static std::vector<std::shared_ptr<Core::IPredicate>> DeserializeList(std::span<const std::uint8_t> bytes);

private:
    struct Entry {
        std::string name;
        std::type_index type;
        Writer write;
        Reader read;
    };
    static void Add(Entry entry);
    static std::vector<Entry>& Entries();
};

// One stored predicate: its body bytes and its type name. Absent travels as nil.
struct FastPredicateResolver {
    std::vector<std::uint8_t> data;
    std::string Type;

    template <typename T>
    void SavePredicate(const T& predicate);
    // A new instance of Type read from data; an unknown Type is a
    // MessagePackSerializationException.
    std::shared_ptr<Core::IPredicate> GetPredicate() const;

    static constexpr auto MessagePackFields() {
        return std::tuple{&FastPredicateResolver::data, &FastPredicateResolver::Type};
    }
};

}  // namespace ZEMTFramework::Serialize
