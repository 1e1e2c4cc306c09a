/*
 * Joins two things: a field list for each configurable component, and two tables of maker
 * functions keyed by class name. Each list is built on the first call of its Get and shared
 * afterwards. The makers return a new blueprint per call, owned by the caller. The StoredFields
 * specialisations stand ahead of the blueprint declarations at the end, since C++ wants a
 * specialisation declared before anything instantiates the template for that type.
 */
#pragma once
// The blueprint classes that content can name, with the stored-field tables
// of their components. Content files name a blueprint by its class name
// ("PlayerPointsComponentBluePrint"); the catalogue makes the asset.
//
// To make a component configurable from content: give it a StoredFields
// specialisation below, declare its blueprint class with
// ZEMT_COMPONENT_BLUEPRINT, and add it to the table in
// BluePrintCatalogue.cpp. A system needs only the last two steps.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "components/ActorContainerID.h"
#include "components/AppVersionComponent.h"
#include "components/PlayerPointsComponent.h"
#include "components/RadiusComponent.h"
#include "components/SoundVolumeComponent.h"
#include "components/TransformComponent.h"
#include "components/ViewReadyTagComponent.h"
#include "core/ActorProviderComponent.h"
#include "core/BaseGameController.h"
#include "core/BluePrint.h"

namespace ZEMTFramework::Engine {

// The id goes through GetID and SetID instead of a member pointer, so whatever the setter does
// also happens when the field is written from stored data.
template <>
struct StoredFields<Core::ActorContainerID> {
    static const FieldList<Core::ActorContainerID>& Get() {
        // A function-local static: initialised once, even with several threads calling, and alive
        // until the program ends, so the returned reference stays valid.
        static const FieldList<Core::ActorContainerID> list{MakeField<Core::ActorContainerID, std::string>(
            "id", [](const Core::ActorContainerID& c) { return c.GetID(); },
            [](Core::ActorContainerID& c, std::string v) { c.SetID(std::move(v)); })};
        return list;
    }
};

// The stored name "value" is a plain string independent of the accessors; renaming GetValue or
// SetValue leaves it as it is, while changing the string changes the stored name.
template <>
struct StoredFields<Components::PlayerPointsComponent> {
    static const FieldList<Components::PlayerPointsComponent>& Get() {
        static const FieldList<Components::PlayerPointsComponent> list{MakeField<Components::PlayerPointsComponent, int>(
            "value", [](const Components::PlayerPointsComponent& c) { return c.GetValue(); },
            [](Components::PlayerPointsComponent& c, int v) { c.SetValue(v); })};
        return list;
    }
};

// Same accessor form as the points: the version is read and written as an int under "version".
template <>
struct StoredFields<Components::AppVersionComponent> {
    static const FieldList<Components::AppVersionComponent>& Get() {
        static const FieldList<Components::AppVersionComponent> list{MakeField<Components::AppVersionComponent, int>(
            "version", [](const Components::AppVersionComponent& c) { return c.GetVersion(); },
            [](Components::AppVersionComponent& c, int v) { c.SetVersion(v); })};
        return list;
    }
};

// Public members need no accessors: MakeField takes the member pointer and gets the owner and
// value types from it. A member added to the component is not stored until it has an entry here.
template <>
struct StoredFields<Components::SoundVolumeComponent> {
    static const FieldList<Components::SoundVolumeComponent>& Get() {
        static const FieldList<Components::SoundVolumeComponent> list{
            MakeField("IsSoundOn", &Components::SoundVolumeComponent::IsSoundOn),
            MakeField("MusicVolume", &Components::SoundVolumeComponent::MusicVolume),
            MakeField("SoundVolume", &Components::SoundVolumeComponent::SoundVolume)};
        return list;
    }
};

template <>
struct StoredFields<Components::RadiusComponent> {
    static const FieldList<Components::RadiusComponent>& Get() {
        static const FieldList<Components::RadiusComponent> list{MakeField("Radius", &Components::RadiusComponent::Radius)};
        return list;
    }
};

// Only Position and Rotation are listed; other state of the component is not part of this table.
template <>
struct StoredFields<Components::TransformComponent> {
    static const FieldList<Components::TransformComponent>& Get() {
        static const FieldList<Components::TransformComponent> list{
            MakeField("Position", &Components::TransformComponent::Position),
            MakeField("Rotation", &Components::TransformComponent::Rotation)};
        return list;
    }
};

// Makes blueprint assets by class name.
class BluePrintCatalogue {
public:
    using ComponentMaker = std::function<std::unique_ptr<ComponentBluePrint>()>;
    using SystemMaker = std::function<std::unique_ptr<SystemBaseBluePrint>()>;

    // Null for a class name the catalogue does not know.
    static std::unique_ptr<ComponentBluePrint> MakeComponentBluePrint(const std::string& className);
    static std::unique_ptr<SystemBaseBluePrint> MakeSystemBluePrint(const std::string& className);
    // The names come per kind, matching the two separate maker tables; a component and a system
    // blueprint could therefore share a name without meeting.
    static std::vector<std::string> ComponentBluePrintNames();
    static std::vector<std::string> SystemBluePrintNames();

    // Adds a blueprint class (tests add their own types).
    template <class B>
    static void AddComponentBluePrint(const std::string& className) {
        // The maker captures nothing and creates a fresh B each time. B must be
        // default-constructible and derive from ComponentBluePrint. The entry is appended without
        // a search for the name, so adding the same class twice leaves two entries.
        ComponentMakers().push_back({className, [] { return std::unique_ptr<ComponentBluePrint>(new B()); }});
    }
    template <class B>
    static void AddSystemBluePrint(const std::string& className) {
        // The same for systems, with SystemBaseBluePrint as the base that B must derive from.
        SystemMakers().push_back({className, [] { return std::unique_ptr<SystemBaseBluePrint>(new B()); }});
    }

private:
    // Returned by reference, so that what AddComponentBluePrint appends lands in the table itself
    // and not in a copy.
    static std::vector<std::pair<std::string, ComponentMaker>>& ComponentMakers();
    static std::vector<std::pair<std::string, SystemMaker>>& SystemMakers();
};

}  // namespace ZEMTFramework::Engine

// These stand outside the namespaces, hence the full names with a leading "::"; the second
// argument is the bare class name. EngineTransformComponent, PoolableTagComponent and
// ViewReadyTagComponent have blueprints but no field list above. A declaration here does not
// register the class by itself.
ZEMT_COMPONENT_BLUEPRINT(::ZEMTFramework::Core::ActorContainerID, ActorContainerID)
ZEMT_COMPONENT_BLUEPRINT(::ZEMTFramework::Core::EngineTransformComponent, EngineTransformComponent)
ZEMT_COMPONENT_BLUEPRINT(::ZEMTFramework::Core::PoolableTagComponent, PoolableTagComponent)
ZEMT_COMPONENT_BLUEPRINT(::Components::PlayerPointsComponent, PlayerPointsComponent)
ZEMT_COMPONENT_BLUEPRINT(::Components::AppVersionComponent, AppVersionComponent)
ZEMT_COMPONENT_BLUEPRINT(::Components::SoundVolumeComponent, SoundVolumeComponent)
ZEMT_COMPONENT_BLUEPRINT(::Components::RadiusComponent, RadiusComponent)
ZEMT_COMPONENT_BLUEPRINT(::Components::TransformComponent, TransformComponent)
ZEMT_COMPONENT_BLUEPRINT(::Components::ViewReadyTagComponent, ViewReadyTagComponent)
ZEMT_SYSTEM_BLUEPRINT(::Systems::StartSystem, StartSystem)
