/*
 * Writes the application's version to the linked label once, when the widget awakes.
 */
#include "DunroFramework/states/AppVersionWidget.h"

#include "engine/app/Application.h"

namespace DunroFramework {

void AppVersionWidget::Awake() {
    if (engine::TextLabel* label = textField.Get()) label->SetText("ver " + engine::Application::version());
}

}  // namespace DunroFramework
