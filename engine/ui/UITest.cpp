/*
 * Finds objects by path and plays pointer and text input on them, raising UITestError when a step
 * can't be carried out. Click and Drag feed the current EventSystem with presses, moves and
 * releases at screen points; Type clicks first and then writes to the focused field directly.
 */
#include "engine/ui/UITest.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// Turns a missing event system into a UITestError, so the input functions can use the reference
// without a check.
EventSystem& System() {
    EventSystem* es = EventSystem::current();
    if (!es) throw UITestError("UI test: there is no active scene");
    return *es;
}
}  // namespace

GameObject* UITest::Find(const std::string& path) {
    Scene* scene = Scene::Active();
    if (!scene) throw UITestError("UI path \"" + path + "\": there is no active scene");
    const std::size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    GameObject* current = nullptr;
    // The first living root with the name wins; later parts go through Transform::Find. Being
    // inactive is no obstacle here, as ScreenCenter makes that check.
    for (Transform* root : scene->roots())
        if (Object::IsAlive(root->gameObject()) && root->gameObject()->name() == rootName) {
            current = root->gameObject();
            break;
        }
    if (!current) throw UITestError("UI path \"" + path + "\" not found: no root object \"" + rootName + "\"");
    std::size_t start = slash == std::string::npos ? path.size() : slash + 1;
    while (start < path.size()) {
        const std::size_t next = path.find('/', start);
        const std::string part = path.substr(start, next == std::string::npos ? std::string::npos : next - start);
        Transform* child = current->transform()->Find(part);
        if (!child)
            throw UITestError("UI path \"" + path + "\" not found: no \"" + part + "\" under \"" + current->name() +
                              "\"");
        current = child->gameObject();
        start = next == std::string::npos ? path.size() : next + 1;
    }
    return current;
}

glm::vec2 UITest::ScreenCenter(const std::string& path) {
    GameObject* go = Find(path);
    if (!go->activeInHierarchy()) throw UITestError("UI path \"" + path + "\" is not active");
    auto* rt = go->GetComponent<RectTransform>();
    if (!rt) throw UITestError("UI path \"" + path + "\" has no RectTransform");
    // Must come before screenRect is read, or the centre could be that of an outdated layout.
    Canvas::ForceUpdateCanvases();
    return rt->screenRect().center();
}

bool UITest::Click(const std::string& path, int pointerId) {
    const glm::vec2 at = ScreenCenter(path);
    // Held as a Handle because listeners run by the press may destroy the object; the test below
    // then gives false.
    Handle<GameObject> target = Find(path);
    EventSystem& es = System();
    es.PointerDown(pointerId, at);
    // Read between press and release: the release may run listeners that destroy what was hit.
    const PointerEventData* e = es.GetPointer(pointerId);
    GameObject* hit = e ? e->pointerCurrentRaycast.gameObject.Get() : nullptr;
    const bool landed = hit && target && hit->transform()->IsChildOf(target->transform());
    es.PointerUp(pointerId, at);
    return landed;
}

void UITest::Drag(const glm::vec2& from, const glm::vec2& to, int steps, int pointerId) {
    EventSystem& es = System();
    es.PointerDown(pointerId, from);
    // At least one move is made. From (0, 0) to (100, 0) in 5 steps, the moves land at x = 20, 40,
    // 60, 80 and 100.
    const int n = steps < 1 ? 1 : steps;
    for (int i = 1; i <= n; ++i)
        es.PointerMove(pointerId, from + (to - from) * (static_cast<float>(i) / static_cast<float>(n)));
    es.PointerUp(pointerId, to);
}

void UITest::Drag(const std::string& fromPath, const glm::vec2& to, int steps, int pointerId) {
    Drag(ScreenCenter(fromPath), to, steps, pointerId);
}

std::string UITest::ReadText(const std::string& path) {
    GameObject* go = Find(path);
    auto* label = go->GetComponentInChildren<TextLabel>(true);
    if (!label) throw UITestError("UI path \"" + path + "\" has no text label");
    return label->text();
}

void UITest::Type(const std::string& path, const std::string& text) {
    auto* field = Find(path)->GetComponent<InputField>();
    if (!field) throw UITestError("UI path \"" + path + "\" has no input field");
    // The result of Click is not used: the focus check below catches a covered field.
    Click(path);
    if (!field->isFocused()) throw UITestError("UI path \"" + path + "\": the input field did not take the focus");
    field->TypeText(text);
    field->DeactivateInputField();
}

}  // namespace engine
