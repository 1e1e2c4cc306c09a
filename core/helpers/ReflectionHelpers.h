#pragma once
// Member access by name. C++ has no run-time member lookup, so names are
// looked up in the tables a type declares: its stored fields
// (StoredFields<T>, the same table blueprints copy through; a field behind a
// getter and setter serves as a property) and, for methods, StoredMethods<T>.
// Lookup goes by the static type of the object passed; a type without a
// table has no members by name, and every operation on it finds nothing.
//
//   template <> struct StoredMethods<Door> {
//       static const MethodList<Door>& Get() {
//           static const MethodList<Door> list{
//               {"Open", [](Door& d, const std::vector<std::any>&) { d.Open(); }}};
//           return list;
//       }
//   };
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Attributes.h"
#include "core/base/Exceptions.h"
#include "core/blueprints/BluePrintFields.h"

namespace ZEMTFramework::Engine {

template <class T>
struct StoredMethod {
    std::string Name;
    std::function<void(T&, const std::vector<std::any>&)> Invoke;
};

template <class T>
using MethodList = std::vector<StoredMethod<T>>;

template <class T>
struct StoredMethods {
    static const MethodList<T>& Get() {
        static const MethodList<T> none;
        return none;
    }
};

}  // namespace ZEMTFramework::Engine

namespace ZEMTFramework::Core::Helpers {

ZEMT_DOC(Doc::ZEMT, Doc::Helpers, "helpers for the members of types by name")
struct ReflectionHelpers {
    // Invokes the named method with `args`; nothing when there is none. A
    // failure inside the method reaches the caller.
    template <class O>
    static void CallPrivateMethod(O& invokeMethodObject, const std::string& methodName,
                                  const std::vector<std::any>& args = {}) {
        for (const auto& m : Engine::StoredMethods<O>::Get())
            if (m.Name == methodName) {
                m.Invoke(invokeMethodObject, args);
                return;
            }
    }

    // The named field's value as V; empty when the type has no such field.
    // A value that does not convert to V is an InvalidCastException.
    template <class V, class O>
    static std::optional<V> GetPrivateFieldValue(const O& objectWithValue, const std::string& nameOfField) {
        const auto* field = Find(objectWithValue, nameOfField);
        if (!field) return std::nullopt;
        V value{};
        try {
            Engine::FieldJson::Read(field->Write(objectWithValue), value, nameOfField);
        } catch (const Engine::ContentFieldError& e) {
            throw InvalidCastException("Field " + nameOfField + " does not hold the asked type: " + e.Message);
        }
        return value;
    }

    // Sets the named field; nothing when there is none. A value of a type
    // the field cannot take is an ArgumentException and changes nothing.
    template <class O, class V>
    static void SetPrivateFieldValue(O& objectWithValue, const std::string& nameOfField, const V& value) {
        const auto* field = Find(objectWithValue, nameOfField);
        if (!field) return;
        // The field's reader checks the value's kind before it assigns.
        try {
            field->Read(objectWithValue, Engine::FieldJson::Write(value));
        } catch (const Engine::ContentFieldError& e) {
            throw ArgumentException("Field " + nameOfField + " cannot take this value: " + e.Message);
        }
    }

    // Properties are the table's getter-and-setter entries, so this is the
    // field form under the property's name.
    template <class O, class V>
    static void SetPrivatePropertyValue(O& objectWithValue, const std::string& nameOfField, const V& value) {
        SetPrivateFieldValue(objectWithValue, nameOfField, value);
    }

private:
    template <class O>
    static const Engine::StoredField<O>* Find(const O&, const std::string& name) {
        for (const auto& f : Engine::StoredFields<O>::Get())
            if (f.Name == name) return &f;
        return nullptr;
    }
};

}  // namespace ZEMTFramework::Core::Helpers
