#pragma once
// The 3D character figure of the menus, what turns it when dragged, and the
// figure's part sockets.
#include <string>
#include <utility>
#include <vector>

#include "DunroFramework/windows/player/CharacterSetup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace DunroFramework {

// A part socket of a preview figure: one mesh object per body type, one shown.
class PreviewBodyPartPlace : public engine::Behaviour {
public:
    std::vector<std::pair<Game::BodyType, engine::Handle<engine::GameObject>>> meshes;

    // Hides the mesh shown last and shows the one of `type`; without one it
    // logs "No bodypart with type {0} found on model!".
    void SetBodyPartEnabled(Game::BodyType type);
    engine::GameObject* Shown() const { return shown.Get(); }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Handle<engine::GameObject> shown;
};

class CharacterPreview : public engine::Behaviour {
public:
    float rotateSpeed = 1.f;  // degrees per pixel of horizontal drag
    engine::Handle<engine::Transform> parentPreview;
    std::vector<engine::Handle<PreviewBodyPartPlace>> bodyPartPlaces;
    std::string layer;

    void Initialize() { SetLayer(); }
    // Puts the figure (inactive objects too) on the layer named `layer`; an
    // unknown name logs an error and changes nothing.
    void SetLayer();
    // Every socket shows `bodyType`; the figure faces its authored direction.
    void ShowPreview(Game::BodyType bodyType);
    // Turns the figure about the world up axis by -(deltaX * rotateSpeed).
    void Rotate(float deltaX);

    void RemapReferences(const engine::CloneMap& map) override;
};

class PreviewTouchRotator : public engine::Behaviour, public engine::IDragHandler {
public:
    engine::Handle<CharacterPreview> _characterPreview;

    void SetCharacterPreview(CharacterPreview* preview) { _characterPreview = preview; }
    void OnDrag(engine::PointerEventData& e) override;
};

// A figure variant that shows the head of its body type.
class ColoredCharacterPreview : public engine::Behaviour {
public:
    Game::BodyType bodyType = Game::BodyType::Unknown;
    std::vector<std::pair<Game::BodyType, engine::Handle<engine::GameObject>>> heads;

    void BuildCharacter() { TurnHead(); }
    // Activates the head of `bodyType`; the others stay as they are.
    void TurnHead();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override { TurnHead(); }
};

}  // namespace DunroFramework
