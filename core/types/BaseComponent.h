#pragma once
// The base class of every component.
#include <cstdint>

#include "core/types/IComponent.h"

namespace ZEMTFramework::Core {

class BaseComponent : public IComponent {
public:
    BaseComponent() = default;
    ~BaseComponent() override = default;

    bool IsAlive() const final { return (word & AliveBit) != 0; }
    void SetIsAlive(bool alive) final { word = (word & ~AliveBit) | (alive ? AliveBit : 0); }
    Entity* GetOwner() const final { return reinterpret_cast<Entity*>(word & OwnerBits); }
    void SetOwner(Entity* entity) final {
        const auto bits = reinterpret_cast<std::uintptr_t>(entity);
        if (bits & ~OwnerBits) [[unlikely]]
            UnfitOwner();
        word = (word & ~OwnerBits) | bits;
    }

    // Cached after the first call; the store of the type sets it when it
    // attaches the component.
    int GetTypeHashCode() const final;
    void SetTypeHashCode(int hash) { SetTypeTag(TypeTagOf(hash)); }

    // A type hash's small number, the same for the whole process (0 when the
    // hash is 0 or the numbers have run out, then the hash is not cached).
    // Stores take their type's once and hand it to every component they
    // attach, which spares the hash's look-up.
    using TypeTag = std::uint16_t;
    static TypeTag TypeTagOf(int hash);
    void SetTypeTag(TypeTag tag) { word = (word & ~TagBits) | (static_cast<std::uintptr_t>(tag) << TagShift); }

    void BeforeDispose() override {}
    void Init() override {}
    void AfterInit() override {}

protected:
    // Set-up hook of subclasses. A base constructor cannot reach a
    // subclass's override, so a subclass that overrides it calls it from its
    // own constructor.
    virtual void ConstructorCall() {}

private:
    // One word holds the owner, the alive flag in the owner's free low bit
    // and the type's tag in the top 16 bits, which user-space addresses
    // leave clear.
    static constexpr int TagShift = 48;
    static constexpr std::uintptr_t AliveBit = 1;
    static constexpr std::uintptr_t TagBits = ~std::uintptr_t{0} << TagShift;
    static constexpr std::uintptr_t OwnerBits = ~TagBits & ~AliveBit;
    static_assert(sizeof(std::uintptr_t) == 8, "the owner word packs a tag above a 48-bit address");
    // Throws: an owner whose address does not fit the word.
    [[noreturn]] static void UnfitOwner();

    mutable std::uintptr_t word = 0;
};

// A store holds a million of these: the interfaces share one vtable pointer,
// so a component costs that pointer and its owner word.
static_assert(sizeof(BaseComponent) == 16, "a component carries one vtable pointer and one word");

}  // namespace ZEMTFramework::Core
