#pragma once
// Starts the scriptable side in a scene from the authored set-up asset
// "GameInitializer" (type ScriptableBootSetup): it makes one scene object
// per listed manager (pause manager, timer manager, asset initializer, or a
// plain object), configured from the entry's fields, or takes the scene's
// own object of that name ("SceneObject": start-up objects authored in the
// scene), and the initializer object that walks them, in list order, from
// its first frame.
#include <string>
#include <vector>

#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/assets/ScriptableObject.h"

namespace MorvaneFramework {

class ScriptableBootSetup : public ScriptableObject {
public:
    static constexpr const char* AssetName = "GameInitializer";

    struct Entry {
        std::string name;
        std::string type;  // "PauseManager", "TimerManager", "SOInitializer", "SceneObject" or "None"
        BoolVariable* IsGamePaused = nullptr;
        BoolVariable* PlayerLookLocked = nullptr;
        VoidEventChannel* OnPaused = nullptr;
        VoidEventChannel* OnResumed = nullptr;
        bool logging = false;
        std::vector<Timer*> timerArray;
        std::vector<InitializableSO*> scriptableObjects;
    };

    std::string loadSceneName;
    std::vector<Entry> initializableObjectList;

    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;

    // Builds the objects in the active scene from the set-up asset of
    // `assets`; null when there is none.
    static GameInitializer* Start(const ScriptableAssets& assets);
};

}  // namespace MorvaneFramework
