#pragma once
// A one-line text entry. A click focuses it; typed text (TypeText) is
// appended while it has focus; losing focus (DeactivateInputField, a press
// elsewhere) ends the edit and raises onEndEdit.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
public:
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    // Shows the text; the placeholder shows while the text is empty.
    Handle<TextLabel> textComponent;
    Handle<Graphic> placeholder;
    // 0: no limit (in characters).
    int characterLimit = 0;
    bool readOnly = false;

    const std::string& text() const { return text_; }
    // Cut to the character limit; raises onValueChanged when it changes.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Typed characters, while focused and not read-only.
    void TypeText(const std::string& typed);

    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect() override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    void Set(std::string value, bool notify);
    void UpdateLabel();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
