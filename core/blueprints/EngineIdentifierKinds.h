#pragma once
// The framework's identifier kinds: each only separates identifier assets by
// what they name (a window, a group of windows, a canvas, a counter, ...).
#include "core/blueprints/IdentifierContainer.h"
#include "engine/scene/Layers.h"

namespace ZEMTFramework::Engine {

#define ZEMT_IDENTIFIER_KIND(Name) \
    class Name : public IdentifierContainer { \
    public: \
        using IdentifierContainer::IdentifierContainer; \
    };

ZEMT_IDENTIFIER_KIND(UIIdentifier)
ZEMT_IDENTIFIER_KIND(UIGroupIdentifier)
ZEMT_IDENTIFIER_KIND(AdditionalCanvasIdentifier)
ZEMT_IDENTIFIER_KIND(CounterIdentifierContainer)
ZEMT_IDENTIFIER_KIND(ActionIdentifier)
ZEMT_IDENTIFIER_KIND(GameStateIdentifier)
ZEMT_IDENTIFIER_KIND(InputIdentifier)
ZEMT_IDENTIFIER_KIND(ModifierIdentifier)

ZEMT_IDENTIFIER_KIND(TimerIdentifier)
ZEMT_IDENTIFIER_KIND(DrawRulesIdentifier)

#undef ZEMT_IDENTIFIER_KIND

// A named engine layer: LayerID is the layer whose name is the asset's name
// (-1 when no layer has it), read when the asset is enabled.
class LayerIdentifier : public IdentifierContainer {
public:
    using IdentifierContainer::IdentifierContainer;
    int LayerID = -1;
    void OnEnable() { LayerID = engine::Layers::NameToLayer(name()); }
};

}  // namespace ZEMTFramework::Engine
