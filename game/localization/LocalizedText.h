#pragma once
// Shows a term in the current language on a text label of its object, and
// again whenever the language changes while the object is enabled.
#include <string>

#include "engine/base/Event.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Game {

class LocalizedText : public engine::Behaviour {
public:
    std::string term;
    // The label; the object's own Text when not set.
    engine::Handle<engine::TextLabel> target;

    void SetTerm(std::string value);
    void Refresh();
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;
    ~LocalizedText() override;

private:
    engine::NotCloned<engine::Event<>::Id> subscription = 0;
};

// Content: {"type": "LocalizedText", "term": "UI_PLAY"} beside a Text; a
// label whose term its owner sets at run time leaves "term" out.
void RegisterLocalizedTextContent();

}  // namespace Game
