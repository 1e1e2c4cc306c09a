#pragma once
// The game's light popups and the information popup.
#include <memory>
#include <vector>

#include "DunroFramework/cases/InfoPopupCommand.h"
#include "MorvaneFramework/ui/UIScreen.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvent.h"

namespace SelmFramework::Engine::Identifiers {
class VisualTypeIdentifier;
}

namespace DunroFramework {

// Shows and hides its own object; whatever the content binds opens it.
// Nothing reads the flags: they describe the authored popup.
class UIPopup : public engine::Behaviour, public MorvaneFramework::ScreenFlags {
public:
    engine::NotCloned<ZEMTFramework::Core::Event<>> OnOpened;
    engine::NotCloned<ZEMTFramework::Core::Event<>> OnClosed;

    UIPopup() = default;
    // A copy starts with no listeners of its own.
    UIPopup(const UIPopup&) = default;

    virtual void Open();
    virtual void Close();
};

// One look of the information popup, chosen by the message's type id.
struct VisualTypeContainer {
    std::shared_ptr<SelmFramework::Engine::Identifiers::VisualTypeIdentifier> Type;
    engine::Color BackgroundColor = engine::Color::white();
    std::shared_ptr<engine::Sprite> Icon;  // none hides the icon
    std::shared_ptr<engine::Sprite> ButtonSprite;
};

// A message box raised through its show channel. A message raised while it
// is shown replaces the text, the confirm action and the look.
class InfoPopup : public MorvaneFramework::UIScreen {
public:
    engine::Handle<engine::TextLabel> description;
    engine::Handle<engine::Button> confirmButton;
    ShowInfoPopupEventChannel* showEventChannel = nullptr;
    engine::Handle<engine::Image> background, icon, buttonImage;
    std::vector<VisualTypeContainer> visualTypeContainers;
    bool changeWindowColor = false;
    bool changeButtonSprite = false;
    bool changeIconSprite = false;
    std::function<void()> onConfirm;

    InfoPopup() = default;
    InfoPopup(const InfoPopup&) = default;

    // Binds the confirm button and the show channel. Both the popup's own
    // creation and the screen manager's set-up call it; the second call
    // binds nothing more, so a click confirms once.
    void Init();
    void ShowInfoPopupReact(const InfoPopupCommand& command);
    void ApplyVisualType(int type);
    void OnConfirmButtonClicked();
    bool IsBound() const { return bound; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::NotCloned<bool> bound = false;
    engine::NotCloned<engine::UIEvent<>::Id> confirmListener = 0;
    engine::NotCloned<ZEMTFramework::Core::EventSubscription> showSubscription;
};

}  // namespace DunroFramework
