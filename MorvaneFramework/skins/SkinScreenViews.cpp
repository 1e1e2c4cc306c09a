/*
 * Switches a skins screen between its type list and one type's grid, writes the save on leaving
 * and formats the unlocked count. The functions hold no state: the caller passes the objects and
 * its own save flag each time.
 */
#include "MorvaneFramework/skins/SkinScreenViews.h"

#include <cctype>

#include "MorvaneFramework/variables/GlobalData.h"
#include "core/helpers/StringExtensions.h"
#include "engine/app/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace MorvaneFramework::SkinScreenViews {

void ShowTypeList(const Views& views) {
    engine::SetActiveIfPresent(views.typeSelector, true);
    engine::SetActiveIfPresent(views.backToTypeButton, false);
    engine::SetActiveIfPresent(views.mainBackButton, true);
}

void ShowTypeGrid(const Views& views, engine::TextLabel* title, const std::string& typeTerm) {
    engine::SetActiveIfPresent(views.typeSelector, false);
    if (title)
        title->SetText(Helpers::StringExtensions::ToUpper(engine::LocalizationManager::GetTranslation(typeTerm)));
    engine::SetActiveIfPresent(views.backToTypeButton, true);
    engine::SetActiveIfPresent(views.mainBackButton, false);
}

void SaveIfRequired(bool& saveRequired) {
    if (!saveRequired) return;
    SaveNow();
    // Cleared through the caller's reference, so a second call without new changes writes nothing.
    saveRequired = false;
}

std::string UnlockedCountText(int unlocked, int total) {
    return std::to_string(unlocked) + "/" + std::to_string(total);
}

}  // namespace MorvaneFramework::SkinScreenViews
