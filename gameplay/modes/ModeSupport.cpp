/*
 * Supplies the modes with frame-stamped log lines, object lookup from the hierarchy root, a set of
 * loaded templates and the step from input actions to input values. A template set is used in
 * order: Request the keys, poll Done, then fetch each Root. ModePlayerInput shares one data object
 * with the character's handler in Awake and rewrites its values on each Update.
 */
#include "gameplay/modes/ModeSupport.h"

#include <algorithm>

#include "core/base/ZEMTDebug.h"
#include "engine/base/Time.h"
#include "engine/input/InputActions.h"
#include "game/input/InputActionsComponent.h"
#include "game/input/InputActionsContent.h"
#include "game/input/InputData.h"
#include "gameplay/player/movement/ScriptableInputHandler.h"

namespace Gameplay {

using ZEMTFramework::Core::ZEMTDebug;

void ModeLog(const char* source, const std::string& text) {
    ZEMTDebug::Log(std::string("[") + source + "] [" + std::to_string(engine::Time::frameCount()) + "] " + text);
}

engine::GameObject* FindOnStage(const engine::GameObject& self, const std::string& path, const char* owner) {
    if (path.empty()) return nullptr;
    // The const is cast away because the lookup returns an object the caller may change.
    engine::Transform* root = const_cast<engine::GameObject&>(self).transform()->root();
    if (path == ".") return root->gameObject();
    engine::Transform* found = root->Find(path);
    if (!found) ZEMTDebug::LogError(std::string("[") + owner + "] no object \"" + path + "\"");
    return found ? found->gameObject() : nullptr;
}

// Handles go back only to the loader that issued them, and only while its generation matches the
// one noted at the first request.
ModeTemplates::~ModeTemplates() {
    // The loader may have been cleared or replaced since.
    if (!loader || engine::Addressables::Current() != loader || loader->Generation() != generation) return;
    for (auto& [key, handle] : handles) loader->Release(handle);
}

void ModeTemplates::Request(const std::string& key) {
    // Asking twice for a key keeps the first handle, so each key is released once.
    if (key.empty() || handles.count(key)) return;
    if (!loader) {
        loader = engine::Addressables::Current();
        if (!loader) {
            ZEMTDebug::LogError("[Modes] no asset loader for the template \"" + key + "\"");
            // The key is not stored, so a later Request for it tries again.
            return;
        }
        generation = loader->Generation();
    }
    handles.emplace(key, loader->LoadAsync<engine::GameObject>(key));
}

bool ModeTemplates::Done() const {
    // A set with no requests counts as done.
    return std::all_of(handles.begin(), handles.end(), [](const auto& h) { return h.second.IsDone(); });
}

engine::GameObject* ModeTemplates::Root(const std::string& key, const char* owner) const {
    if (key.empty()) return nullptr;
    auto it = handles.find(key);
    engine::GameObject* root = it == handles.end() ? nullptr : it->second.Result();
    // The error text is added only for a requested key; one never requested has no handle to ask.
    if (!root)
        ZEMTDebug::LogError(std::string("[") + owner + "] no template \"" + key + "\"" +
                            (it == handles.end() ? std::string() : ": " + it->second.Error()));
    return root;
}

void ModeAssets::ReportMissing(const char* owner, const std::string& key) {
    ZEMTDebug::LogError(std::string("[") + owner + "] no asset \"" + key +
                        "\" of the right type; a private one is used");
}

ModePlayerInput::ModePlayerInput() : data(std::make_shared<Game::InputData>()) {}

// A copy reads its own values.
ModePlayerInput::ModePlayerInput(const ModePlayerInput& other)
    : engine::Behaviour(other), data(std::make_shared<Game::InputData>()), moveEnabled(other.moveEnabled) {}

ModePlayerInput::~ModePlayerInput() = default;

void ModePlayerInput::Awake() {
    data->Set("Movement", glm::vec2(0.f));
    data->Set("Jump", false);
    // Done before the actions load, so the handler has its data even if loading fails.
    if (auto* handler = gameObject()->GetComponent<Parkour::Scripts::ScriptableInputHandler>())
        handler->SetInputData(data);
    actions = std::make_unique<Components::InputActionsComponent>();
    if (!Game::InputActionsContent::Load(*actions) || !actions->Actions()) {
        // move and jump stay null here, and Update then writes a zero movement and no jump.
        actions.reset();
        return;
    }
    actions->Actions()->Enable();
    move = actions->Actions()->FindAction("Move");
    jump = actions->Actions()->FindAction("Jump");
}

void ModePlayerInput::Update() {
    const bool enabled = moveEnabled;
    // Written even while movement is disabled, so the last direction does not linger: a held (0,
    // 1) becomes (0, 0) on the next Update.
    data->Set("Movement", enabled && move ? move->ReadValue<glm::vec2>() : glm::vec2(0.f));
    data->Set("Jump", enabled && jump && jump->IsPressed());
}

}  // namespace Gameplay
