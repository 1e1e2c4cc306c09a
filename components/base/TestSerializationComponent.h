/*
 * Six numbered fields make up the component's state, and Save and Load exchange it with a resolver
 * that both take by mutable reference. The numbers 0 to 5 run across the public and private
 * sections together, each used once, so a new field needs a number free in both.
 */
#pragma once
// A component that carries members in every way a record can: private fields
// through the save hooks, public ones copied, a field through its own record.
#include <vector>

#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "serialization/wire/IResolver.h"

namespace ZEMTFramework::Core {
// Naming the type is enough here, since it serves only as a template argument and by reference;
// code that touches its members needs the full definition.
struct TestSerializationComponentResolver;
}

namespace Components {

ZEMT_DOC(Doc::Test, Doc::Serialization, "a component for serialization tests")
ZEMT_COMPONENT
class TestSerializationComponent : public ZEMTFramework::Core::BaseComponent,
                                   public ZEMTFramework::Core::IBeforeSerializationComponent,
                                   public ZEMTFramework::Core::IAfterSerializationComponent,
                                   public ISaveToResolver<ZEMTFramework::Core::TestSerializationComponentResolver>,
                                   public ILoadFromResolver<ZEMTFramework::Core::TestSerializationComponentResolver> {
public:
    ZEMT_FIELD(1) std::vector<int> Array;
    ZEMT_FIELD(2) std::vector<int> Collection;
    ZEMT_FIELD(4) int partialCheck = 0;
    ZEMT_FIELD(5) int publicResolverCheck = 0;

    int GetPrivateField() const { return privateField; }
    void SetPrivateField(int v) { privateField = v; }
    int GetPrivatePartialCheck() const { return privatePartialCheck; }
    void SetPrivatePartialCheck(int v) { privatePartialCheck = v; }

    // Both hooks are empty because the fields hold the state directly, with nothing to stage or
    // rebuild.
    void BeforeSync() override {}
    void AfterSync() override {}
    void Save(ZEMTFramework::Core::TestSerializationComponentResolver& resolver) override;
    void Load(ZEMTFramework::Core::TestSerializationComponentResolver& resolver) override;

private:
    // Outside code reaches this value only through its accessors; the member functions Save and
    // Load can use it directly.
    ZEMT_FIELD(0) int privateField = 0;
    ZEMT_FIELD(3) int privatePartialCheck = 0;
};

}  // namespace Components
