#pragma once
// The loading screen's progress bar, driven by commands: the boot sets the
// maximum, every boot state adds its weight as it ends, and the screen is
// shown (display at 0) and hidden around level loads. The displayed
// fraction is the progress so far over the maximum, clamped to [0, 1], and
// 0 while the maximum is 0 or less.
#include "commands/bus/CommandInterfaces.h"
#include "commands/records/GameFlowCommands.h"
#include "commands/records/UICommands.h"
#include "components/view/ActorViewSystems.h"
#include "core/base/Markers.h"
#include "engine/base/Object.h"
#include "game/states/ILoadingScreenView.h"

namespace Systems {

ZEMT_DOC(Doc::UI, Doc::Load, "shows the loading screen and its progress")
ZEMT_SYSTEM
class LoadingScreenUISystem : public Components::ActorSideSystem,
                              public ZEMTFramework::Core::IReactCommand<Commands::HideUICommand>,
                              public ZEMTFramework::Core::IReactCommand<Commands::ShowUICommand>,
                              public ZEMTFramework::Core::IReactGlobalCommand<Commands::AddLoadingProgressCommand>,
                              public ZEMTFramework::Core::IReactGlobalCommand<Commands::SetLoadingProgressMaxCommand> {
public:
    // Takes the view from the actor's scene object or its children.
    void InitSystem() override;

    // Shows the view with its display at 0; the counted progress stays.
    void CommandReact(const Commands::ShowUICommand& command) override;
    void CommandReact(const Commands::HideUICommand& command) override;
    // A new maximum; the count starts again at 0.
    void CommandGlobalReact(const Commands::SetLoadingProgressMaxCommand& command) override;
    void CommandGlobalReact(const Commands::AddLoadingProgressCommand& command) override;

    // The fraction the bar shows for `current` of `max`.
    static float Fraction(float current, float max);

    float MaxProgress() const { return maxProgress; }
    float CurrentProgress() const { return currentProgress; }

private:
    void Show(float fraction);

    engine::Handle<Game::ILoadingScreenView> view;
    float maxProgress = 0.f;
    float currentProgress = 0.f;
};

}  // namespace Systems
