/*
 * Runs the main menu in two steps, first a character and then a mode, and also holds the window
 * that confirms quitting. The character picker clones an element per character and sends arrow
 * clicks and portrait clicks through one selection method, which updates the preview, the current
 * character and the outlines. Confirming reveals the mode panel, where a click chooses between
 * offering play and offering a vote. Starting the main mode sends a game state command instead of
 * loading anything here. Initialize has to come before a preview is handed over, since it creates
 * the picker.
 */
#include "DunroFramework/windows/menu/MainMenuWindow.h"

#include <algorithm>

#include "DunroFramework/windows/player/CharacterPreview.h"
#include "commands/bus/EntityManagerCommand.h"
#include "commands/records/AnalyticsCommands.h"
#include "commands/records/GameFlowCommands.h"
#include "commands/records/GameStateIdentifierMap.h"
#include "core/base/ZEMTDebug.h"
#include "engine/app/Application.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizedText.h"
#include "game/services/ServiceLocator.h"

namespace DunroFramework {

using ZEMTFramework::Core::EntityManager;
using ZEMTFramework::Core::ZEMTDebug;

namespace {

// Worlds may be missing (a menu shown outside the game, tools): the command
// then goes nowhere.
template <class T>
void Send(const T& command) {
    if (EntityManager::IsAlive()) EntityManager::Command(command, 0);
}

void Report(const std::string& eventName) { Send(Commands::AnalyticsEventCommand{.EventName = eventName}); }

void SetActive(engine::Button* button, bool active) {
    if (button) button->gameObject()->SetActive(active);
}

}  // namespace

// These texts also end up in the vote events, so a changed spelling changes the event name:
// Parkour is reported as "Vote_Parkour". A value outside the named ones becomes its plain number.
std::string ToString(ModeId mode) {
    switch (mode) {
        case ModeId::Unknown: return "Unknown";
        case ModeId::MainMode: return "MainMode";
        case ModeId::Parkour: return "Parkour";
        case ModeId::BigLocation: return "BigLocation";
    }
    return std::to_string(static_cast<int>(mode));
}

// ---- ModeElement ----------------------------------------------------------

void ModeElement::Awake() {
    if (engine::Button* b = button.Get()) {
        engine::Handle<ModeElement> self = this;
        // The mode is read from the element at the moment of the click, so a ModeId changed after
        // Awake is still reported correctly.
        listener = b->onClick.AddListener([self] {
            if (ModeElement* e = self.Get()) e->OnClicked.Invoke(e->ModeId);
        });
    }
    if (engine::GameObject* block = comingSoonBlock.Get()) block->SetActive(IsFake);
}

void ModeElement::OnDestroy() {
    // A listener id of 0 means that nothing was added. The button may already be destroyed when
    // the element goes, so the ordinary lookup is not used.
    if (engine::Button* b = button.GetEvenIfDestroyed(); b && listener) b->onClick.RemoveListener(listener);
    listener = 0;
}

void ModeElement::SetButtonActive(bool active) {
    if (engine::GameObject* outline = activationOutline.Get()) outline->SetActive(active);
}

void ModeElement::RemapReferences(const engine::CloneMap& map) {
    button = map.Map(button.Get());
    activationOutline = map.Map(activationOutline.Get());
    comingSoonBlock = map.Map(comingSoonBlock.Get());
}

// ---- CharacterElement -----------------------------------------------------

void CharacterElement::Initialize(const CharacterSetup* character) {
    // Only the pointer is kept, so the setup must outlive the element; it is also what a click
    // reports.
    _character = character;
    if (engine::Image* image = previewImage.Get(); image && character) image->SetSprite(character->Preview);
    engine::Button* b = pickButton.Get();
    // A second call may give the element another character, but it must not add a second listener,
    // or one click would be reported twice.
    if (!b || listener) return;
    engine::Handle<CharacterElement> self = this;
    listener = b->onClick.AddListener([self] {
        if (CharacterElement* e = self.Get()) e->OnClicked.Invoke(e->_character);
    });
}

void CharacterElement::SetActivatedOutline(bool enabled) {
    if (engine::Image* outline = activatedOutlineImage.Get()) outline->gameObject()->SetActive(enabled);
}

void CharacterElement::OnDestroy() {
    if (engine::Button* b = pickButton.GetEvenIfDestroyed(); b && listener) b->onClick.RemoveListener(listener);
    listener = 0;
}

void CharacterElement::RemapReferences(const engine::CloneMap& map) {
    previewImage = map.Map(previewImage.Get());
    pickButton = map.Map(pickButton.Get());
    activatedOutlineImage = map.Map(activatedOutlineImage.Get());
}

// ---- CharacterPicker ------------------------------------------------------

CharacterPicker::CharacterPicker(engine::Button* next, engine::Button* previous, engine::Button* confirm,
                                 PreviewTouchRotator* rotator, CharacterElement* templateElement,
                                 engine::RectTransform* parent)
    : nextButton(next),
      previousButton(previous),
      confirmButton(confirm),
      previewTouchRotator(rotator),
      elementTemplate(templateElement),
      elementsParent(parent) {}

// The arrow listeners capture the picker itself and not a handle, so they have to be gone before
// its memory is; a later click would otherwise reach a dead object.
CharacterPicker::~CharacterPicker() {
    Dispose();
    if (engine::Button* b = nextButton.GetEvenIfDestroyed(); b && nextListener) b->onClick.RemoveListener(nextListener);
    if (engine::Button* b = previousButton.GetEvenIfDestroyed(); b && previousListener)
        b->onClick.RemoveListener(previousListener);
}

// Keeps the address of the list, which must therefore outlive the picker and keep its elements in
// place. Call it once per picker: a second call would add clones and overwrite the arrow listener
// ids that the destructor needs.
void CharacterPicker::Initialize(const std::vector<CharacterSetup>& list) {
    charactersAvailable = &list;
    currentCharacterIndex = 0;
    // The picker lives inside its window; the window removes these listeners
    // before it goes (the destructor).
    if (engine::Button* b = nextButton.Get())
        nextListener = b->onClick.AddListener([this] { PickCharacter(currentCharacterIndex + 1); });
    if (engine::Button* b = previousButton.Get())
        previousListener = b->onClick.AddListener([this] { PickCharacter(currentCharacterIndex - 1); });
    CharacterElement* templateElement = elementTemplate.Get();
    if (!templateElement) return;
    engine::Transform* parent = elementsParent ? elementsParent->transform() : nullptr;
    // The loop variable must stay a reference. Each element stores this address, and
    // OnPreviewClick finds the index by comparing it with the addresses in the list; the address
    // of a copy would match none of them.
    for (const CharacterSetup& character : list) {
        CharacterElement* element = engine::Instantiate(*templateElement, parent);
        if (!element) continue;
        element->gameObject()->SetActive(true);
        element->Initialize(&character);
        // Subscriptions and elements are added in step, so position i in one belongs to position i
        // in the other. Dispose relies on that pairing.
        elementSubscriptions.push_back(
            element->OnClicked.Subscribe([this](const CharacterSetup* clicked) { OnPreviewClick(clicked); }));
        elements.emplace_back(element);
    }
}

// The preview is stored before the first character is picked, because PickCharacter shows the body
// through it. The rotator gets the same preview, so dragging turns the figure that is shown.
void CharacterPicker::SetCharacterPreview(CharacterPreview* preview) {
    characterPreview = preview;
    if (PreviewTouchRotator* rotator = previewTouchRotator.Get()) rotator->SetCharacterPreview(preview);
    PickCharacter(0);
}

void CharacterPicker::PickCharacter(int index) {
    const int n = charactersAvailable ? static_cast<int>(charactersAvailable->size()) : 0;
    if (n == 0) {
        ZEMTDebug::LogError("CharacterSetup count is zero");
        return;
    }
    // Stepping past either end wraps around. With 3 characters, going on from index 2 asks for 3
    // and gets 0, and going back from 0 asks for -1 and gets 2.
    if (index > n - 1) index = 0;
    else if (index < 0) index = n - 1;
    const CharacterSetup& entry = (*charactersAvailable)[static_cast<std::size_t>(index)];
    // The preview is optional: without one, the index, the current character and the outlines
    // still change.
    if (CharacterPreview* preview = characterPreview.Get()) preview->ShowPreview(entry.BodyType);
    currentCharacterIndex = index;
    CurrentCharacter = entry.BodyType;
    DrawButtons();
    DrawElementsOutline();
}

void CharacterPicker::OnPreviewClick(const CharacterSetup* clicked) {
    int index = -1;
    if (charactersAvailable)
        for (std::size_t i = 0; i < charactersAvailable->size(); ++i)
            if (&(*charactersAvailable)[i] == clicked) {
                index = static_cast<int>(i);
                break;
            }
    PickCharacter(index);
}

void CharacterPicker::DrawButtons() { SetActive(confirmButton.Get(), true); }

// Elements were created in list order, so an element's position is compared directly with the
// selected index. With index 1 selected, the second element is outlined and the others are
// cleared.
void CharacterPicker::DrawElementsOutline() {
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (CharacterElement* e = elements[i].Get())
            e->SetActivatedOutline(static_cast<int>(i) == currentCharacterIndex);
}

// Safe to repeat: the subscriptions are cleared, so a second call has nothing to walk through. The
// window calls it before dropping the picker, and the destructor calls it again.
void CharacterPicker::Dispose() {
    for (std::size_t i = 0; i < elements.size() && i < elementSubscriptions.size(); ++i)
        if (CharacterElement* e = elements[i].GetEvenIfDestroyed()) e->OnClicked.Unsubscribe(elementSubscriptions[i]);
    elementSubscriptions.clear();
}

// ---- MainMenuWindow -------------------------------------------------------

void MainMenuWindow::RemapReferences(const engine::CloneMap& map) {
    Window::RemapReferences(map);
    confirmCharacterButton = map.Map(confirmCharacterButton.Get());
    elementTemplate = map.Map(elementTemplate.Get());
    elementParent = map.Map(elementParent.Get());
    previewTouchRotator = map.Map(previewTouchRotator.Get());
    nextButton = map.Map(nextButton.Get());
    previousButton = map.Map(previousButton.Get());
    returnButton = map.Map(returnButton.Get());
    modePickParent = map.Map(modePickParent.Get());
    voteForModeButton = map.Map(voteForModeButton.Get());
    playButton = map.Map(playButton.Get());
}

// The order matters: the picker comes first, then the mode elements are collected, then they are
// subscribed to, and the mode panel is hidden at the end.
void MainMenuWindow::Initialize() {
    Report("main_menu:loaded");

    characterPicker =
        std::make_unique<CharacterPicker>(nextButton.Get(), previousButton.Get(), confirmCharacterButton.Get(),
                                          previewTouchRotator.Get(), elementTemplate.Get(), elementParent.Get());
    // Static because the picker keeps a pointer to the list it is given; a local empty list would
    // be gone once this method returned.
    static const std::vector<CharacterSetup> none;
    const auto* config = Game::ServiceLocator::TryGet<CharacterSelectWindowConfig>();
    if (!config) ZEMTDebug::LogWarning("[MainMenuWindow] no CharacterSelectWindowConfig registered: no characters");
    characterPicker->Initialize(config ? config->CharactersAvailable : none);

    engine::Handle<MainMenuWindow> self = this;
    // Adds a click listener that calls a member function of this window and records it with its
    // button for OnDestroy. The listener holds its own copy of the handle, so it does not depend
    // on this method's locals. Buttons that are not set are skipped.
    auto bind = [this, &self](const engine::Handle<engine::Button>& button, void (MainMenuWindow::*action)()) {
        if (engine::Button* b = button.Get())
            buttonListeners.emplace_back(button, b->onClick.AddListener([self, action] {
                if (MainMenuWindow* w = self.Get()) (w->*action)();
            }));
    };
    bind(confirmCharacterButton, &MainMenuWindow::OpenModePick);

    if (engine::Transform* parent = modePickParent.Get()) {
        std::vector<ModeElement*> found;
        parent->gameObject()->GetComponentsInChildren(found);
        for (ModeElement* e : found) modeElements.emplace_back(e);
    }
    // The first element found becomes the chosen mode, so StartGame and VoteForMode have a mode to
    // work with before any click.
    if (!modeElements.empty()) {
        currentModeElement = modeElements.front();
        currentModeId = modeElements.front()->ModeId;
        modeElements.front()->SetButtonActive(true);
    }
    // One subscription per element, in the same order as modeElements, since OnDestroy pairs the
    // two lists by position.
    for (auto& element : modeElements)
        modeSubscriptions.push_back(element->OnClicked.Subscribe([self](ModeId mode) {
            if (MainMenuWindow* w = self.Get()) w->OnModeButtonClicked(mode);
        }));
    bind(voteForModeButton, &MainMenuWindow::VoteForMode);
    bind(playButton, &MainMenuWindow::StartGame);
    bind(returnButton, &MainMenuWindow::CloseModePick);
    // The mode panel starts hidden and appears when the character is confirmed.
    CloseModePick();
}

// Does nothing before Initialize or after OnDestroy, as there is no picker then. Otherwise it also
// selects the first character.
void MainMenuWindow::SetCharacterPreview(CharacterPreview* preview) {
    if (characterPicker) characterPicker->SetCharacterPreview(preview);
}

Game::BodyType MainMenuWindow::CurrentCharacter() const {
    return characterPicker ? characterPicker->CurrentCharacter : Game::BodyType::Unknown;
}

void MainMenuWindow::OpenModePick() {
    Report("main_menu:CharacterSelected");
    if (engine::Transform* parent = modePickParent.Get()) parent->gameObject()->SetActive(true);
}

void MainMenuWindow::CloseModePick() {
    if (engine::Transform* parent = modePickParent.Get()) parent->gameObject()->SetActive(false);
}

// Goes through the whole list rather than stopping at the match, because the outline of the
// earlier choice must be cleared too. Clicking Parkour while MainMode is chosen turns MainMode's
// outline off and Parkour's on.
void MainMenuWindow::OnModeButtonClicked(ModeId mode) {
    for (auto& handle : modeElements) {
        ModeElement* element = handle.Get();
        if (!element) continue;
        const bool current = element->ModeId == mode;
        element->SetButtonActive(current);
        if (current) {
            currentModeElement = element;
            currentModeId = element->ModeId;
        }
    }
    // Play and vote exclude each other: a real mode shows play, a fake one shows vote. With no
    // current element, both are hidden.
    ModeElement* current = currentModeElement.Get();
    const bool fake = current && current->IsFake;
    SetActive(playButton.Get(), current && !fake);
    SetActive(voteForModeButton.Get(), fake);
}

void MainMenuWindow::StartGame() {
    Report("main_menu:MapSelected");
    // Only MainMode leads on to a level; for another mode the selection is reported and nothing is
    // loaded.
    if (currentModeId == ModeId::MainMode) LoadMainMode();
}

void MainMenuWindow::LoadMainMode() {
    Report("loading:MainMode");
    // Heard by the game phases system (Systems::GamePhasesSystem): it ends the
    // main menu state and enters LoadLevelState, whose LoadLevelSystem builds
    // the level.
    Send(
        Commands::ForceGameStateTransitionGlobalCommand{.GameState = Commands::GameStateIdentifierMap::LoadLevelState});
}

void MainMenuWindow::VoteForMode() {
    // The insertion fails for a mode already in the set, so a repeated vote is dropped. Two clicks
    // on Parkour send one event.
    if (!votes.insert(currentModeId).second) return;
    Report("Vote_" + ToString(currentModeId));
}

bool MainMenuWindow::ModeIsAvailable() const {
    const ModeElement* current = currentModeElement.Get();
    return current && !current->IsFake;
}

// The picker goes first, while its buttons and elements can still be reached for removing
// listeners. The window's own button listeners and mode subscriptions follow.
void MainMenuWindow::OnDestroy() {
    Window::OnDestroy();
    if (characterPicker) characterPicker->Dispose();
    characterPicker.reset();
    for (auto& [button, id] : buttonListeners)
        if (engine::Button* b = button.GetEvenIfDestroyed()) b->onClick.RemoveListener(id);
    buttonListeners.clear();
    for (std::size_t i = 0; i < modeElements.size() && i < modeSubscriptions.size(); ++i)
        if (ModeElement* e = modeElements[i].GetEvenIfDestroyed()) e->OnClicked.Unsubscribe(modeSubscriptions[i]);
    modeSubscriptions.clear();
}

// ---- QuitConfirmWindow ----------------------------------------------------------

void QuitConfirmWindow::RemapReferences(const engine::CloneMap& map) {
    Window::RemapReferences(map);
    confirmQuitButton = map.Map(confirmQuitButton.Get());
}

void QuitConfirmWindow::Initialize() {
    // Each path is looked up from the window's own transform, and the object found there must
    // carry a text label. An entry without one is logged and skipped, so the other labels and the
    // quit button still work.
    for (const auto& [path, term] : labelTerms) {
        engine::Transform* at = transform()->Find(path);
        auto* label = at ? at->gameObject()->GetComponent<engine::TextLabel>() : nullptr;
        if (!label) {
            ZEMTDebug::LogWarning("[QuitConfirm] no label at \"" + path + "\" for the term \"" + term + "\"");
            continue;
        }
        auto* text = at->gameObject()->GetComponent<Game::LocalizedText>();
        // An existing localization component is reused, so a label never gets a second one that
        // would compete over its text.
        if (!text) text = at->gameObject()->AddComponent<Game::LocalizedText>();
        text->SetTerm(term);
    }
    // The check on the listener id keeps a repeated Initialize from adding a second quit listener.
    if (engine::Button* button = confirmQuitButton.Get(); button && !listener) {
        engine::Handle<QuitConfirmWindow> self = this;
        listener = button->onClick.AddListener([self] {
            if (QuitConfirmWindow* w = self.Get()) w->Quit();
        });
    }
}

void QuitConfirmWindow::Quit() {
    ZEMTDebug::Log(std::string("[Menu] the player leaves the game"));
    engine::Application::Quit();
}

void QuitConfirmWindow::OnDestroy() {
    Window::OnDestroy();
    if (engine::Button* b = confirmQuitButton.GetEvenIfDestroyed(); b && listener) b->onClick.RemoveListener(listener);
    listener = 0;
}

}  // namespace DunroFramework
