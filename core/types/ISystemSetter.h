#pragma once
// The generated binder of one system class: wires a system into its owner's
// world (command reactions, requests, marked fields) and undoes it.

#include "core/Fwd.h"

namespace ZEMTFramework::Core {

class ISystemSetter {
public:
    virtual ~ISystemSetter() = default;
    virtual void BindSystem(ISystem* system) = 0;
    virtual void UnBindSystem(ISystem* system) = 0;
};

}  // namespace ZEMTFramework::Core
