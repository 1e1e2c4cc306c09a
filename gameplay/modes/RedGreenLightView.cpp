/*
 * Switches the parts of the head-up view by turning their objects on and off, with a method for
 * each stage of the game. Awake looks the parts up by path, and the other methods work on the
 * handles it leaves. A part that is missing or destroyed is skipped. Each method sets only the
 * parts it names, so the go and stop panels keep their own state while their surroundings are
 * hidden or shown.
 */
#include "gameplay/modes/RedGreenLightView.h"

#include "core/base/ZEMTDebug.h"
#include "engine/ui/Text.h"
#include "gameplay/modes/RedGreenLightStage.h"

namespace LegacyMirlo::RedGreenLight {

namespace {

void RedGreenShow(const engine::Handle<engine::GameObject>& part, bool on) {
    if (engine::GameObject* go = part.Get()) go->SetActive(on);
}

void RedGreenShow(const engine::Handle<engine::TextLabel>& part, bool on) {
    // A label is switched through its object, so anything below that object goes with it.
    if (engine::TextLabel* text = part.Get()) text->gameObject()->SetActive(on);
}

}  // namespace

void RedGreenUIView::Awake() {
    // The view's own parts: links copied from a template name the template's.
    const auto object = [this](const std::string& path) -> engine::GameObject* {
        if (path.empty()) return nullptr;
        engine::Transform* found = transform()->Find(path);
        if (!found) ZEMTFramework::Core::ZEMTDebug::LogError("[RedGreenUIView] no part \"" + path + "\"");
        return found ? found->gameObject() : nullptr;
    };
    const auto text = [&object](const std::string& path) -> engine::TextLabel* {
        engine::GameObject* go = object(path);
        return go ? go->GetComponent<engine::TextLabel>() : nullptr;
    };
    // An empty path keeps a link set beforehand. A path that is not found replaces the link with
    // null, so no template part stays linked.
    if (!prepareParentPath.empty()) prepareParent = object(prepareParentPath);
    if (!mainGameParentPath.empty()) mainGameParent = object(mainGameParentPath);
    if (!goPanelPath.empty()) goPanel = object(goPanelPath);
    if (!stopPanelPath.empty()) stopPanel = object(stopPanelPath);
    if (!countDownTextPath.empty()) countDownText = text(countDownTextPath);
    if (!tipTextPath.empty()) tipText = text(tipTextPath);
    if (!deadTextPath.empty()) deadText = text(deadTextPath);
}

void RedGreenUIView::PrepareState() {
    RedGreenShow(prepareParent, true);
    RedGreenShow(tipText, true);
    RedGreenShow(countDownText, false);
    RedGreenShow(mainGameParent, false);
    RedGreenShow(deadText, false);
}

void RedGreenUIView::ShowPrepareTimer(int seconds) {
    // The countdown calls this every frame of its last seconds, and the guard keeps the text and
    // the log to one write per number. The initial -1 lets the first number through.
    if (seconds == _currentSecLeft) return;
    _currentSecLeft = seconds;
    RedGreenShow(tipText, false);
    RedGreenShow(countDownText, true);
    if (engine::TextLabel* text = countDownText.Get()) text->SetText(std::to_string(seconds));
    Gameplay::ModeLog(kRedGreenLightLog, "countdown " + std::to_string(seconds));
}

void RedGreenUIView::MainGameState() {
    RedGreenShow(prepareParent, false);
    RedGreenShow(mainGameParent, true);
    RedGreenShow(deadText, false);
}

void RedGreenUIView::ShowGreenLight() {
    RedGreenShow(goPanel, true);
    RedGreenShow(stopPanel, false);
}

void RedGreenUIView::ShowRedLight() {
    RedGreenShow(goPanel, false);
    RedGreenShow(stopPanel, true);
}

void RedGreenUIView::ShowDeadText() {
    RedGreenShow(prepareParent, false);
    RedGreenShow(mainGameParent, false);
    // The dead text must not lie below either parent hidden above, or it would stay invisible with
    // it.
    RedGreenShow(deadText, true);
}

}  // namespace LegacyMirlo::RedGreenLight
