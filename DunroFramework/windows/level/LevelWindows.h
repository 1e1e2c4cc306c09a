#pragma once
// The windows that end a level or change the character: win (a next-game
// button per character), lose, the course's change-character offer, the
// character select window with its figure, the exit confirmation and the
// in-development notice. Their buttons drive the game flow with global
// commands to world 0; a change of character is stored in the progress
// service first.
#include <string>
#include <vector>

#include "DunroFramework/windows/player/CharacterSetup.h"
#include "DunroFramework/windows/stack/Window.h"
#include "DunroFramework/windows/stack/WindowIds.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/base/NotCloned.h"
#include "engine/ui/UIEvent.h"
#include "game/data/GameStaticData.h"

namespace Game {
class CharacterService;
class ProgressService;
}  // namespace Game

namespace DunroFramework {

class CharacterPreview;
class PreviewTouchRotator;

// Button listeners a behaviour added, removed again when it goes.
class ButtonBindings {
public:
    void Bind(engine::Button* button, std::function<void()> action);
    // Every listener this holder added to `button`.
    void Unbind(engine::Button* button);
    void UnbindAll();

private:
    std::vector<std::pair<engine::Handle<engine::Button>, engine::UIEvent<>::Id>> listeners;
};

class NextGameButton : public engine::Behaviour {
public:
    engine::NotCloned<ZEMTFramework::Core::Event<const CharacterSetup&>> Picked;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Button> button;

    NextGameButton() = default;
    NextGameButton(const NextGameButton&) = default;

    void Initialize(const CharacterSetup& character);
    void OnPressed();
    const CharacterSetup& Character() const { return _character; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override { bindings.UnbindAll(); }

private:
    engine::NotCloned<CharacterSetup> _character;
    engine::NotCloned<ButtonBindings> bindings;
};

class WinWindow : public Window {
public:
    static constexpr const char* ClassName = "WinWindow";
    static constexpr int Id = WindowIds::WinWindow;

    // Cloned once per character (an inactive object in the window serves).
    engine::Handle<NextGameButton> buttonTemplate;
    engine::Handle<engine::Transform> buttonsParent;
    // The roster; the registered CharacterSelectWindowConfig's when unset.
    const CharacterSelectWindowConfig* charactersConfig = nullptr;

    WinWindow() = default;
    WinWindow(const WinWindow&) = default;

    void Initialize() override;
    // Reports "New_Body_Selected:Body_<name>", stores the body type, then
    // asks for the next game.
    void NewGame(Game::BodyType withBody);
    const std::vector<engine::Handle<NextGameButton>>& Buttons() const { return buttons; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    engine::NotCloned<Game::ProgressService*> _progressService = nullptr;
    engine::NotCloned<std::vector<engine::Handle<NextGameButton>>> buttons;
    engine::NotCloned<std::vector<ZEMTFramework::Core::EventSubscription>> pickSubscriptions;
};

class LoseWindow : public Window {
public:
    static constexpr const char* ClassName = "LoseWindow";
    static constexpr int Id = WindowIds::LoseWindow;

    engine::Handle<engine::Button> mainMenuButton, restartButton;

    LoseWindow() = default;
    LoseWindow(const LoseWindow&) = default;

    void Initialize() override;
    void OpenMainMenu();
    void Restart();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    engine::NotCloned<ButtonBindings> bindings;
};

// Offered by the course's change-character area, which hands it the type.
class ChangeCharacterWindow : public Window {
public:
    static constexpr const char* ClassName = "ChangeCharacterWindow";
    static constexpr int Id = WindowIds::ChangeCharacter;

    engine::Handle<engine::Button> changeButton;
    engine::Handle<engine::Image> characterImage;

    ChangeCharacterWindow() = default;
    ChangeCharacterWindow(const ChangeCharacterWindow&) = default;

    void Initialize() override;
    void SetCharacterType(Game::BodyType bodyType, std::shared_ptr<engine::Sprite> popupSprite);
    void RestartWithNewBody();
    Game::BodyType OfferedType() const { return _bodyType; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    engine::NotCloned<Game::BodyType> _bodyType = Game::BodyType::Unknown;
    engine::NotCloned<ButtonBindings> bindings;
};

class ExitConfirmWindow : public Window {
public:
    static constexpr const char* ClassName = "ExitConfirmWindow";
    static constexpr int Id = WindowIds::ExitConfirm;

    engine::Handle<engine::Button> confirmExitButton;

    ExitConfirmWindow() = default;
    ExitConfirmWindow(const ExitConfirmWindow&) = default;

    void Initialize() override;
    void OpenMainMenu();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    engine::NotCloned<ButtonBindings> bindings;
};

class InDevelopmentWindow : public Window {
public:
    static constexpr const char* ClassName = "InDevelopmentWindow";
    static constexpr int Id = WindowIds::InDevelopment;
};

class CharacterSelectElement : public engine::Behaviour {
public:
    engine::NotCloned<ZEMTFramework::Core::Event<CharacterSelectElement*>> OnClicked;
    engine::Handle<engine::Button> selectButton;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::GameObject> selectedBorder;

    CharacterSelectElement() = default;
    CharacterSelectElement(const CharacterSelectElement&) = default;

    void Construct(const Game::CharacterSetup& character);
    // Sets the icon again.
    void Draw();
    void Select();
    void Deselect();
    const Game::CharacterSetup& Character() const { return _character; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override { bindings.UnbindAll(); }

private:
    void SetIcon();

    engine::NotCloned<Game::CharacterSetup> _character;
    engine::NotCloned<ButtonBindings> bindings;
};

class CharacterSelectWindow : public Window {
public:
    static constexpr const char* ClassName = "CharacterSelectWindow";
    static constexpr int Id = WindowIds::CharacterSelect;

    engine::Handle<engine::Transform> elementsParent;
    // Cloned once per character (an inactive object in the window serves).
    engine::Handle<CharacterSelectElement> characterElementTemplate;
    engine::Handle<engine::Button> changeButton;
    // The figure's template (an inactive object in the window serves); the
    // figure is made at the scene's top level, not under the UI.
    engine::Handle<CharacterPreview> charactersPreviewTemplate;
    engine::Handle<PreviewTouchRotator> touchRotator;

    CharacterSelectWindow() = default;
    CharacterSelectWindow(const CharacterSelectWindow&) = default;

    void Initialize() override;
    void SelectElement(CharacterSelectElement* element);
    void ChangeCharacter();

    const std::vector<engine::Handle<CharacterSelectElement>>& Elements() const { return _elements; }
    CharacterSelectElement* Selected() const { return _currentSelected.Get(); }
    CharacterPreview* Preview() const { return _characterPreview.Get(); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // The figure goes with the window, however the window goes.
    void OnDestroy() override;

private:
    void CreateElements();

    engine::NotCloned<std::vector<engine::Handle<CharacterSelectElement>>> _elements;
    engine::NotCloned<std::vector<ZEMTFramework::Core::EventSubscription>> elementSubscriptions;
    engine::NotCloned<Game::CharacterService*> _characterService = nullptr;
    engine::NotCloned<engine::Handle<CharacterSelectElement>> _currentSelected;
    engine::NotCloned<engine::Handle<CharacterPreview>> _characterPreview;
    engine::NotCloned<ButtonBindings> changeBindings;
};

}  // namespace DunroFramework
