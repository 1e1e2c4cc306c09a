#pragma once
// The game's input, sound, gesture and language set-up for a run of the
// scene: the term tables and the language, the input-action asset on the
// input entity with its listener on the player, the gesture service in the
// service locator and ticked every frame, and the pooled sound entity with
// its catalogue; and the key-value save written when a course part is
// finished and when the app pauses or quits, so coins and course progress
// outlive the run. Content problems are logged and leave that part out;
// nothing here stops the game.
#include <memory>
#include <string>

#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/base/Event.h"

namespace Components {
class InputActionsComponent;
}

namespace Game {
class UpdateService;
struct SoundCatalogue;
}  // namespace Game

namespace DunroFramework {

class GameSession {
public:
    static constexpr int SoundSourceCount = 4;
    static constexpr const char* TermsPath = "Localization/Terms";

    // Reads the content at once; joins the global entities on the first
    // frame that has them initialised.
    explicit GameSession(engine::Engine& engine);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Feeds the run from a timeline file (engine/input/InputScript.h format; a
    // step may name an "action" instead of a "control"). Throws
    // std::invalid_argument naming the file, the step and the field.
    void LoadInputTimeline(const std::string& path);

    bool IsInstalled() const { return installed; }

    // The command-line flag of the headless game: "--input FILE".
    static constexpr const char* InputFlag = "--input";
    static constexpr const char* InputFlagHelp =
        "  --input FILE   drive the run from a scripted input timeline (JSON; see README)\n";

private:
    void OnUpdate();
    void ListenForSaves();
    void Install();
    void InstallSound();

    engine::Engine& engine;
    engine::Event<>::Id updateId = 0;
    engine::Event<>::Id endOfFrameId = 0, quitId = 0;
    engine::Event<bool>::Id pauseId = 0;
    ZEMTFramework::Core::EventSubscription partFinished;
    // A finished part is saved at the end of its frame, once the course and
    // its victory screen have counted it.
    bool savePending = false;
    bool installed = false;
    std::unique_ptr<Components::InputActionsComponent> loadedInput;
    std::unique_ptr<Game::SoundCatalogue> catalogue;
    std::unique_ptr<Game::UpdateService> updateService;
    std::unique_ptr<engine::ScriptedInput> script;
};

}  // namespace DunroFramework
