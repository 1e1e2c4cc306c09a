/*
 * Demangles a run-time type's name through the C++ ABI; the short form then cuts the scope outside
 * template arguments.
 */
#include "core/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ZEMTFramework::Core {

std::string RuntimeTypeName(std::type_index type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it must be released with std::free, not
    // delete.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string RuntimeShortTypeName(std::type_index type) {
    return std::string(detail::StripScope(RuntimeTypeName(type)));
}

}  // namespace ZEMTFramework::Core
