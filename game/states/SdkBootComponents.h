#pragma once
// What the SDK boot states keep: the first analytics SDK's ready flag and
// whether the boot reads the remote configuration at all.
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "core/types/IComponent.h"

namespace Components {

// The first analytics SDK is ready to use.
ZEMT_DOC(Doc::Analytics, Doc::Tag, "Firebase is ready")
ZEMT_COMPONENT
class FirebaseReadyTagComponent : public ZEMTFramework::Core::BaseComponent,
                                  public ZEMTFramework::Core::IWorldSingleComponent {
public:
    bool IsReady = false;
};

ZEMT_COMPONENT
class LoadingRemoteConfigInfoComponent : public ZEMTFramework::Core::BaseComponent {
public:
    // False: the boot skips the remote configuration.
    ZEMT_STORED bool enable = false;
    bool Enable() const { return enable; }
};

}  // namespace Components
