#include "core/types/BaseComponent.h"

#include <array>
#include <atomic>
#include <mutex>
#include <unordered_map>

#include "core/base/Exceptions.h"
#include "core/base/RuntimeTypeHash.h"

namespace ZEMTFramework::Core {

namespace {
// A subclass's data follows the base directly: a small component takes no
// second vtable pointer and no padding.
struct EightBytesOfData : BaseComponent {
    float x = 0, y = 0;
};
static_assert(sizeof(EightBytesOfData) == 24, "a component with 8 B of data is 24 B");

// The hash of each tag (0 unused). Read without the lock: a tag is handed
// out only after its hash is written.
constexpr std::size_t TagCount = std::size_t{1} << 16;
std::array<std::atomic<int>, TagCount> tagHashes{};

struct Tags {
    std::mutex lock;
    std::unordered_map<int, BaseComponent::TypeTag> byHash;
};
Tags& TheTags() {
    static Tags tags;
    return tags;
}
}  // namespace

BaseComponent::TypeTag BaseComponent::TypeTagOf(int hash) {
    if (hash == 0) return 0;
    Tags& tags = TheTags();
    std::lock_guard guard(tags.lock);
    if (const auto found = tags.byHash.find(hash); found != tags.byHash.end()) return found->second;
    const std::size_t next = tags.byHash.size() + 1;
    if (next >= TagCount) return 0;
    const auto tag = static_cast<TypeTag>(next);
    tagHashes[tag].store(hash, std::memory_order_release);
    tags.byHash.emplace(hash, tag);
    return tag;
}

int BaseComponent::GetTypeHashCode() const {
    if (const auto tag = static_cast<TypeTag>(word >> TagShift)) return tagHashes[tag].load(std::memory_order_acquire);
    const int hash = RuntimeTypeHash(typeid(*this));
    const_cast<BaseComponent*>(this)->SetTypeTag(TypeTagOf(hash));
    return hash;
}

void BaseComponent::UnfitOwner() {
    throw InvalidOperationException("an owner's address does not fit a component's owner word");
}

}  // namespace ZEMTFramework::Core
