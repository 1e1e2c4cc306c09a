#pragma once
// A character's abilities: entities of their own, active (registered under
// their index or GUID) or parked as available. The holder owns them:
// disposing it disposes every ability it lists.
#include <map>
#include <unordered_map>
#include <vector>

#include "core/Fwd.h"
#include "core/base/Guid.h"
#include "core/base/IDisposable.h"
#include "core/base/Markers.h"
#include "core/ecs/Entity.h"
#include "core/types/BaseComponent.h"

namespace Components {

// Marks an entity container as an ability.
ZEMT_DOC(Doc::Abilities, Doc::Tag, "marks an entity as an ability")
ZEMT_COMPONENT
class AbilityTagComponent : public ZEMTFramework::Core::BaseComponent {};
ZEMT_DOC(Doc::Abilities, Doc::Tag, "marks a passive ability")
ZEMT_COMPONENT
class PassiveAbilityTag : public ZEMTFramework::Core::BaseComponent {};
// The ability is reached by GUID, not by index.
ZEMT_DOC(Doc::Abilities, Doc::Tag, "the ability is reached by its GUID")
ZEMT_COMPONENT
class AbilityByGuidTagComponent : public ZEMTFramework::Core::BaseComponent {};
// A default ability that is initialised and made active when loaded.
ZEMT_DOC(Doc::Abilities, Doc::Tag, "the ability is initialised when added")
ZEMT_COMPONENT
class InitOnAddAbilityTagComponent : public ZEMTFramework::Core::BaseComponent {};

// Further indices the ability answers to.
ZEMT_DOC(Doc::Abilities, "further indices the ability answers to")
ZEMT_COMPONENT
class AdditionalAbilityIndexComponent : public ZEMTFramework::Core::BaseComponent {
public:
    std::vector<int> AdditionalIndeces;
    // Blueprint data: the ids of additional-ability identifiers.
    std::vector<int> additionalAbilityIdentifiers;
    void Init() override {
        for (int id : additionalAbilityIdentifiers) AdditionalIndeces.push_back(id);
    }
};

ZEMT_DOC(Doc::Abilities, Doc::Holder, "the entity's abilities by index")
ZEMT_COMPONENT
class AbilitiesHolderComponent : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::IDisposable {
public:
    using Entity = ZEMTFramework::Core::Entity;
    AbilitiesHolderComponent() {
        Abilities.reserve(2);
        AvailableAbilities.reserve(2);
    }

    std::vector<Entity*> Abilities;
    std::vector<Entity*> AvailableAbilities;
    std::unordered_map<int, Entity*> IndexToAbility;
    std::map<ZEMTFramework::Core::Guid, Entity*> GuidToAbility;
    // Blueprint data: the default abilities.
    std::vector<ZEMTFramework::Engine::EntityContainer*> AbilitiesContainers;

    void LoadDefaultAbilities();
    // A second ability of one index (or GUID) is an InvalidOperationException;
    // the ability is already listed by then.
    void AddAbility(Entity* ability, bool needInit);
    void AddAvailableAbility(Entity* ability);
    void AddPassiveAbility(Entity* ability, Entity* from, Entity* to);
    void ActivateAvailableAbility(Entity* ability);
    void RemoveToAvailableAbility(Entity* ability);
    void RemoveAbility(Entity* ability);
    // Parked abilities first, then active ones.
    std::vector<Entity*> GetAllAbilities() const;
    void Dispose() override;

private:
    void SetOwnerOf(Entity* ability);
    void RemoveKeys(Entity* ability);
};

}  // namespace Components
