#pragma once

namespace ZEMTFramework::Core {

// Marks components and systems that are not part of an entity's saved data:
// entity snapshots leave them out. Everything that holds an actor carries it.
class INotCore {
public:
    virtual ~INotCore() = default;
};

}  // namespace ZEMTFramework::Core
