/*
 * Keeps the figure in step with its parts: attaching or dropping one changes its place, and the
 * height, the animator and the listeners follow. A place can be filled without its part fitting,
 * and the two are counted apart: filled places decide the height, fitting ones the progress. Awake
 * must run while the bones are in their rest pose, since it saves the pose that RestoreIdlePos
 * brings back. Trails follows the height and shows the gradient of the applied trail.
 */
#include "gameplay/player/body/Body.h"

#include "commands/CommandBus.h"
#include "commands/records/AnalyticsCommands.h"
#include "core/ecs/EntityManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "gameplay/player/body/BodyPartPlace.h"

namespace Parkour {

// Members left out of this list, such as the saved bone pose and the progress count, start at
// their defaults in the copy. A new link or setting has to be added here, and a new handle to
// RemapReferences too, or a clone loses it or keeps pointing at the original's object.
Body::Body(const Body& o)
    : Behaviour(o),
      bodyPartPlaces(o.bodyPartPlaces),
      offsets(o.offsets),
      trailsOffsets(o.trailsOffsets),
      headBoneTransform(o.headBoneTransform),
      mainBoneTransform(o.mainBoneTransform),
      rootBoneTransform(o.rootBoneTransform),
      rootModel(o.rootModel),
      animator(o.animator),
      trails(o.trails),
      BodyType(o.BodyType) {}

void Body::RemapReferences(const engine::CloneMap& map) {
    for (auto& [type, place] : bodyPartPlaces) place = map.Map(place.Get());
    headBoneTransform = map.Map(headBoneTransform.Get());
    mainBoneTransform = map.Map(mainBoneTransform.Get());
    rootBoneTransform = map.Map(rootBoneTransform.Get());
    rootModel = map.Map(rootModel.Get());
    animator = map.Map(animator.Get());
    trails = map.Map(trails.Get());
}

void Body::Awake() {
    if (const engine::Transform* t = headBoneTransform.Get()) _headBonePosition = t->localPosition();
    if (const engine::Transform* t = mainBoneTransform.Get()) {
        _mainBonePosition = t->localPosition();
        _mainBoneRotation = t->localRotation();
    }
    if (const engine::Transform* t = rootBoneTransform.Get()) {
        _rootBonePosition = t->localPosition();
        _rootBoneRotation = t->localRotation();
    }
    // Must follow the saving above: without a leg or hand placed, this restores the saved pose at
    // once.
    RecalculateHeight();
}

void Body::Construct(IBodyPartsFactory* gameFactory, Game::BodyType playerBodyType) {
    BodyType = playerBodyType;
    for (auto& [type, place] : bodyPartPlaces)
        if (BodyPartPlace* p = place.Get()) p->Construct(gameFactory, this, playerBodyType);
}

// Null stands both for a type without an entry and for a place that is gone, so callers need one
// check.
BodyPartPlace* Body::Place(PartType type) const {
    auto it = bodyPartPlaces.find(type);
    return it == bodyPartPlaces.end() ? nullptr : it->second.Get();
}

void Body::AttachBodyPart(const BodyPart& part) {
    BodyPartPlace* place = Place(part.PartType);
    if (!place) return;
    // A taken place is emptied through DropBodyPart, so listeners hear of the old part's loss
    // before the new one arrives.
    if (place->IsPlaced()) DropBodyPart(part.PartType);
    place->Attach(part);
    const bool fits = place->IsFittablePlaced();
    if (fits) SendCorrectCollectedPart();
    // Raised before RecalculateHeight, so its listeners still see the height without the new part;
    // BodyPartsChanged comes after and they see the new height.
    BodyPartAttached.Raise(fits);
    RecalculateHeight();
    RiseBodyPartsChangedEvent();
    // The flag keeps the event to the first complete set; losing a part and completing the set
    // again sends nothing.
    if (allPartsCollectedFirstTime && IsAllCollected()) {
        ZEMTFramework::Core::EntityManager::Command(
            Commands::AnalyticsEventCommand{.EventName = AllPartsCollectedEvent}, 0);
        allPartsCollectedFirstTime = false;
    }
}

void Body::DropBodyPart(PartType type) {
    BodyPartPlace* place = Place(type);
    if (!place || !place->IsPlaced()) return;
    // Raised while the part is still in place, because after Drop the place could no longer tell
    // whether it fitted.
    BodyPartDropped.Raise(place->IsFittablePlaced());
    place->Drop();
    RecalculateHeight();
    RiseBodyPartsChangedEvent();
}

void Body::DropAllParts() {
    // DropBodyPart empties places but keeps the map's entries, so the loop stays valid as long as
    // no listener adds or removes one. Each dropped part raises its own events, and an empty place
    // raises none.
    for (const auto& [type, place] : bodyPartPlaces) DropBodyPart(type);
}

bool Body::IsPartPlaced(PartType type) const {
    const BodyPartPlace* place = Place(type);
    return place && place->IsPlaced();
}

int Body::CountFitting() const {
    int count = 0;
    for (const auto& [type, place] : bodyPartPlaces)
        if (place && place->IsFittablePlaced()) ++count;
    return count;
}

// A place that is gone counts as not collected, while a map without entries gives true.
bool Body::IsAllCollected() const {
    for (const auto& [type, place] : bodyPartPlaces)
        if (!place || !place->IsFittablePlaced()) return false;
    return true;
}

// The divisor is the number of part types, not the size of the map: three fitting parts give 0.6.
float Body::CollectedRatio() const { return float(CountFitting()) / 5.f; }

std::vector<PartType> Body::GetAllMissedParts() const {
    std::vector<PartType> missed;
    // A part that does not fit still fills its place, so it is not listed as missed although
    // IsAllCollected refuses it.
    for (const auto& [type, place] : bodyPartPlaces)
        if (!place || !place->IsPlaced()) missed.push_back(type);
    return missed;
}

// Without a leg there is no offset; with one it is the same value SetHeight gives the model.
glm::vec3 Body::GetSittingOffset() const {
    if (_currentHeight != HeightLevel::FullWithLeg) return glm::vec3(0.f);
    auto it = offsets.find(HeightLevel::FullWithLeg);
    return it == offsets.end() ? glm::vec3(0.f) : it->second;
}

void Body::SendCorrectCollectedPart() {
    const int count = CountFitting();
    // Progress only rises: with a best of 2, falling to 1 and returning to 2 raises nothing, and
    // the next event comes at 3.
    if (count <= correctCollectedPartsCount) return;
    correctCollectedPartsCount = count;
    CollectProgressChanged.Raise(int(bodyPartPlaces.size()), count);
}

// The highest kind of part decides, and one of a pair is enough: a single leg gives full height
// even with no hands or body placed.
void Body::RecalculateHeight() {
    if (IsPartPlaced(PartType::LeftLeg) || IsPartPlaced(PartType::RightLeg)) {
        SetHeight(HeightLevel::FullWithLeg);
        SetAnimatorEnabled(true);
    } else if (IsPartPlaced(PartType::LeftHand) || IsPartPlaced(PartType::RightHand)) {
        SetHeight(HeightLevel::Arm);
        SetAnimatorEnabled(true);
    } else {
        SetHeight(IsPartPlaced(PartType::Body) ? HeightLevel::Body : HeightLevel::Head);
        // Switched off before the pose is restored, so that the animator does not write over it.
        SetAnimatorEnabled(false);
        RestoreIdlePos();
    }
}

void Body::SetHeight(HeightLevel level) {
    _currentHeight = level;
    if (engine::GameObject* model = rootModel.Get()) {
        // A level without an entry moves the model back to its local origin, so no earlier offset
        // stays behind.
        auto it = offsets.find(level);
        model->transform()->SetLocalPosition(it == offsets.end() ? glm::vec3(0.f) : it->second);
    }
    if (Trails* t = trails.Get()) {
        auto it = trailsOffsets.find(level);
        t->SetOffset(it == trailsOffsets.end() ? 0.f : it->second);
    }
}

void Body::SetAnimatorEnabled(bool on) {
    // A direct switch cancels a pending DisableAnimatorNextFrame, which would otherwise turn off
    // an animator that was just enabled.
    _animatorOffFrame = -1;
    if (engine::Animator* a = animator.Get()) a->SetEnabled(on);
}

void Body::RestoreIdlePos() {
    if (engine::Transform* t = headBoneTransform.Get()) {
        t->SetLocalPosition(_headBonePosition);
        // The head goes back to no rotation, while the other two bones get their saved ones.
        t->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    if (engine::Transform* t = mainBoneTransform.Get()) {
        t->SetLocalPosition(_mainBonePosition);
        t->SetLocalRotation(_mainBoneRotation);
    }
    if (engine::Transform* t = rootBoneTransform.Get()) {
        t->SetLocalPosition(_rootBonePosition);
        t->SetLocalRotation(_rootBoneRotation);
    }
}

void Body::RiseBodyPartsChangedEvent() {
    // Holds the filled places only. It is a local that ends with this call, so a listener must
    // copy what it wants to keep.
    PlacesMap placed;
    for (const auto& [type, place] : bodyPartPlaces)
        if (place && place->IsPlaced()) placed.emplace(type, place.Get());
    BodyPartsChanged.Raise(placed);
}

// Asked for in frame 100, this stores 101, and the first Update from frame 101 on does the
// switching. The value -1 means nothing is pending.
void Body::DisableAnimatorNextFrame() { _animatorOffFrame = engine::Time::frameCount() + 1; }

void Body::Update() {
    if (_animatorOffFrame < 0 || engine::Time::frameCount() < _animatorOffFrame) return;
    _animatorOffFrame = -1;
    if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
}

void Trails::SetOffset(float height) {
    engine::Transform* t = trailRenderer.Get();
    if (!t) return;
    glm::vec3 p = t->localPosition();
    p.y = height;
    t->SetLocalPosition(p);
}

void Trails::Construct(Game::ConfigService* configService, Game::InventoryService* inventory) {
    _configService = configService;
    _inventory = inventory;
}

engine::TrailRenderer* Trails::Renderer() const {
    engine::Transform* t = trailRenderer.Get();
    return t ? t->gameObject()->GetComponent<engine::TrailRenderer>() : nullptr;
}

void Trails::UpdateTrail() {
    const Game::TrailConfig* config = nullptr;
    if (_configService && _inventory)
        config = _configService->GetTrailConfig(_inventory->Inventory().AppliedItems.Trail);
    // Missing services, a missing configuration and the empty trail all hide the renderer, and the
    // material then keeps its last texture.
    const bool shown = config && config->Purchase.ID != emptyTrail;
    if (shown) ApplyGradient(*config);
    if (engine::TrailRenderer* renderer = Renderer()) renderer->enabled = shown;
}

void Trails::ApplyGradient(const Game::TrailConfig& config) {
    // An assigned material comes first; the renderer's own is used only without one.
    engine::Material* target = material;
    if (!target)
        if (engine::TrailRenderer* renderer = Renderer()) target = renderer->material();
    if (target) target->SetTexture("_GradientTex", config.GenerateTrailTexture(128));
}

void Trails::RemapReferences(const engine::CloneMap& map) { trailRenderer = map.Map(trailRenderer.Get()); }

}  // namespace Parkour
