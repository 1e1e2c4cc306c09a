#pragma once
#include <string>

#include "core/Fwd.h"
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"

namespace ZEMTFramework::Core {

// The name of the entity container the entity was built from.
ZEMT_DOC(Doc::ZEMT, Doc::Actor, "the entity container the entity was built from")
ZEMT_COMPONENT
class ActorContainerID : public BaseComponent {
public:
    ActorContainerID() = default;
    explicit ActorContainerID(std::string containerId) : id(std::move(containerId)) {}

    const std::string& GetID() const { return id; }
    void SetID(std::string containerId) { id = std::move(containerId); }
    // The container's index, the name hash of `ID`, computed on first use.
    int GetContainerIndex() const;

    void BeforeDispose() override { containerIndex = -1; }

private:
    friend struct ZEMTFramework::Engine::StoredFields<ActorContainerID>;
    ZEMT_FIELD(0) ZEMT_STORED std::string id;
    mutable int containerIndex = -1;
};

}  // namespace ZEMTFramework::Core
