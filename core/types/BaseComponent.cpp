#include "core/types/BaseComponent.h"

#include "core/base/RuntimeTypeHash.h"

namespace ZEMTFramework::Core {

int BaseComponent::GetTypeHashCode() const {
    if (getTypeHashCode == 0) getTypeHashCode = RuntimeTypeHash(typeid(*this));
    return getTypeHashCode;
}

}  // namespace ZEMTFramework::Core
