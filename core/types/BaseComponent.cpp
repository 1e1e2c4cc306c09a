#include "core/types/BaseComponent.h"

#include "core/base/RuntimeTypeHash.h"

namespace ZEMTFramework::Core {

namespace {
// A subclass's data follows the base directly: a small component takes no
// second vtable pointer and no padding.
struct EightBytesOfData : BaseComponent {
    float x = 0, y = 0;
};
static_assert(sizeof(EightBytesOfData) == 32, "a component with 8 B of data is 32 B");
}  // namespace

int BaseComponent::GetTypeHashCode() const {
    if (getTypeHashCode == 0) getTypeHashCode = RuntimeTypeHash(typeid(*this));
    return getTypeHashCode;
}

}  // namespace ZEMTFramework::Core
