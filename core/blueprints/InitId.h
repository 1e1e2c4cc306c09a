#pragma once
// Fills an int id field from an identifier asset.
#include "core/blueprints/IdentifierContainer.h"

namespace ZEMTFramework::Engine {

class IdentifierContainerHelper {
public:
    // A missing asset clears the field; a field still at 0 takes the
    // asset's id; a field already set keeps its id.
    static void InitId(const IdentifierContainer* identifier, int& id) {
        if (identifier == nullptr) {
            id = 0;
            return;
        }
        if (id == 0) id = identifier->Id();
    }
};

}  // namespace ZEMTFramework::Engine
