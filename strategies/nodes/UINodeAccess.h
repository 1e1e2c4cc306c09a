#pragma once
// How UI nodes reach a view's UI access component without depending on the
// UI system: the UI layer implements this interface and registers it.
#include <functional>
#include <memory>

#include "core/Fwd.h"
#include "engine/Fwd.h"

namespace Components {
class UIAccessMonoComponent;
}
namespace ZEMTFramework::Engine {
class TweenSequencer;
}

namespace Strategies {

using UIAccess = Components::UIAccessMonoComponent;

class IUINodeAccess {
public:
    virtual ~IUINodeAccess() = default;
    // The access component of the entity's UIAccessProviderComponent. With
    // `addWhenMissing` a missing provider is added (and fills itself from
    // the entity's actor); without, it is an InvalidOperationException.
    virtual UIAccess* ProviderAccess(ZEMTFramework::Core::Entity* entity, bool addWhenMissing) = 0;
    // The element of the first entry with `id`, or null.
    virtual UIAccess* GetUIAccess(const UIAccess& access, int id) = 0;
    virtual ZEMTFramework::Core::Actor* GetActor(const UIAccess& access, int id) = 0;
    virtual engine::Button* GetButton(const UIAccess& access, int id) = 0;
    virtual engine::Image* GetImage(const UIAccess& access, int id) = 0;
    virtual engine::RectTransform* GetRectTransform(const UIAccess& access, int id) = 0;
    virtual engine::TextLabel* GetTextLabel(const UIAccess& access, int id) = 0;
    // Plays the sequencer's scenarios of `id`; `onComplete` runs when they
    // end (at once when there is none), not when the play is stopped.
    virtual void PlayTweenScenario(ZEMTFramework::Engine::TweenSequencer& sequencer, int id,
                                   std::function<void()> onComplete) = 0;

    // The registered implementation; InvalidOperationException when none is.
    static IUINodeAccess& Current();
    static void Register(std::shared_ptr<IUINodeAccess> access);
};

}  // namespace Strategies
