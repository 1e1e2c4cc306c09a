/*
 * Declares component types without fields, so an entity's having one is the whole message. Some
 * also implement an interface, which lets code ask for a kind of tag without naming the concrete
 * type.
 */
#pragma once
// Tags that classify an entity or mark it for other code; no data.
#include "components/pooling/PoolingInterfaces.h"
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "core/types/IComponent.h"

namespace Components {

// Marks item tags.
class IItemTagComponent {
public:
    // Makes the interface polymorphic, so a dynamic_cast can start from it and deleting a tag
    // through it is well defined.
    virtual ~IItemTagComponent() = default;
};

// The player entity of the world.
ZEMT_DOC(Doc::Tag, Doc::Player, "PlayerTagComponent")
ZEMT_COMPONENT
class PlayerTagComponent : public ZEMTFramework::Core::BaseComponent,
                           public ZEMTFramework::Core::IWorldSingleComponent {};
// The game-logic entity of the world.
ZEMT_DOC(Doc::Tag, Doc::GameLogic, "GameLogicTagComponent")
ZEMT_COMPONENT
class GameLogicTagComponent : public ZEMTFramework::Core::BaseComponent,
                              public ZEMTFramework::Core::IWorldSingleComponent {};
// Unlike the player and game-logic tags, this one is no world single, so it can mark many
// entities.
ZEMT_DOC(Doc::Tag, Doc::NPC, "marks an NPC")
ZEMT_COMPONENT
class NPCTagComponent : public ZEMTFramework::Core::BaseComponent {};
ZEMT_COMPONENT
class NetworkEntityTagComponent : public ZEMTFramework::Core::BaseComponent {};
// Also reachable as IItemTagComponent, the interface shared by item tags.
ZEMT_BLUEPRINT()
ZEMT_COMPONENT
class ItemTagComponent : public ZEMTFramework::Core::BaseComponent, public IItemTagComponent {};
ZEMT_DOC(Doc::Tag, Doc::ZEMT, "marks a reward entity")
ZEMT_COMPONENT
class RewardTagComponent : public ZEMTFramework::Core::BaseComponent {};
ZEMT_DOC(Doc::Tag, Doc::ZEMT, "the entity is in its after life")
ZEMT_COMPONENT
class AfterLifeTagComponent : public ZEMTFramework::Core::BaseComponent, public IAfterLife {};
// Shares IAfterLife with AfterLifeTagComponent, so a test for the interface matches both; telling
// the two stages apart takes the concrete type.
ZEMT_DOC(Doc::Tag, Doc::ZEMT, "the entity's after life is complete")
ZEMT_COMPONENT
class AfterLifeCompleteTagComponent : public ZEMTFramework::Core::BaseComponent, public IAfterLife {};
ZEMT_DOC(Doc::Tag, Doc::ZEMT, "the entity ignores its reference containers")
ZEMT_COMPONENT
class IgnoreReferenceContainerTagComponent : public ZEMTFramework::Core::BaseComponent {};

}  // namespace Components
