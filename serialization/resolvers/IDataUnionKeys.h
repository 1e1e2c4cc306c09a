#pragma once
// The members of the IData union with their wire keys. The keys are part of
// the wire format; the generator writes this list beside the record list.
#include "serialization/resolvers/ComponentResolvers.h"

// X(resolver record type, key)
#define ZEMT_IDATA_UNION_MEMBERS(X)                                      \
    X(::ZEMTFramework::Core::TestSerializationComponentResolver, 1)      \
    X(::ZEMTFramework::Core::RadiusComponentResolver, 3)                 \
    X(::ZEMTFramework::Core::AnimatorStateComponentResolver, 7)          \
    X(::ZEMTFramework::Core::SavePositionComponentResolver, 12)          \
    X(::ZEMTFramework::Core::QuestsStateComponentResolver, 13)           \
    X(::ZEMTFramework::Core::AppVersionComponentResolver, 39)            \
    X(::ZEMTFramework::Core::TransformComponentResolver, 48)             \
    X(::ZEMTFramework::Core::ViewReadyTagComponentResolver, 71)          \
    X(::ZEMTFramework::Core::SoundVolumeComponentResolver, 89)           \
    X(::ZEMTFramework::Core::ActorContainerIDResolver, 92)               \
    X(::ZEMTFramework::Core::QuestsHistoryComponentResolver, 112)        \
    X(::ZEMTFramework::Core::PlayerPointsComponentResolver, 130)
