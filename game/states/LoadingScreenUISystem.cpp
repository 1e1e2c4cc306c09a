/*
 * Counts loading progress from global commands and passes it to the view as a fraction. The count
 * and the display are separate: showing the screen resets only the display, while a new maximum
 * resets only the count. Without a view the counting goes on and nothing is drawn.
 */
#include "game/states/LoadingScreenUISystem.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/base/ZEMTDebug.h"
#include "core/bridge/Actor.h"

namespace Systems {

namespace {
// As the framework writes numbers in its logs: 1, 0.5, 6.
std::string Number(float value) {
    std::ostringstream text;
    // Stream output drops trailing zeros, where std::to_string would write 1 as 1.000000.
    text << value;
    return text.str();
}
}  // namespace

void LoadingScreenUISystem::InitSystem() {
    Game::ILoadingScreenView* found = nullptr;
    if (actor) actor->TryGetComponent(found, true);
    view = found;
}

float LoadingScreenUISystem::Fraction(float current, float max) {
    // A maximum of 0 (none received yet) or a non-finite sum would make the
    // fraction meaningless; the bar then shows nothing done.
    if (!(max > 0.f) || !std::isfinite(max)) return 0.f;
    const float fraction = current / max;
    if (!std::isfinite(fraction)) return 0.f;
    // With a maximum of 4, a progress of 1 gives 0.25, and 5 gives 1.25, which is cut to 1.
    return std::clamp(fraction, 0.f, 1.f);
}

void LoadingScreenUISystem::Show(float fraction) {
    if (auto* v = view.Get()) v->SetProgress(fraction);
}

void LoadingScreenUISystem::CommandReact(const Commands::ShowUICommand&) {
    if (auto* v = view.Get()) v->gameObject()->SetActive(true);
    // Only the display goes back: after 2 of 4, the bar shows 0 here, and the next weight of 1
    // takes it to 0.75.
    Show(0.f);
}

void LoadingScreenUISystem::CommandReact(const Commands::HideUICommand&) {
    if (auto* v = view.Get()) v->gameObject()->SetActive(false);
}

void LoadingScreenUISystem::CommandGlobalReact(const Commands::SetLoadingProgressMaxCommand& command) {
    maxProgress = command.ProgressMax;
    // The view is not redrawn here and keeps its last fraction until the next weight or show
    // command.
    currentProgress = 0.f;
}

void LoadingScreenUISystem::CommandGlobalReact(const Commands::AddLoadingProgressCommand& command) {
    // Logged before the addition, so the line gives the progress without this weight.
    ZEMTFramework::Core::ZEMTDebug::Log("AddLoadingProgressCommand: " + Number(command.ProgressWeight) + ", " +
                                        Number(currentProgress) + ", " + Number(maxProgress));
    currentProgress += command.ProgressWeight;
    Show(Fraction(currentProgress, maxProgress));
}

}  // namespace Systems
