#pragma once
// An identifier asset: its whole content is its name, and its id is the name
// hash of that name. Two assets with the same name are the same identifier.
// A missing asset is a null pointer.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "core/base/Identifier.h"

namespace ZEMTFramework::Engine {

class IdentifierContainer : public Core::IIdentifier, public Core::IValidate {
public:
    IdentifierContainer() = default;
    explicit IdentifierContainer(std::string name) : name_(std::move(name)) {}
    ~IdentifierContainer() override = default;

    const std::string& name() const { return name_; }
    // Renaming recomputes the id on its next read.
    void SetName(std::string name) {
        name_ = std::move(name);
        id_ = 0;
    }

    // The hash of the name, computed on first read (0 means not yet computed,
    // so an empty name is hashed on every read).
    int Id() const override;
    // Recomputes the id from the current name; always true.
    bool IsValid() override;

    // False for a missing other; otherwise the ids decide.
    bool Equals(const IdentifierContainer* other) const { return other != nullptr && Id() == other->Id(); }
    // Hashes exactly what equality compares, so equal identifiers hash alike.
    int GetHashCode() const { return Id(); }

    operator int() const { return Id(); }  // NOLINT: ids pass as plain ints

    // Both missing: equal; one missing: not equal; else the ids decide (the
    // left one read first).
    static bool AreEqual(const IdentifierContainer* a, const IdentifierContainer* b) {
        if (a == nullptr || b == nullptr) return a == b;
        return a->Id() == b->Id();
    }
    static bool AreEqual(const std::shared_ptr<const IdentifierContainer>& a,
                         const std::shared_ptr<const IdentifierContainer>& b) {
        return AreEqual(a.get(), b.get());
    }
    friend bool operator==(const IdentifierContainer& a, const IdentifierContainer& b) { return a.Id() == b.Id(); }

private:
    std::string name_;
    mutable int id_ = 0;
};

}  // namespace ZEMTFramework::Engine

template <>
struct std::hash<ZEMTFramework::Engine::IdentifierContainer> {
    std::size_t operator()(const ZEMTFramework::Engine::IdentifierContainer& id) const noexcept {
        return static_cast<std::size_t>(static_cast<unsigned>(id.GetHashCode()));
    }
};
