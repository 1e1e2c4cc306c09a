#include "MorvaneFramework/skins/SkinScreenViews.h"

#include <cctype>

#include "MorvaneFramework/variables/GlobalData.h"
#include "engine/app/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace MorvaneFramework::SkinScreenViews {

namespace {
void SetActive(engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

void ShowTypeList(const Views& views) {
    SetActive(views.typeSelector, true);
    SetActive(views.backToTypeButton, false);
    SetActive(views.mainBackButton, true);
}

void ShowTypeGrid(const Views& views, engine::TextLabel* title, const std::string& typeTerm) {
    SetActive(views.typeSelector, false);
    if (title) title->SetText(Upper(engine::LocalizationManager::GetTranslation(typeTerm)));
    SetActive(views.backToTypeButton, true);
    SetActive(views.mainBackButton, false);
}

void SaveIfRequired(bool& saveRequired) {
    if (!saveRequired) return;
    if (Saver* saver = GlobalData::Instance().GetSaver()) saver->Save();
    saveRequired = false;
}

std::string UnlockedCountText(int unlocked, int total) {
    return std::to_string(unlocked) + "/" + std::to_string(total);
}

}  // namespace MorvaneFramework::SkinScreenViews
