#pragma once
// The update interfaces. A registrant implements any mix of them; the
// world's GlobalUpdateSystem sorts it into one module per interface, and
// each module calls it at its point of the frame.
#include "core/types/IHaveOwner.h"

namespace ZEMTFramework::Core {

// Marker of everything the update hub accepts.
class IRegisterUpdatable {
public:
    virtual ~IRegisterUpdatable() = default;
};

// Every frame, in the default module.
class IUpdatable : public virtual IRegisterUpdatable {
public:
    virtual void UpdateLocal() = 0;
};

// Every frame, given the frame's delta time, after the queued main-thread
// actions and jobs.
class IUpdatableDelta : public virtual IRegisterUpdatable {
public:
    virtual void UpdateLocalDelta(float deltaTime) = 0;
};

// After every frame's updates.
class ILateUpdatable : public virtual IRegisterUpdatable {
public:
    virtual void UpdateLateLocal() = 0;
};

// Every physics step.
class IFixedUpdatable : public virtual IRegisterUpdatable {
public:
    virtual void FixedUpdateLocal() = 0;
};

// Every frame before the default module; lower Priority first. Priority is
// read when the module's membership changes, not on every frame.
class IPriorityUpdatable : public virtual IRegisterUpdatable {
public:
    virtual int GetPriority() const = 0;
    virtual void PriorityUpdateLocal() = 0;
};

// After every frame's updates, before the late module; lower Priority first.
class IPriorityLateUpdatable : public virtual IRegisterUpdatable {
public:
    virtual int GetPriority() const = 0;
    virtual void PriorityLateUpdateLocal() = 0;
};

// Once, when the world starts (at once when registered after that).
class IGlobalStart : public virtual IRegisterUpdatable {
public:
    virtual void GlobalStart() = 0;
};

// Once, at the world's late start (at once when registered after that).
class ILateStart : public virtual IRegisterUpdatable {
public:
    virtual void LateStart() = 0;
};

// A module's entry point for one registrant type.
template <typename T>
class IRegisterUpdate {
public:
    virtual ~IRegisterUpdate() = default;
    virtual void Register(T* updatable, bool add) = 0;
};

// Runs on a background thread every IntervalInMilliseconds while its owner
// lives (UpdateModuleAsync).
class IAsyncUpdatable : public virtual IHaveOwner, public virtual IRegisterUpdatable {
public:
    virtual int IntervalInMilliseconds() const = 0;
    virtual void UpdateAsyncLocal() = 0;
};

}  // namespace ZEMTFramework::Core

namespace ZEMTFramework::Engine {

// Called by an engine routine every Interval seconds of game time
// (UpdateModuleCustom). Interval is read again before every wait, so a
// registrant may change it between rounds.
class ICustomUpdatable : public virtual ZEMTFramework::Core::IRegisterUpdatable {
public:
    virtual void UpdateCustom() = 0;
    virtual float Interval() const = 0;
};

}  // namespace ZEMTFramework::Engine
