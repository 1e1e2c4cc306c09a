/*
 * Connects the buttons of the level's windows to the game flow. Each window binds its buttons in
 * Initialize and detaches them in OnDestroy; the listeners hold a handle to their owner and look
 * it up at the press, so a press after the owner is gone does nothing. Where one window makes
 * several choices, it clones a template per character and subscribes to each clone's event. A
 * picked body type has to be stored before the command that starts the next level goes out, since
 * that level is built from the stored value.
 */
#include "DunroFramework/windows/level/LevelWindows.h"

#include "DunroFramework/windows/menu/MiniGameLauncher.h"
#include "DunroFramework/windows/player/CharacterPreview.h"
#include "DunroFramework/windows/stack/WorldCommands.h"
#include "commands/records/GameStateIdentifierMap.h"
#include "core/base/ZEMTDebug.h"
#include "engine/ui/Graphic.h"
#include "game/data/CharacterService.h"
#include "game/data/ConfigService.h"
#include "game/data/ProgressService.h"
#include "game/services/ServiceLocator.h"

namespace DunroFramework {

using Commands::GameStateIdentifierMap;
using ZEMTFramework::Core::ZEMTDebug;

namespace {

// The progress service the next level is built from; none outside the game.
void StoreBodyType(Game::BodyType type, const char* who) {
    // A missing service costs only the stored choice: the callers still send their command after
    // the warning. The name in brackets tells which window asked, as in "[ChangeCharacterWindow]
    // no ProgressService registered".
    if (auto* progress = Game::ServiceLocator::TryGet<Game::ProgressService>()) progress->CurrentBodyType = type;
    else ZEMTDebug::LogWarning(std::string("[") + who + "] no ProgressService registered: the body type is not stored");
}

}  // namespace

// ---- ButtonBindings -------------------------------------------------------

void ButtonBindings::Bind(engine::Button* button, std::function<void()> action) {
    // Callers pass the result of Get() straight in, so an unset button is skipped here and leaves
    // no entry.
    if (!button) return;
    // Removal needs both the button and the listener's id, so they are kept as a pair. Binding one
    // button twice makes two entries.
    listeners.emplace_back(button, button->onClick.AddListener(std::move(action)));
}

void ButtonBindings::Unbind(engine::Button* button) {
    // The predicate does the detaching as well as the choosing: a matching entry loses its
    // listener and is then erased, while other buttons' entries stay.
    std::erase_if(listeners, [button](auto& entry) {
        // The button is asked for even when already destroyed, so that its listener still comes
        // off if it goes before this holder.
        engine::Button* b = entry.first.GetEvenIfDestroyed();
        if (b != button) return false;
        // Null here means that `button` was null too: the entry's button can no longer be reached,
        // and the entry is just dropped.
        if (b) b->onClick.RemoveListener(entry.second);
        return true;
    });
}

// Clearing the list at the end makes a second call do nothing.
void ButtonBindings::UnbindAll() {
    for (auto& [button, id] : listeners)
        if (engine::Button* b = button.GetEvenIfDestroyed()) b->onClick.RemoveListener(id);
    listeners.clear();
}

// ---- NextGameButton / WinWindow -------------------------------------------

void NextGameButton::RemapReferences(const engine::CloneMap& map) {
    image = map.Map(image.Get());
    button = map.Map(button.Get());
}

// Each call adds a listener, so call it once per button; after a second call one press would raise
// Picked twice.
void NextGameButton::Initialize(const CharacterSetup& character) {
    _character = character;
    engine::Handle<NextGameButton> self = this;
    bindings.Bind(button.Get(), [self] {
        if (NextGameButton* b = self.Get()) b->OnPressed();
    });
    if (engine::Image* i = image.Get()) i->SetSprite(character.Preview);
}

void NextGameButton::OnPressed() { Picked.Invoke(_character); }

// Window's own references are mapped by the base call; without it they would be left out.
void WinWindow::RemapReferences(const engine::CloneMap& map) {
    Window::RemapReferences(map);
    buttonTemplate = map.Map(buttonTemplate.Get());
    buttonsParent = map.Map(buttonsParent.Get());
}

void WinWindow::Initialize() {
    _progressService = Game::ServiceLocator::TryGet<Game::ProgressService>();
    if (!charactersConfig) charactersConfig = Game::ServiceLocator::TryGet<CharacterSelectWindowConfig>();
    // The window goes on without a roster. The progress service has been looked up by now, so
    // NewGame still works when called directly.
    if (!charactersConfig) {
        ZEMTDebug::LogWarning("[WinWindow] no CharacterSelectWindowConfig registered: no next-game buttons");
        return;
    }
    NextGameButton* templateButton = buttonTemplate.Get();
    if (!templateButton) return;
    engine::Handle<WinWindow> self = this;
    for (const CharacterSetup& character : charactersConfig->CharactersAvailable) {
        NextGameButton* button = engine::Instantiate(*templateButton, buttonsParent.Get());
        // A failed clone enters neither list, which keeps buttons[i] and pickSubscriptions[i]
        // about the same button.
        if (!button) continue;
        // The template may be an inactive object, so the clone is switched on explicitly.
        button->gameObject()->SetActive(true);
        button->Initialize(character);
        pickSubscriptions.push_back(button->Picked.Subscribe([self](const CharacterSetup& picked) {
            if (WinWindow* w = self.Get()) w->NewGame(picked.BodyType);
        }));
        buttons.emplace_back(button);
    }
}

void WinWindow::NewGame(Game::BodyType withBody) {
    WorldCommands::Report(std::string("New_Body_Selected:Body_") + Game::ToString(withBody));
    // The service found in Initialize is used first. StoreBodyType looks it up again, which covers
    // a call before Initialize and a service registered later.
    if (_progressService) _progressService->CurrentBodyType = withBody;
    else StoreBodyType(withBody, ClassName);
    WorldCommands::Send(Commands::NextGameSelectedCommand{});
}

void WinWindow::OnDestroy() {
    Window::OnDestroy();
    // The two lists were filled in step, so index i pairs each button with its own subscription;
    // the double bound keeps the loop inside the shorter one.
    for (std::size_t i = 0; i < buttons.size() && i < pickSubscriptions.size(); ++i)
        if (NextGameButton* b = buttons[i].GetEvenIfDestroyed()) b->Picked.Unsubscribe(pickSubscriptions[i]);
    pickSubscriptions.clear();
}

// ---- LoseWindow / ExitConfirmWindow / ChangeCharacterWindow ----------------

void LoseWindow::RemapReferences(const engine::CloneMap& map) {
    Window::RemapReferences(map);
    mainMenuButton = map.Map(mainMenuButton.Get());
    restartButton = map.Map(restartButton.Get());
}

void LoseWindow::Initialize() {
    engine::Handle<LoseWindow> self = this;
    bindings.Bind(mainMenuButton.Get(), [self] {
        if (LoseWindow* w = self.Get()) w->OpenMainMenu();
    });
    bindings.Bind(restartButton.Get(), [self] {
        if (LoseWindow* w = self.Get()) w->Restart();
    });
}

// In a mini-game entered from the menu, the way back is the trip's, not the level's.
void LoseWindow::OpenMainMenu() {
    if (MiniGameLauncher* trip = MiniGameLauncher::Current(); trip && trip->InTrip()) trip->Leave();
    else WorldCommands::ForceState(GameStateIdentifierMap::ReturnToMainMenuState);
}

void LoseWindow::Restart() {
    // During a trip only the trip is restarted and no state is forced; ResetState is for a level
    // outside one.
    if (MiniGameLauncher* trip = MiniGameLauncher::Current(); trip && trip->InTrip()) trip->Restart();
    else WorldCommands::ForceState(GameStateIdentifierMap::ResetState);
}

void LoseWindow::OnDestroy() {
    Window::OnDestroy();
    bindings.UnbindAll();
}

void ExitConfirmWindow::RemapReferences(const engine::CloneMap& map) {
    Window::RemapReferences(map);
    confirmExitButton = map.Map(confirmExitButton.Get());
}

void ExitConfirmWindow::Initialize() {
    engine::Handle<ExitConfirmWindow> self = this;
    bindings.Bind(confirmExitButton.Get(), [self] {
        if (ExitConfirmWindow* w = self.Get()) w->OpenMainMenu();
    });
}

void ExitConfirmWindow::OpenMainMenu() {
    // The same choice as in LoseWindow::OpenMainMenu. Change the two together, or one way out of a
    // mini-game would no longer end the trip.
    if (MiniGameLauncher* trip = MiniGameLauncher::Current(); trip && trip->InTrip()) trip->Leave();
    else WorldCommands::ForceState(GameStateIdentifierMap::ReturnToMainMenuState);
}

void ExitConfirmWindow::OnDestroy() {
    Window::OnDestroy();
    bindings.UnbindAll();
}

void ChangeCharacterWindow::RemapReferences(const engine::CloneMap& map) {
    Window::RemapReferences(map);
    changeButton = map.Map(changeButton.Get());
    characterImage = map.Map(characterImage.Get());
}

void ChangeCharacterWindow::Initialize() {
    engine::Handle<ChangeCharacterWindow> self = this;
    bindings.Bind(changeButton.Get(), [self] {
        if (ChangeCharacterWindow* w = self.Get()) w->RestartWithNewBody();
    });
}

// Call this before the button can be pressed: until then the type is Unknown, and that is what a
// press would store. The type is kept even when there is no image to show.
void ChangeCharacterWindow::SetCharacterType(Game::BodyType bodyType, std::shared_ptr<engine::Sprite> popupSprite) {
    _bodyType = bodyType;
    if (engine::Image* image = characterImage.Get()) image->SetSprite(std::move(popupSprite));
}

void ChangeCharacterWindow::RestartWithNewBody() {
    // Storing comes first because the reset that follows builds the level from the stored type.
    StoreBodyType(_bodyType, ClassName);
    WorldCommands::ForceState(GameStateIdentifierMap::ResetState);
}

void ChangeCharacterWindow::OnDestroy() {
    Window::OnDestroy();
    bindings.UnbindAll();
}

// ---- CharacterSelectElement / CharacterSelectWindow ------------------------

void CharacterSelectElement::RemapReferences(const engine::CloneMap& map) {
    selectButton = map.Map(selectButton.Get());
    icon = map.Map(icon.Get());
    selectedBorder = map.Map(selectedBorder.Get());
}

void CharacterSelectElement::Construct(const Game::CharacterSetup& character) {
    _character = character;
    engine::Handle<CharacterSelectElement> self = this;
    bindings.Bind(selectButton.Get(), [self] {
        // The element passes itself along, so one handler in the window can tell which of the
        // clones was clicked.
        if (CharacterSelectElement* e = self.Get()) e->OnClicked.Invoke(e);
    });
    SetIcon();
}

void CharacterSelectElement::Draw() { SetIcon(); }

void CharacterSelectElement::SetIcon() {
    const auto* config = Game::ServiceLocator::TryGet<Game::ConfigService>();
    // A missing config service and a character without a face sprite both give null here and share
    // the branch below.
    const std::string* sprite = config ? config->GetCharacterFaceSprite(_character.BodyType) : nullptr;
    engine::Image* image = icon.Get();
    if (!sprite) {
        ZEMTDebug::LogError("No character icon sprite found");
        // The image is emptied, so that it does not go on showing the template's or an earlier
        // character's icon.
        if (image) image->SetSprite(std::shared_ptr<engine::Sprite>());
        return;
    }
    if (image) image->SetSprite(*sprite);
}

void CharacterSelectElement::Select() {
    if (engine::GameObject* border = selectedBorder.Get()) border->SetActive(true);
}

void CharacterSelectElement::Deselect() {
    if (engine::GameObject* border = selectedBorder.Get()) border->SetActive(false);
}

void CharacterSelectWindow::RemapReferences(const engine::CloneMap& map) {
    Window::RemapReferences(map);
    elementsParent = map.Map(elementsParent.Get());
    characterElementTemplate = map.Map(characterElementTemplate.Get());
    changeButton = map.Map(changeButton.Get());
    charactersPreviewTemplate = map.Map(charactersPreviewTemplate.Get());
    touchRotator = map.Map(touchRotator.Get());
}

void CharacterSelectWindow::Initialize() {
    _characterService = Game::ServiceLocator::TryGet<Game::CharacterService>();
    // The figure has to exist before CreateElements runs, because that selects the first element
    // and shows its body on the figure.
    if (CharacterPreview* figureTemplate = charactersPreviewTemplate.Get()) {
        CharacterPreview* figure = engine::Instantiate(*figureTemplate, nullptr);
        figure->gameObject()->SetActive(true);
        _characterPreview = figure;
        figure->SetLayer();
    }
    CreateElements();
    // Without a figure template the rotator is handed null.
    if (PreviewTouchRotator* rotator = touchRotator.Get()) rotator->SetCharacterPreview(_characterPreview.Get());
}

void CharacterSelectWindow::CreateElements() {
    if (!_characterService) {
        ZEMTDebug::LogWarning("[CharacterSelectWindow] no CharacterService registered: no characters");
        return;
    }
    CharacterSelectElement* templateElement = characterElementTemplate.Get();
    if (!templateElement) return;
    engine::Handle<CharacterSelectWindow> self = this;
    for (const Game::CharacterSetup& character : _characterService->GetAvailableCharactersInStore()) {
        CharacterSelectElement* element = engine::Instantiate(*templateElement, elementsParent.Get());
        if (!element) continue;
        element->gameObject()->SetActive(true);
        element->Construct(character);
        elementSubscriptions.push_back(element->OnClicked.Subscribe([self](CharacterSelectElement* clicked) {
            if (CharacterSelectWindow* w = self.Get()) w->SelectElement(clicked);
        }));
        _elements.emplace_back(element);
    }
    // The first character is selected at once, so the figure and the change button are ready
    // before any click. An empty store selects nothing.
    if (!_elements.empty()) SelectElement(_elements.front().Get());
}

void CharacterSelectWindow::SelectElement(CharacterSelectElement* element) {
    if (!element) return;
    // Clicking the selected element again takes its border off here and puts it back below, so it
    // ends up selected.
    if (CharacterSelectElement* previous = _currentSelected.Get()) previous->Deselect();
    _currentSelected = element;
    element->Select();
    if (CharacterPreview* figure = _characterPreview.Get()) figure->ShowPreview(element->Character().BodyType);
    engine::Button* button = changeButton.Get();
    // The border and the figure are already up to date here; only the change button's setup is
    // skipped.
    if (!button) return;
    // Each selection adds the listener anew. Without this, three selections would make one press
    // call ChangeCharacter three times. It also removes listeners that others put on this button.
    button->onClick.RemoveAllListeners();
    button->gameObject()->SetActive(true);
    engine::Handle<CharacterSelectWindow> self = this;
    button->onClick.AddListener([self] {
        if (CharacterSelectWindow* w = self.Get()) w->ChangeCharacter();
    });
}

void CharacterSelectWindow::ChangeCharacter() {
    // The selection is read at the press, not when the listener was added, so the latest one
    // counts.
    CharacterSelectElement* selected = _currentSelected.Get();
    if (!selected) return;
    StoreBodyType(selected->Character().BodyType, ClassName);
    WorldCommands::ForceState(GameStateIdentifierMap::ResetState);
}

void CharacterSelectWindow::OnDestroy() {
    Window::OnDestroy();
    // SelectElement adds its listener to the button directly and not through a ButtonBindings, so
    // it is removed here by hand.
    if (engine::Button* b = changeButton.GetEvenIfDestroyed()) b->onClick.RemoveAllListeners();
    for (std::size_t i = 0; i < _elements.size() && i < elementSubscriptions.size(); ++i)
        if (CharacterSelectElement* e = _elements[i].GetEvenIfDestroyed())
            e->OnClicked.Unsubscribe(elementSubscriptions[i]);
    elementSubscriptions.clear();
    // The figure was made without a parent, so it does not go along with the window's own objects
    // and is destroyed explicitly.
    if (CharacterPreview* figure = _characterPreview.GetEvenIfDestroyed())
        engine::Object::Destroy(figure->gameObject());
}

}  // namespace DunroFramework
