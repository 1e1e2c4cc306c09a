#include "core/types/ComponentPool.h"

#include <mutex>
#include <vector>

namespace ZEMTFramework::Core::ComponentPoolDetail {

void* NewChunk(std::size_t bytes) {
    // Never freed: blocks of a chunk may be held by components until exit.
    static std::mutex lock;
    static auto* chunks = new std::vector<void*>();
    void* chunk = ::operator new(bytes);
    std::lock_guard guard(lock);
    chunks->push_back(chunk);
    return chunk;
}

}  // namespace ZEMTFramework::Core::ComponentPoolDetail
