#pragma once
// Small helpers of the course: a distance-culling switch, an eye that turns
// toward a target within angle limits, and value helpers for vectors,
// transforms and enumerations.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"
#include "game/services/ObjectsCullingService.h"
#include "gameplay/player/body/BodyTypes.h"

namespace Parkour {
class Body;
class HeadApplier;
class IBodyPartsFactory;
}  // namespace Parkour

namespace LegacyMirlo {

// The distance-culling switch is the objects-culling service's own
// component; course content names it "ObjectCulling".
using ObjectCulling = Game::ObjectCulling;

class LookingEye : public engine::Behaviour {
public:
    glm::vec3 rotateLimit{0.f};  // degrees each way, per axis
    float rotateSpeed = 5.f;
    engine::Handle<engine::Transform> eyeTransform;

    void SetTarget(engine::Transform* target) { _lookTarget = target; }
    // Above 180 loses 360; any other angle is returned unchanged.
    static float NormalizeAngle(float degrees);
    void ClampRotationLimits();
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Handle<engine::Transform> _lookTarget;
};

struct VectorExtensions {
    static glm::vec3 SetX(glm::vec3 v, float x) { return {x, v.y, v.z}; }
    static glm::vec3 SetY(glm::vec3 v, float y) { return {v.x, y, v.z}; }
    static glm::vec3 SetZ(glm::vec3 v, float z) { return {v.x, v.y, z}; }
    static glm::vec3 AddX(glm::vec3 v, float d) { return {v.x + d, v.y, v.z}; }
    static glm::vec3 AddY(glm::vec3 v, float d) { return {v.x, v.y + d, v.z}; }
    static glm::vec2 SetX(glm::vec2 v, float x) { return {x, v.y}; }
    static glm::vec2 SetY(glm::vec2 v, float y) { return {v.x, y}; }
    static glm::vec2 AddX(glm::vec2 v, float d) { return {v.x + d, v.y}; }
    static glm::vec2 AddY(glm::vec2 v, float d) { return {v.x, v.y + d}; }
};

struct TransformExtensions {
    static void SetScaleX(engine::Transform& t, float value);
    static void SetScaleY(engine::Transform& t, float value);
};

// The defined values of an enumeration, for the random pick.
template <typename T>
struct EnumValues;
template <>
struct EnumValues<Parkour::PartType> {
    static std::vector<Parkour::PartType> All();
};
template <>
struct EnumValues<Game::BodyType> {
    static std::vector<Game::BodyType> All();
};

struct EnumExtensions {
    // One of the defined values, uniformly, from the shared random source.
    template <typename T>
    static T GetRandom();
};

// Dresses a bot's body: a random character, a random head, and each of the
// five parts with a chance of 31 in 101, of a random character each.
class BotBodyRandomizer : public engine::Behaviour {
public:
    engine::Handle<Parkour::Body> botBody;
    engine::Handle<Parkour::HeadApplier> headApplier;
    Parkour::IBodyPartsFactory* gameFactory = nullptr;
    // The characters of the current mode: the main list, and the optional one
    // drawn from half of the time when it is not empty.
    std::vector<Game::BodyType> mainTypes;
    std::vector<Game::BodyType> optionalTypes;

    Game::BodyType RandomBodyType() const;
    void TurnOnRandomHead();
    void RandomizeBody();
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace LegacyMirlo
