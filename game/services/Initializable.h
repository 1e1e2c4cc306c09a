#pragma once
// The initialisation contract of plain services and of the scene objects a
// scene initializer walks: Init, then IsInitialized once the work is done
// (it may finish on a later frame).
namespace Game {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;
};

}  // namespace Game
