#pragma once
// The five detachable parts of a character (player or bot). Attaching into a
// full place drops the old part first; the figure's height follows the parts
// it has; collecting five fitting parts is the level's goal.
#include <map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Fwd.h"
#include "engine/base/Event.h"
#include "engine/render-state/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/data/ConfigService.h"
#include "game/data/InventoryService.h"
#include "gameplay/player/body/BodyTypes.h"

namespace Parkour {

class BodyPartPlace;
class IBodyPartsFactory;
class Trails;

class Body : public engine::Behaviour {
public:
    using PlacesMap = std::map<PartType, BodyPartPlace*>;
    static constexpr const char* AllPartsCollectedEvent = "All Parts Collected";

    Body() = default;
    Body(const Body& other);

    // After a part is attached: whether it fits.
    engine::Event<bool> BodyPartAttached;
    // Before a placed part is dropped: whether it fitted.
    engine::Event<bool> BodyPartDropped;
    // (number of places, fitting parts) when the fitting count reaches a new best.
    engine::Event<int, int> CollectProgressChanged;
    // After every attach or drop: the places that hold a part.
    engine::Event<const PlacesMap&> BodyPartsChanged;

    std::map<PartType, engine::Handle<BodyPartPlace>> bodyPartPlaces;
    std::map<HeightLevel, glm::vec3> offsets;
    std::map<HeightLevel, float> trailsOffsets;
    engine::Handle<engine::Transform> headBoneTransform, mainBoneTransform, rootBoneTransform;
    engine::Handle<engine::GameObject> rootModel;
    engine::Handle<engine::Animator> animator;
    engine::Handle<Trails> trails;
    Game::BodyType BodyType = Game::BodyType::Unknown;

    void Construct(IBodyPartsFactory* gameFactory, Game::BodyType playerBodyType);
    void AttachBodyPart(const BodyPart& part);
    void DropBodyPart(PartType type);
    void DropAllParts();

    bool IsPartPlaced(PartType type) const;
    // Every place fits (true for no places).
    bool IsAllCollected() const;
    // Fitting places out of five, however many places there are.
    float CollectedRatio() const;
    std::vector<PartType> GetAllMissedParts() const;
    glm::vec3 GetSittingOffset() const;
    HeightLevel CurrentHeight() const { return _currentHeight; }
    // Switches the animator off after the next frame.
    void DisableAnimatorNextFrame();

    void Awake() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    BodyPartPlace* Place(PartType type) const;
    int CountFitting() const;
    void SendCorrectCollectedPart();
    void RecalculateHeight();
    void SetHeight(HeightLevel level);
    void SetAnimatorEnabled(bool on);
    void RestoreIdlePos();
    void RiseBodyPartsChangedEvent();

    HeightLevel _currentHeight = HeightLevel::Head;
    bool allPartsCollectedFirstTime = true;
    int correctCollectedPartsCount = 0;
    glm::vec3 _headBonePosition{0.f}, _mainBonePosition{0.f}, _rootBonePosition{0.f};
    glm::quat _mainBoneRotation{1, 0, 0, 0}, _rootBoneRotation{1, 0, 0, 0};
    int _animatorOffFrame = -1;
};

// The player's cosmetic trail: shows the worn trail's gradient, and moves
// with the body's height.
class Trails : public engine::Behaviour {
public:
    // The renderer's object is moved by SetOffset and shown or hidden by
    // UpdateTrail.
    engine::Handle<engine::Transform> trailRenderer;
    // The empty trail's id: wearing it hides the trail.
    int emptyTrail = Game::InventoryService::NoTrailId;
    // The material that samples "_GradientTex"; the renderer's own when unset.
    engine::Material* material = nullptr;

    void Construct(Game::ConfigService* configService, Game::InventoryService* inventory);
    // The worn trail's gradient on the renderer, or the renderer hidden for
    // the empty trail or a trail without a config.
    void UpdateTrail();
    void ApplyGradient(const Game::TrailConfig& config);
    // Keeps the renderer's local x and z and sets its height.
    void SetOffset(float height);
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::TrailRenderer* Renderer() const;

    Game::ConfigService* _configService = nullptr;
    Game::InventoryService* _inventory = nullptr;
};

}  // namespace Parkour
