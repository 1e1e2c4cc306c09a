#pragma once
// The virtual stick's systems: the input system forwards the panel's pointer
// events to the follow system, which places the base under the finger,
// moves the knob within the radius, drags the base after a finger beyond it
// and computes the deflection. Both find their widgets after the entity's
// initialisation.
#include <memory>

#include <glm/vec2.hpp>

#include "components/base/RadiusComponent.h"
#include "components/view/ActorViewSystems.h"
#include "core/base/Attributes.h"
#include "core/base/Markers.h"
#include "core/types/EntityInterfaces.h"
#include "core/update/IUpdatable.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "game/input/StickWidget.h"

namespace Systems {

class IStickFollowSystem {
public:
    virtual ~IStickFollowSystem() = default;
    virtual void ProcessPointerDown(glm::vec2 position) = 0;
    virtual void ProcessPointerUp(glm::vec2 position) = 0;
    virtual void ProcessDrag(glm::vec2 position) = 0;
};

class StickInputSystem;

}  // namespace Systems

namespace ZEMTFramework::Core {
class StickFollowSystemBindContainerForSys;
}

namespace Systems {

ZEMT_DOC(Doc::Input, Doc::UI, "moves the on-screen stick to where the finger touches")
ZEMT_BLUEPRINT()
ZEMT_SYSTEM
class StickFollowSystem : public Components::ActorSideSystem,
                          public IStickFollowSystem,
                          public ZEMTFramework::Core::IUpdatable,
                          public ZEMTFramework::Core::IAfterEntityInit {
public:
    void InitSystem() override {}
    void AfterEntityInit() override;
    void UpdateLocal() override;
    void ProcessPointerDown(glm::vec2 position) override;
    // Lifts the finger: knob and base go back, and the deflection goes back
    // to zero so that readers do not keep steering.
    void ProcessPointerUp(glm::vec2 position) override;
    void ProcessDrag(glm::vec2 position) override;

    Game::StickWidget* Stick() const { return stick.Get(); }
    glm::vec2 LastCursorPos() const { return lastCursorPos; }

private:
    float Radius() const { return radiusComponent ? radiusComponent->Radius : 0.f; }

    // The stick's radius, filled by the binder when the system is bound.
    friend class ZEMTFramework::Core::StickFollowSystemBindContainerForSys;
    ZEMT_REQUIRED std::shared_ptr<Components::RadiusComponent> radiusComponent;

    glm::vec2 lastCursorPos{0.f, 0.f};
    engine::Handle<Game::StickWidget> stick;
    StickInputSystem* stickInputSystem = nullptr;
};

ZEMT_DOC("Stick", "Система которая перехватывает нажатия на область действия экранного стика")
ZEMT_BLUEPRINT()
ZEMT_SYSTEM
class StickInputSystem : public Components::ActorSideSystem, public ZEMTFramework::Core::IAfterEntityInit {
public:
    bool IsPinched = false;

    void InitSystem() override {}
    void AfterEntityInit() override;
    void Dispose() override;

private:
    engine::Handle<Game::StickPanelWidget> stickPanel;
    IStickFollowSystem* followSystem = nullptr;
    engine::Event<glm::vec2>::Id dragId = 0, downId = 0, upId = 0;
};

}  // namespace Systems
