#pragma once
// The framework's identifier kinds: each only separates identifier assets by
// what they name (a window, a group of windows, a canvas, a counter, ...).
#include "core/IdentifierContainer.h"

namespace ZEMTFramework::Engine {

#define ZEMT_IDENTIFIER_KIND(Name)                          \
    class Name : public IdentifierContainer {               \
    public:                                                 \
        using IdentifierContainer::IdentifierContainer;     \
    };

ZEMT_IDENTIFIER_KIND(UIIdentifier)
ZEMT_IDENTIFIER_KIND(UIGroupIdentifier)
ZEMT_IDENTIFIER_KIND(AdditionalCanvasIdentifier)
ZEMT_IDENTIFIER_KIND(CounterIdentifierContainer)
ZEMT_IDENTIFIER_KIND(ActionIdentifier)
ZEMT_IDENTIFIER_KIND(GameStateIdentifier)
ZEMT_IDENTIFIER_KIND(InputIdentifier)
ZEMT_IDENTIFIER_KIND(ModifierIdentifier)

#undef ZEMT_IDENTIFIER_KIND

}  // namespace ZEMTFramework::Engine
