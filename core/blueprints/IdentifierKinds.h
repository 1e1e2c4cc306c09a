#pragma once
// The identifier kinds of the helpers: each only separates identifier assets
// by kind.
#include "core/blueprints/IdentifierContainer.h"

namespace SelmFramework::Engine::Identifiers {

class AbilitiesIdentifier : public ZEMTFramework::Engine::IdentifierContainer {
public:
    using IdentifierContainer::IdentifierContainer;
};
class TutorialIdentifier : public ZEMTFramework::Engine::IdentifierContainer {
public:
    using IdentifierContainer::IdentifierContainer;
};
class UiGroupIdentifier : public ZEMTFramework::Engine::IdentifierContainer {
public:
    using IdentifierContainer::IdentifierContainer;
};
class UiIdentifier : public ZEMTFramework::Engine::IdentifierContainer {
public:
    using IdentifierContainer::IdentifierContainer;
};
class VisualTypeIdentifier : public ZEMTFramework::Engine::IdentifierContainer {
public:
    using IdentifierContainer::IdentifierContainer;
};
class BoosterTypeIdentifier : public ZEMTFramework::Engine::IdentifierContainer {
public:
    using IdentifierContainer::IdentifierContainer;
};
class EffectTypeIdentifier : public ZEMTFramework::Engine::IdentifierContainer {
public:
    using IdentifierContainer::IdentifierContainer;
};
class GameFxIdentifier : public ZEMTFramework::Engine::IdentifierContainer {
public:
    using IdentifierContainer::IdentifierContainer;
};
class ItemIdentifier : public ZEMTFramework::Engine::IdentifierContainer {
public:
    using IdentifierContainer::IdentifierContainer;
};
class ServiceIdentifier : public ZEMTFramework::Engine::IdentifierContainer {
public:
    using IdentifierContainer::IdentifierContainer;
};
class SpunkIdentifier : public ZEMTFramework::Engine::IdentifierContainer {
public:
    using IdentifierContainer::IdentifierContainer;
};
class WindowIdentifier : public ZEMTFramework::Engine::IdentifierContainer {
public:
    using IdentifierContainer::IdentifierContainer;
};

}  // namespace SelmFramework::Engine::Identifiers
