#pragma once
#include "core/base/Attributes.h"

namespace Components {

// Marks the components the player save holds.
ZEMT_DOC(Doc::ZEMT, Doc::Serialization, "We mark components whom need to be in save file")
class ISavebleComponent {
public:
    virtual ~ISavebleComponent() = default;
};

}  // namespace Components
