#pragma once

namespace Helpers {

// Anything that can tell whether it is still alive.
class IAlive {
public:
    virtual ~IAlive() = default;
    virtual bool IsAlive() const = 0;
};

class CustomExtensions {
public:
    // False for a missing object.
    static bool IsAlive(const IAlive* obj) { return obj != nullptr && obj->IsAlive(); }
};

}  // namespace Helpers
