#pragma once
// Command markers and reactor interfaces. A command is a plain value record
// that derives from one marker; systems react by inheriting the reactor
// interface of each command type they handle (the generated binders find
// those base lists and register the system).
#include "core/types/CommandMarkers.h"
#include "core/types/IHaveOwner.h"

namespace ZEMTFramework::Core {

template <typename T>
class IReactGlobalCommand : public virtual IHaveOwner {
    static_assert(GlobalCommandType<T>, "IReactGlobalCommand<T> needs a global command type");

public:
    virtual void CommandGlobalReact(const T& command) = 0;
};

template <typename T>
class IReactCommand : public virtual IHaveOwner {
    static_assert(LocalCommandType<T>, "IReactCommand<T> needs a command type");

public:
    virtual void CommandReact(const T& command) = 0;
};

}  // namespace ZEMTFramework::Core
