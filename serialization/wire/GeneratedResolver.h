#pragma once
// The run-time formatter lookup: formatters as objects, found by a type
// known only at run time. Code that knows its type at compile time uses
// `Formatter<T>` directly (MessagePackFormatters.h); this table serves the
// callers that hold a type identity instead, and hands each type one shared
// formatter object.
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "core/base/Exceptions.h"
#include "serialization/wire/MessagePackFormatters.h"
#include "serialization/wire/MessagePackSerializer.h"

namespace ZEMTFramework::Serialize {

// Any formatter object; the typed interface below says what it formats.
class IMessagePackFormatterBase {
public:
    virtual ~IMessagePackFormatterBase() = default;
};

template <typename T>
class IMessagePackFormatter : public IMessagePackFormatterBase {
public:
    virtual void Serialize(MessagePackWriter& writer, const T& value,
                           const MessagePackSerializerOptions& options) const = 0;
    virtual T Deserialize(MessagePackReader& reader, const MessagePackSerializerOptions& options) const = 0;
};

// The compile-time formatter of T as an object. Stateless.
template <typename T>
class StaticFormatter final : public IMessagePackFormatter<T> {
public:
    void Serialize(MessagePackWriter& writer, const T& value, const MessagePackSerializerOptions&) const override {
        Formatter<T>::Serialize(writer, value);
    }
    T Deserialize(MessagePackReader& reader, const MessagePackSerializerOptions&) const override {
        return Formatter<T>::Deserialize(reader);
    }
};

// The table of every type the generated records need, from type to a dense
// index that selects the formatter to make. Written by the generator
// (ZEMTGenerated/GeneratedResolver.cpp).
class GeneratedResolverGetFormatterHelper {
public:
    // Built once, on first use; never changed afterwards.
    static const std::unordered_map<std::type_index, int>& lookup();
    // A new formatter for the type's entry on every call; null for a type
    // outside the table.
    static std::unique_ptr<IMessagePackFormatterBase> GetFormatter(std::type_index type);
};

class GeneratedResolver {
public:
    static const GeneratedResolver Instance;

    // One static slot per type, filled on first use from the table.
    template <typename T>
    struct FormatterCache {
        static const IMessagePackFormatter<T>* Formatter() {
            static const std::unique_ptr<const IMessagePackFormatter<T>> slot = Fill();
            return slot.get();
        }

    private:
        static std::unique_ptr<const IMessagePackFormatter<T>> Fill() {
            auto made = GeneratedResolverGetFormatterHelper::GetFormatter(typeid(T));
            if (!made) return nullptr;
            auto* typed = dynamic_cast<IMessagePackFormatter<T>*>(made.get());
            if (!typed) throw Core::InvalidCastException("the generated formatter table gave another type's formatter");
            static_cast<void>(made.release());  // `typed` owns it from here
            return std::unique_ptr<const IMessagePackFormatter<T>>(typed);
        }
    };

    // The formatter of T, the same object on every call; null when the
    // table has none (the serializer's standard formatters serve those).
    template <typename T>
    const IMessagePackFormatter<T>* GetFormatter() const {
        return FormatterCache<T>::Formatter();
    }
};

inline const GeneratedResolver GeneratedResolver::Instance{};

}  // namespace ZEMTFramework::Serialize
