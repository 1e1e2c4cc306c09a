/*
 * Copies two private members into the resolver record and back, so Save and Load must cover the
 * same members.
 */
#include "components/base/TestSerializationComponent.h"

#include "ZEMTGenerated/Resolvers/TestSerializationComponentResolver.h"

namespace Components {

void TestSerializationComponent::Save(ZEMTFramework::Core::TestSerializationComponentResolver& resolver) {
    resolver.privateField = privateField;
    // The record wraps this member, so the value travels through the wrapper's Data.
    resolver.privatePartialCheck.Data = privatePartialCheck;
}

void TestSerializationComponent::Load(ZEMTFramework::Core::TestSerializationComponentResolver& resolver) {
    privateField = resolver.privateField;
    privatePartialCheck = resolver.privatePartialCheck.Data;
}

}  // namespace Components
