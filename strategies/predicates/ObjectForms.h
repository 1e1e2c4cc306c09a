#pragma once
// The content form of the predicates and actions that graph nodes hold
// (PredicateNode's predicate, ExecuteActionNode's action):
//
//   {"type": "HasComponentPredicate", "fields": {"entityShouldContain": 1, "Index": "IsDeadTagComponent"}}
//
// Each predicate or action type registers its name (the class's short name,
// the name the MessagePack side saves predicates under), and its fields with
// the stored-field helpers of blueprints, next to its other registrations.
// Reading refuses an unknown type or field and a value of the wrong kind
// with a ContentFieldError naming the member ("type", "fields.Index");
// fields left out keep the type's defaults. Writing gives every field, so
// what it writes reads back to an equal object.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/Exceptions.h"
#include "core/base/IndexGenerator.h"
#include "core/base/TypeName.h"
#include "core/blueprints/BluePrint.h"
#include "core/blueprints/BluePrintFields.h"
#include "strategies/animation/AnimatorParameterIdentifier.h"

namespace Strategies {

template <class I>
constexpr const char* FormKind();
template <>
constexpr const char* FormKind<ZEMTFramework::Core::IPredicate>() {
    return "predicate";
}
template <>
constexpr const char* FormKind<ZEMTFramework::Core::IAction>() {
    return "action";
}

template <class I>
class ContentForms {
public:
    // Registers T under `name`; a second registration of the name or the
    // type is ignored.
    template <class T>
    static void Register(std::string name, ZEMTFramework::Engine::FieldList<T> fields = {}) {
        static_assert(std::is_base_of_v<I, T> && std::is_default_constructible_v<T>);
        for (const Entry& e : Entries())
            if (e.name == name || e.type == std::type_index(typeid(T))) return;
        Entries().push_back(Entry{
            std::move(name), std::type_index(typeid(T)), [] { return std::make_shared<T>(); },
            [fields](I& object, const nlohmann::json& data) { ReadFields(static_cast<T&>(object), fields, data); },
            [fields](const I& object) {
                nlohmann::json out = nlohmann::json::object();
                for (const auto& f : fields) out[f.Name] = f.Write(static_cast<const T&>(object));
                return out;
            }});
    }

    // A new object from its form.
    static std::shared_ptr<I> Read(const nlohmann::json& form) {
        using ZEMTFramework::Engine::ContentFieldError;
        const std::string kind = FormKind<I>();
        if (!form.is_object())
            throw ContentFieldError(
                "", "expected a " + kind + " as {\"type\": ..., \"fields\": {...}}, got " + form.type_name());
        for (auto it = form.begin(); it != form.end(); ++it)
            if (it.key() != "type" && it.key() != "fields") throw ContentFieldError(it.key(), "unknown member");
        if (!form.contains("type")) throw ContentFieldError("type", "a " + kind + " needs a \"type\"");
        const nlohmann::json& type = form["type"];
        if (!type.is_string())
            throw ContentFieldError("type", std::string("expected a string, got ") + type.type_name());
        const Entry* entry = Find(type.get<std::string>());
        if (!entry) throw ContentFieldError("type", "unknown " + kind + " type \"" + type.get<std::string>() + "\"");
        std::shared_ptr<I> object = entry->make();
        if (form.contains("fields")) {
            try {
                entry->read(*object, form["fields"]);
            } catch (const ContentFieldError& e) {
                throw e.Nested("fields");
            }
        }
        return object;
    }

    // The form of a registered object; an unregistered type is an
    // InvalidOperationException.
    static nlohmann::json Write(const I& object) {
        for (const Entry& e : Entries())
            if (e.type == std::type_index(typeid(object)))
                return nlohmann::json{{"type", e.name}, {"fields", e.write(object)}};
        throw ZEMTFramework::Core::InvalidOperationException(std::string(FormKind<I>()) + " type " +
                                                             ZEMTFramework::Core::RuntimeTypeName(typeid(object)) +
                                                             " has no content form");
    }

    static std::optional<std::string> NameOf(const I& object) {
        for (const Entry& e : Entries())
            if (e.type == std::type_index(typeid(object))) return e.name;
        return std::nullopt;
    }

private:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<std::shared_ptr<I>()> make;
        std::function<void(I&, const nlohmann::json&)> read;
        std::function<nlohmann::json(const I&)> write;
    };
    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
    static const Entry* Find(const std::string& name) {
        for (const Entry& e : Entries())
            if (e.name == name) return &e;
        return nullptr;
    }
    template <class T>
    static void ReadFields(T& object, const ZEMTFramework::Engine::FieldList<T>& fields, const nlohmann::json& data) {
        using ZEMTFramework::Engine::ContentFieldError;
        if (!data.is_object()) throw ContentFieldError("", std::string("expected an object, got ") + data.type_name());
        for (auto it = data.begin(); it != data.end(); ++it) {
            const ZEMTFramework::Engine::StoredField<T>* found = nullptr;
            for (const auto& f : fields)
                if (f.Name == it.key()) found = &f;
            if (!found) throw ContentFieldError(it.key(), "unknown field");
            found->Read(object, it.value());
        }
    }
};

using PredicateForms = ContentForms<ZEMTFramework::Core::IPredicate>;
using ActionForms = ContentForms<ZEMTFramework::Core::IAction>;

// An id field (a component type, identifier or timer id): a name, taken as
// its name hash, or the number itself. Written as the number.
template <class T>
ZEMTFramework::Engine::StoredField<T> MakeIdField(std::string name, int T::*member) {
    ZEMTFramework::Engine::StoredField<T> f;
    f.Name = name;
    f.Write = [member](const T& t) { return nlohmann::json(t.*member); };
    f.Read = [member, name](T& t, const nlohmann::json& j) {
        if (j.is_string()) t.*member = ZEMTFramework::Core::IndexGenerator::GetIndexForType(j.get<std::string>());
        else if (j.is_number_integer()) ZEMTFramework::Engine::FieldJson::Read(j, t.*member, name);
        else
            throw ZEMTFramework::Engine::ContentFieldError(
                name, std::string("expected a name or an integer id, got ") + j.type_name());
    };
    return f;
}

// An animator parameter: the name of its parameter asset, taken as the
// animator's hash of the name, or the number itself. Written as the number.
template <class T>
ZEMTFramework::Engine::StoredField<T> MakeAnimatorParameterField(std::string name, int T::*member) {
    ZEMTFramework::Engine::StoredField<T> f;
    f.Name = name;
    f.Write = [member](const T& t) { return nlohmann::json(t.*member); };
    f.Read = [member, name](T& t, const nlohmann::json& j) {
        if (j.is_string()) t.*member = ZEMTFramework::Engine::AnimatorParameterIdentifier(j.get<std::string>()).Id();
        else if (j.is_number_integer()) ZEMTFramework::Engine::FieldJson::Read(j, t.*member, name);
        else
            throw ZEMTFramework::Engine::ContentFieldError(
                name, std::string("expected a parameter name or an integer id, got ") + j.type_name());
    };
    return f;
}

// An enumeration stored by its number, 0 to `last`.
template <class T, class E>
ZEMTFramework::Engine::StoredField<T> MakeEnumField(std::string name, E T::*member, int last) {
    ZEMTFramework::Engine::StoredField<T> f;
    f.Name = name;
    f.Write = [member](const T& t) { return nlohmann::json(static_cast<int>(t.*member)); };
    f.Read = [member, name, last](T& t, const nlohmann::json& j) {
        int number = 0;
        ZEMTFramework::Engine::FieldJson::Read(j, number, name);
        if (number < 0 || number > last)
            throw ZEMTFramework::Engine::ContentFieldError(name, "expected a value from 0 to " + std::to_string(last));
        t.*member = static_cast<E>(number);
    };
    return f;
}

// A blueprint that holds an object made from content or a saved record (the
// authored assets hold theirs the same way: every user shares the instance).
class HeldPredicateBluePrint : public ZEMTFramework::Engine::PredicateBluePrint {
public:
    explicit HeldPredicateBluePrint(std::shared_ptr<ZEMTFramework::Core::IPredicate> held)
        : predicate(std::move(held)) {}
    ZEMTFramework::Core::IPredicate* GetPredicate() const override { return predicate.get(); }

private:
    std::shared_ptr<ZEMTFramework::Core::IPredicate> predicate;
};

class HeldActionBluePrint : public ZEMTFramework::Engine::ActionBluePrintBase {
public:
    explicit HeldActionBluePrint(std::shared_ptr<ZEMTFramework::Core::IAction> held) : action(std::move(held)) {}
    ZEMTFramework::Core::IAction* GetAction() const override { return action.get(); }

private:
    std::shared_ptr<ZEMTFramework::Core::IAction> action;
};

}  // namespace Strategies
