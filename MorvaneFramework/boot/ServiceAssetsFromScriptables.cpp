/*
 * Fills a table of lookup functions that answer string keys from the scriptable assets. The
 * setting lookups wrap the variable found under a key, the action lookup wraps the found action in
 * an adapter, and the remaining entries go to the input data and the save without using the
 * assets.
 */
#include "MorvaneFramework/boot/ServiceAssetsFromScriptables.h"

#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/channels/ScriptableActions.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/KeyValueSaver.h"
#include "MorvaneFramework/variables/VariableSetting.h"
#include "MorvaneFramework/variables/Variables.h"
#include "game/input/InputData.h"

namespace MorvaneFramework {

namespace {

// Holds a reference and owns nothing, so the action asset must outlive each adapter handed out.
class ActionAdapter final : public Game::IServiceAction {
public:
    explicit ActionAdapter(ScriptableAction& action) : action(action) {}
    void Invoke() override { action.Invoke(); }

private:
    ScriptableAction& action;
};

}  // namespace

Game::ServiceAssets ServiceAssetsFrom(const ScriptableAssets& assets) {
    // The lambdas copy this pointer and are called long after this function has returned.
    const ScriptableAssets* source = &assets;
    Game::ServiceAssets lookups;
    lookups.boolSetting = [source](const std::string& key) {
        return MakeSetting<bool>(source->Get<BoolVariable>(key));
    };
    lookups.floatSetting = [source](const std::string& key) {
        return MakeSetting<float>(source->Get<FloatVariable>(key));
    };
    lookups.stringSetting = [source](const std::string& key) {
        return MakeSetting<std::string>(source->Get<StringVariable>(key));
    };
    lookups.action = [source](const std::string& key) -> std::shared_ptr<Game::IServiceAction> {
        auto* action = source->Get<ScriptableAction>(key);
        // When no action is found the result is a null pointer, so callers must test it before
        // invoking.
        return action ? std::make_shared<ActionAdapter>(*action) : nullptr;
    };
    lookups.inputData = [] { return Game::InputData::Load(); };
    lookups.saveStore = [] { SaveNow(); };
    lookups.storeFile = [] { return KeyValueSaver::FilePath(); };
    return lookups;
}

}  // namespace MorvaneFramework
