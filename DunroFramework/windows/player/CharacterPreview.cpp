/*
 * Drives the menu's 3D figure. CharacterPreview passes a body type to its sockets, each of which
 * swaps the one mesh it shows, and then resets the figure's turn; drags reach Rotate through
 * PreviewTouchRotator. Links between objects are handles tested before use, so an unset one skips
 * its step. RemapReferences points those handles at the cloned objects when a figure is copied.
 */
#include "DunroFramework/windows/player/CharacterPreview.h"

#include <glm/gtc/quaternion.hpp>

#include "core/base/ZEMTDebug.h"
#include "engine/scene/Layers.h"

namespace DunroFramework {

using ZEMTFramework::Core::ZEMTDebug;

namespace {

template <class T>
void RemapAll(std::vector<std::pair<Game::BodyType, engine::Handle<T>>>& list, const engine::CloneMap& map) {
    // The reference binding matters: the mapped handle is written back into the list, while the
    // body type key stays as it was.
    for (auto& [type, handle] : list) handle = map.Map(handle.Get());
}

void SetLayerRecursively(engine::GameObject* object, int layer) {
    object->SetLayer(layer);
    for (engine::Transform* child : object->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

}  // namespace

void PreviewBodyPartPlace::SetBodyPartEnabled(Game::BodyType type) {
    // Hiding comes before the search, so a type without a mesh leaves the socket empty and Shown()
    // null instead of keeping the old body part.
    if (engine::GameObject* last = shown.Get()) last->SetActive(false);
    shown = nullptr;
    // The first entry with both the right type and a live mesh wins; an entry whose handle is
    // empty is passed over, and a later duplicate can still match.
    for (auto& [meshType, mesh] : meshes)
        if (meshType == type && mesh) {
            mesh->SetActive(true);
            shown = mesh;
            return;
        }
    ZEMTDebug::Log(std::string("No bodypart with type ") + Game::ToString(type) + " found on model!");
}

void PreviewBodyPartPlace::RemapReferences(const engine::CloneMap& map) {
    RemapAll(meshes, map);
    shown = map.Map(shown.Get());
}

void CharacterPreview::SetLayer() {
    const int index = engine::Layers::NameToLayer(layer);
    if (index == -1) {
        ZEMTDebug::LogError("No layer with name: " + layer + ". Check CharacterPreview field layer name in prefab");
        return;
    }
    if (engine::Transform* parent = parentPreview.Get()) SetLayerRecursively(parent->gameObject(), index);
}

void CharacterPreview::ShowPreview(Game::BodyType bodyType) {
    for (auto& place : bodyPartPlaces)
        if (PreviewBodyPartPlace* p = place.Get()) p->SetBodyPartEnabled(bodyType);
    // glm::quat takes w first, so this is the identity: it drops the turn that earlier Rotate
    // calls built up.
    if (engine::Transform* parent = parentPreview.Get()) parent->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

void CharacterPreview::Rotate(float deltaX) {
    engine::Transform* parent = parentPreview.Get();
    if (!parent) return;
    // With rotateSpeed 0.5, a drag of 40 gives -(40 * 0.5) = -20 degrees, converted to the radians
    // angleAxis expects.
    const glm::quat turn = glm::angleAxis(glm::radians(-(deltaX * rotateSpeed)), glm::vec3(0.f, 1.f, 0.f));
    // Multiplying on the left applies the turn in world space; on the right it would turn about
    // the figure's own, possibly tilted, axis.
    parent->SetRotation(turn * parent->rotation());
}

void CharacterPreview::RemapReferences(const engine::CloneMap& map) {
    parentPreview = map.Map(parentPreview.Get());
    for (auto& place : bodyPartPlaces) place = map.Map(place.Get());
}

void PreviewTouchRotator::OnDrag(engine::PointerEventData& e) {
    if (CharacterPreview* preview = _characterPreview.Get()) preview->Rotate(e.delta.x);
}

void ColoredCharacterPreview::TurnHead() {
    for (auto& [type, head] : heads)
        if (type == bodyType && head) {
            head->SetActive(true);
            return;
        }
}

void ColoredCharacterPreview::RemapReferences(const engine::CloneMap& map) { RemapAll(heads, map); }

}  // namespace DunroFramework
