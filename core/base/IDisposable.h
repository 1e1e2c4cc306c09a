#pragma once

namespace ZEMTFramework::Core {

// Objects that release what they hold when their use ends.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace ZEMTFramework::Core
