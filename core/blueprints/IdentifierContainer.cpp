#include "core/blueprints/IdentifierContainer.h"

#include "core/base/IndexGenerator.h"

namespace ZEMTFramework::Engine {

int IdentifierContainer::Id() const {
    if (id_ == 0) id_ = Core::IndexGenerator::GetIndexForType(name_);
    return id_;
}

bool IdentifierContainer::IsValid() {
    id_ = Core::IndexGenerator::GetIndexForType(name_);
    return true;
}

}  // namespace ZEMTFramework::Engine
