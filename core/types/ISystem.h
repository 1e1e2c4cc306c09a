#pragma once
// The interface of every system. What a system takes part in (update
// modules, entity listeners, commands, requests, pause, actor binding) is
// given by the interfaces it implements.
#include "core/base/Guid.h"
#include "core/base/IDisposable.h"
#include "core/types/EntityInterfaces.h"
#include "core/types/IHaveOwner.h"

namespace ZEMTFramework::Core {

class ISystem : public IDisposable, public virtual IHaveOwner, public IBeforeEntityDispose {
public:
    virtual Guid GetSystemGuid() const = 0;
    virtual void InitSystem() = 0;
    virtual int GetTypeHashCode() const = 0;
    virtual bool IsDisposed() const = 0;
    virtual void SetIsDisposed(bool disposed) = 0;
};

}  // namespace ZEMTFramework::Core
