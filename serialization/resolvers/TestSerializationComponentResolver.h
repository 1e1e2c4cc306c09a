#pragma once
// Resolver record of Components::TestSerializationComponent.
#include <tuple>

#include "components/TestSerializationComponent.h"
#include "serialization/IResolver.h"
#include "serialization/MessagePackFormatters.h"
#include "serialization/resolvers/CheckResolver.h"
namespace ZEMTFramework::Core {

struct TestSerializationComponentResolver : IData {
    int privateField = 0;
    CheckResolver privatePartialCheck;
    std::vector<int> Array;
    std::vector<int> Collection;
    int partialCheck = 0;
    CheckResolver publicResolverCheck;

    TestSerializationComponentResolver In(Components::TestSerializationComponent& data) {
        ZEMTFramework::Serialize::CallBeforeSyncAndSave(data, *this);
        Array = data.Array;
        Collection = data.Collection;
        partialCheck = data.partialCheck;
        publicResolverCheck = CheckResolver{}.In(data.publicResolverCheck);
        return *this;
    }
    void Out(Components::TestSerializationComponent& data) {
        ZEMTFramework::Serialize::CallLoad(data, *this);
        data.Array = Array;
        data.Collection = Collection;
        data.partialCheck = partialCheck;
        publicResolverCheck.Out(data.publicResolverCheck);
        ZEMTFramework::Serialize::CallAfterSync(data);
    }
    void Out(Entity& entity);

    static constexpr auto MessagePackFields() { return std::tuple{&TestSerializationComponentResolver::privateField, &TestSerializationComponentResolver::Array,
                          &TestSerializationComponentResolver::Collection,
                          &TestSerializationComponentResolver::privatePartialCheck,
                          &TestSerializationComponentResolver::partialCheck,
                          &TestSerializationComponentResolver::publicResolverCheck}; }
};

}  // namespace ZEMTFramework::Core
