#pragma once
// The main menu: a character pick on the 3D figure, then a mode pick. Only
// the main mode loads a level; a fake (coming soon) mode takes one vote per
// window. The window keeps no choice: the main-menu state reads
// CurrentCharacter when it leaves.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DunroFramework/windows/player/CharacterSetup.h"
#include "DunroFramework/windows/stack/Window.h"
#include "DunroFramework/windows/stack/WindowIds.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/base/NotCloned.h"
#include "engine/ui/UIEvent.h"
#include "game/data/GameModes.h"

namespace DunroFramework {

class CharacterPreview;
class PreviewTouchRotator;

// The game modes (shared with lighting and level set-up by value).
using ModeId = Game::ModeId;
std::string ToString(ModeId mode);

class ModeElement : public engine::Behaviour {
public:
    engine::NotCloned<ZEMTFramework::Core::Event<DunroFramework::ModeId>> OnClicked;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::GameObject> activationOutline, comingSoonBlock;
    DunroFramework::ModeId ModeId = DunroFramework::ModeId::Unknown;
    bool IsFake = false;

    ModeElement() = default;
    ModeElement(const ModeElement&) = default;

    void SetButtonActive(bool active);
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::NotCloned<engine::UIEvent<>::Id> listener = 0;
};

class CharacterElement : public engine::Behaviour {
public:
    engine::NotCloned<ZEMTFramework::Core::Event<const CharacterSetup*>> OnClicked;
    engine::Handle<engine::Image> previewImage;
    engine::Handle<engine::Button> pickButton;
    engine::Handle<engine::Image> activatedOutlineImage;
    const CharacterSetup* _character = nullptr;

    CharacterElement() = default;
    CharacterElement(const CharacterElement&) = default;

    void Initialize(const CharacterSetup* character);
    void SetActivatedOutline(bool enabled);
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    engine::NotCloned<engine::UIEvent<>::Id> listener = 0;
};

// Steps through the configured characters on the figure.
class CharacterPicker {
public:
    CharacterPicker(engine::Button* nextButton, engine::Button* previousButton, engine::Button* confirmButton,
                    PreviewTouchRotator* previewTouchRotator, CharacterElement* elementTemplate,
                    engine::RectTransform* elementsParent);
    ~CharacterPicker();
    CharacterPicker(const CharacterPicker&) = delete;
    CharacterPicker& operator=(const CharacterPicker&) = delete;

    // Takes `charactersAvailable` itself (not a copy) and makes one element
    // per entry; picks nothing, the figure is not there yet.
    void Initialize(const std::vector<CharacterSetup>& charactersAvailable);
    void SetCharacterPreview(CharacterPreview* preview);
    // Wraps past either end; with no characters logs "CharacterSetup count is
    // zero" and changes nothing.
    void PickCharacter(int index);
    void OnPreviewClick(const CharacterSetup* clicked);
    void DrawButtons();
    void DrawElementsOutline();
    void Dispose();

    Game::BodyType CurrentCharacter = Game::BodyType::Unknown;
    int CurrentIndex() const { return currentCharacterIndex; }
    const std::vector<engine::Handle<CharacterElement>>& Elements() const { return elements; }

private:
    engine::Handle<CharacterPreview> characterPreview;
    int currentCharacterIndex = 0;
    const std::vector<CharacterSetup>* charactersAvailable = nullptr;
    std::vector<engine::Handle<CharacterElement>> elements;
    std::vector<ZEMTFramework::Core::EventSubscription> elementSubscriptions;
    engine::Handle<engine::Button> nextButton, previousButton, confirmButton;
    engine::Handle<PreviewTouchRotator> previewTouchRotator;
    engine::Handle<CharacterElement> elementTemplate;
    engine::Handle<engine::RectTransform> elementsParent;
    engine::UIEvent<>::Id nextListener = 0, previousListener = 0;
};

class MainMenuWindow : public Window {
public:
    static constexpr const char* ClassName = "MainMenuWindow";
    static constexpr int Id = WindowIds::MainMenu;

    engine::Handle<engine::Button> confirmCharacterButton;
    // Cloned once per character (an inactive object in the window serves).
    engine::Handle<CharacterElement> elementTemplate;
    engine::Handle<engine::RectTransform> elementParent;
    engine::Handle<PreviewTouchRotator> previewTouchRotator;
    engine::Handle<engine::Button> nextButton, previousButton, returnButton;
    engine::Handle<engine::Transform> modePickParent;
    engine::Handle<engine::Button> voteForModeButton, playButton;

    MainMenuWindow() = default;
    MainMenuWindow(const MainMenuWindow&) = default;

    // The character list: the registered CharacterSelectWindowConfig's.
    void Initialize() override;
    void SetCharacterPreview(CharacterPreview* preview);
    Game::BodyType CurrentCharacter() const;
    void OpenModePick();
    void CloseModePick();
    void OnModeButtonClicked(ModeId mode);
    void StartGame();
    void LoadMainMode();
    void VoteForMode();
    bool ModeIsAvailable() const;

    ModeId CurrentModeId() const { return currentModeId; }
    CharacterPicker* Picker() const { return characterPicker.get(); }
    const std::vector<engine::Handle<ModeElement>>& ModeElements() const { return modeElements; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    engine::NotCloned<std::unique_ptr<CharacterPicker>> characterPicker;
    engine::NotCloned<std::vector<engine::Handle<ModeElement>>> modeElements;
    engine::NotCloned<std::set<ModeId>> votes;
    engine::NotCloned<ModeId> currentModeId = ModeId::Unknown;
    engine::NotCloned<engine::Handle<ModeElement>> currentModeElement;
    engine::NotCloned<std::vector<std::pair<engine::Handle<engine::Button>, engine::UIEvent<>::Id>>> buttonListeners;
    engine::NotCloned<std::vector<ZEMTFramework::Core::EventSubscription>> modeSubscriptions;
};

// Asks whether to leave the game (the platform's Back on the main menu): its
// confirm quits the application, its close (or Back again) stays.
class QuitConfirmWindow : public Window {
public:
    static constexpr const char* ClassName = "QuitConfirmWindow";
    static constexpr int Id = WindowIds::QuitConfirm;

    engine::Handle<engine::Button> confirmQuitButton;
    // Labels by path from the window, each showing its term in the current
    // language.
    std::vector<std::pair<std::string, std::string>> labelTerms;

    QuitConfirmWindow() = default;
    QuitConfirmWindow(const QuitConfirmWindow&) = default;

    void Initialize() override;
    void Quit();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    engine::NotCloned<engine::UIEvent<>::Id> listener = 0;
};

}  // namespace DunroFramework
