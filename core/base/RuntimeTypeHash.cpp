#include "core/base/RuntimeTypeHash.h"

#include <cxxabi.h>

#include <cstdlib>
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

    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    const int hash = IndexGenerator::GetIndexForType(detail::StripScope(name));
    cache.emplace(std::type_index(type), hash);
    return hash;
}

}  // namespace ZEMTFramework::Core
