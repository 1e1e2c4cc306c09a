#pragma once
// Identifier assets that also hold a counter modifier. The held modifier is
// shared by every user of the asset, and carries the asset's id as its
// ModifierID once the asset is enabled.
#include <memory>
#include <type_traits>

#include "core/blueprints/EngineIdentifierKinds.h"
#include "core/counters/IModifier.h"

namespace ZEMTFramework::Engine {

class ModifierBluePrintBase : public ModifierIdentifier {
public:
    // The held modifier through its untyped interface (null when the held
    // type is none). The typed one is ModifierBluePrint<T>::GetModifier.
    virtual std::shared_ptr<Core::IModifier<>> GetIModifier() const = 0;

protected:
    ModifierBluePrintBase() = default;
    using ModifierIdentifier::ModifierIdentifier;
};

template <typename T>
class ModifierBluePrint : public ModifierBluePrintBase {
    static_assert(std::is_default_constructible_v<T>, "a modifier blueprint's modifier needs a default constructor");

public:
    // The held modifier itself.
    const std::shared_ptr<T>& GetModifier() const { return modifier; }

    std::shared_ptr<Core::IModifier<>> GetIModifier() const override {
        if constexpr (std::is_base_of_v<Core::IModifier<>, T>) return modifier;
        else return nullptr;
    }

    // The held modifier as a U, or null when it is not one.
    template <typename U>
    std::shared_ptr<U> GetModifierWithCast() const {
        if constexpr (std::is_base_of_v<U, T> || std::is_same_v<U, T>) {
            return modifier;
        } else if constexpr (std::is_polymorphic_v<T>) {
            return std::dynamic_pointer_cast<U>(modifier);
        } else {
            return nullptr;
        }
    }

    // The engine calls this when it enables the loaded asset.
    void OnEnable() {
        T& m = *modifier;
        if constexpr (requires { m.SetModifierID(0); }) m.SetModifierID(Id());
        else m.ModifierID = Id();
    }

protected:
    ModifierBluePrint() = default;
    explicit ModifierBluePrint(std::string name) : ModifierBluePrintBase(std::move(name)) {}

private:
    std::shared_ptr<T> modifier = std::make_shared<T>();
};

}  // namespace ZEMTFramework::Engine
