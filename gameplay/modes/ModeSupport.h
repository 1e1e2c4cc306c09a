#pragma once
// What the mini-game modes share: the window opener they ask for their end
// windows, the templates they build from by catalogue key, the scripted or
// live player input of a mode scene, and privately owned variables for the
// links a scene leaves unset.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "engine/Fwd.h"
#include "engine/app/Addressables.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"

namespace Components {
class InputActionsComponent;
}

namespace Game {
class InputData;
}

namespace Gameplay {

// Opens a window by its identifier name; the app's window service stands
// behind it (the modes sit below the windows).
class IWindowOpener {
public:
    virtual ~IWindowOpener() = default;
    virtual bool OpenWindow(const std::string& windowName) = 0;
};

// A mode's log line: "[<source>] [<frame>] text".
void ModeLog(const char* source, const std::string& text);

// The object at `path` from the root of `self`'s hierarchy ("." the root
// itself); null for an empty path, and null and logged as `owner`'s error
// when there is none.
engine::GameObject* FindOnStage(const engine::GameObject& self, const std::string& path, const char* owner);

// Template roots by catalogue key, loaded through the asset loader and
// released with the set.
class ModeTemplates {
public:
    ModeTemplates() = default;
    ModeTemplates(const ModeTemplates&) = delete;
    ModeTemplates& operator=(const ModeTemplates&) = delete;
    ~ModeTemplates();

    void Request(const std::string& key);
    bool Done() const;
    // Null (logged with `owner`) for a key that did not load.
    engine::GameObject* Root(const std::string& key, const char* owner) const;

private:
    engine::Addressables* loader = nullptr;
    std::uint64_t generation = 0;
    std::map<std::string, engine::AssetHandle<engine::GameObject>> handles;
};

// Variables and channels a mode links by asset key; a link the scene leaves
// empty gets a private asset, so the mode always has somewhere to write.
class ModeAssets {
public:
    ModeAssets() = default;
    // A copy links its own.
    ModeAssets(const ModeAssets&) = default;
    ModeAssets& operator=(const ModeAssets&) { return *this; }

    template <class T>
    void Link(T*& field, const std::string& key, const char* owner) {
        if (!field && !key.empty()) {
            field = MorvaneFramework::ScriptableAssets::Current().Get<T>(key);
            if (!field) ReportMissing(owner, key);
        }
        if (!field) {
            auto own = std::make_unique<T>();
            field = own.get();
            owned.push_back(std::move(own));
        }
    }

private:
    static void ReportMissing(const char* owner, const std::string& key);
    engine::NotCloned<std::vector<std::unique_ptr<MorvaneFramework::ScriptableObject>>> owned;
};

// The player of a mode scene: the input actions' "Move" and "Jump" become
// the input values "Movement" and "Jump" that its character and the mode
// read. With movement disabled both read as released.
class ModePlayerInput : public engine::Behaviour {
public:
    ModePlayerInput();
    ModePlayerInput(const ModePlayerInput& other);
    ~ModePlayerInput() override;

    void Awake() override;
    void Update() override;

    void SetPlayerMoveEnabled(bool enabled) { moveEnabled = enabled; }
    bool MoveEnabled() const { return moveEnabled; }
    const std::shared_ptr<Game::InputData>& Data() const { return data; }

private:
    std::shared_ptr<Game::InputData> data;
    std::unique_ptr<Components::InputActionsComponent> actions;
    engine::InputAction* move = nullptr;
    engine::InputAction* jump = nullptr;
    bool moveEnabled = true;
};

}  // namespace Gameplay
