#pragma once
// The type hash of an object's run-time type: the name hash of its short
// type name, as IndexGenerator::GetIndexForType<T>() gives for the static
// type. Computed once per type and cached.
#include <typeinfo>

namespace ZEMTFramework::Core {

int RuntimeTypeHash(const std::type_info& type);

}  // namespace ZEMTFramework::Core
