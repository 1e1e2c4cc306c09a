/*
 * Looks the type up in a process-wide cache and hashes its short demangled name on the first
 * request. One mutex is held across lookup, hashing and insertion, so concurrent callers cannot
 * hash a type twice.
 */
#include "core/base/RuntimeTypeHash.h"

#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "core/base/IndexGenerator.h"
#include "core/base/TypeName.h"

namespace ZEMTFramework::Core {

int RuntimeTypeHash(const std::type_info& type) {
    static std::mutex lock;
    static std::unordered_map<std::type_index, int> cache;
    std::lock_guard guard(lock);
    const auto found = cache.find(std::type_index(type));
    if (found != cache.end()) return found->second;

    const int hash = IndexGenerator::GetIndexForType(RuntimeShortTypeName(type));
    cache.emplace(std::type_index(type), hash);
    return hash;
}

}  // namespace ZEMTFramework::Core
