#pragma once
// The component types that have a resolver record, each with its record.
// Every pack and unpack switch of ResolversMap is built from this one list,
// so a type is packable exactly when it is unpackable. The generator writes
// this list (and the record headers) from the components' field markers;
// until it does, it is kept by hand in the same form.
#include "serialization/resolvers/ActorContainerIDResolver.h"
#include "serialization/resolvers/AnimatorStateComponentResolver.h"
#include "serialization/resolvers/AppVersionComponentResolver.h"
#include "serialization/resolvers/PlayerPointsComponentResolver.h"
#include "serialization/resolvers/QuestsHistoryComponentResolver.h"
#include "serialization/resolvers/QuestsStateComponentResolver.h"
#include "serialization/resolvers/RadiusComponentResolver.h"
#include "serialization/resolvers/SavePositionComponentResolver.h"
#include "serialization/resolvers/SoundVolumeComponentResolver.h"
#include "serialization/resolvers/TestSerializationComponentResolver.h"
#include "serialization/resolvers/TransformComponentResolver.h"
#include "serialization/resolvers/ViewReadyTagComponentResolver.h"

// X(component type, resolver record type)
#define ZEMT_COMPONENT_RESOLVERS(X)                                                                \
    X(::ZEMTFramework::Core::ActorContainerID, ::ZEMTFramework::Core::ActorContainerIDResolver)    \
    X(::Strategies::AnimatorStateComponent, ::ZEMTFramework::Core::AnimatorStateComponentResolver)    \
    X(::Components::AppVersionComponent, ::ZEMTFramework::Core::AppVersionComponentResolver)       \
    X(::Components::PlayerPointsComponent, ::ZEMTFramework::Core::PlayerPointsComponentResolver)   \
    X(::Components::QuestsHistoryComponent, ::ZEMTFramework::Core::QuestsHistoryComponentResolver) \
    X(::Components::QuestsStateComponent, ::ZEMTFramework::Core::QuestsStateComponentResolver)     \
    X(::Components::RadiusComponent, ::ZEMTFramework::Core::RadiusComponentResolver)               \
    X(::Components::SavePositionComponent, ::ZEMTFramework::Core::SavePositionComponentResolver)   \
    X(::Components::SoundVolumeComponent, ::ZEMTFramework::Core::SoundVolumeComponentResolver)     \
    X(::Components::TestSerializationComponent,                                                    \
      ::ZEMTFramework::Core::TestSerializationComponentResolver)                                   \
    X(::Components::TransformComponent, ::ZEMTFramework::Core::TransformComponentResolver)         \
    X(::Components::ViewReadyTagComponent, ::ZEMTFramework::Core::ViewReadyTagComponentResolver)
