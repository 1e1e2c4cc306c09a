/*
 * Turns an eye toward its target and dresses bots at random. LookingEye blends the eye's world
 * rotation toward the target each frame, then clamps the result in local angles. BotBodyRandomizer
 * builds the body in Start before it puts on a head and parts, and draws a character anew for
 * each, so they can differ.
 */
#include "gameplay/props/LegacyHelpers.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/base/Random.h"
#include "engine/base/Euler.h"
#include "engine/base/Time.h"
#include "engine/render-state/Rendering.h"
#include "gameplay/player/body/Body.h"
#include "gameplay/player/movement/PlayerAnimator.h"
#include "gameplay/props/LegacyHelpers-inl.h"

namespace LegacyMirlo {

using ZEMTFramework::Core::Random;

float LookingEye::NormalizeAngle(float degrees) { return degrees > 180.f ? degrees - 360.f : degrees; }

void LookingEye::ClampRotationLimits() {
    engine::Transform* eye = eyeTransform.Get();
    if (!eye) return;
    glm::vec3 angles = engine::QuatToEuler(eye->localRotation());
    for (int i = 0; i < 3; ++i) {
        // Brings the angle to -180..180 before clamping: 350 becomes -10 and passes a limit of 20,
        // where a plain clamp would give 20. A limit of 0 locks its axis, and limits must not be
        // negative.
        float a = std::fmod(angles[i], 360.f);
        if (a < 0.f) a += 360.f;
        a = NormalizeAngle(a);
        angles[i] = std::clamp(a, -rotateLimit[i], rotateLimit[i]);
    }
    eye->SetLocalRotation(engine::EulerToQuat(angles));
}

void LookingEye::Update() {
    engine::Transform* eye = eyeTransform.Get();
    const engine::Transform* target = _lookTarget.Get();
    if (!eye || !target) return;
    const glm::vec3 to = target->position() - transform()->position();
    // A target at the same point has no direction, and normalizing would give NaN.
    if (glm::length(to) < 1e-5f) return;
    // quatLookAt aims -Z along its argument, so the negated direction turns +Z to the target.
    const glm::quat look = glm::quatLookAt(-glm::normalize(to), eye->up());
    const float t = std::min(1.f, rotateSpeed * engine::Time::deltaTime());
    glm::quat now = eye->rotation();
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the shorter way.
    if (glm::dot(now, look) < 0.f) now = -now;
    eye->SetRotation(glm::normalize(glm::mix(now, look, t)));
    ClampRotationLimits();
}

void LookingEye::RemapReferences(const engine::CloneMap& map) { eyeTransform = map.Map(eyeTransform.Get()); }

void TransformExtensions::SetScaleX(engine::Transform& t, float value) {
    glm::vec3 s = t.localScale();
    s.x = value;
    t.SetLocalScale(s);
}

void TransformExtensions::SetScaleY(engine::Transform& t, float value) {
    glm::vec3 s = t.localScale();
    s.y = value;
    t.SetLocalScale(s);
}

std::vector<Parkour::PartType> EnumValues<Parkour::PartType>::All() {
    using P = Parkour::PartType;
    return {P::LeftHand, P::RightHand, P::Body, P::LeftLeg, P::RightLeg};
}

// Kept by hand, so a new body type must be added here to be drawn. Unknown is among the values
// GetRandom can return.
std::vector<Game::BodyType> EnumValues<Game::BodyType>::All() {
    using B = Game::BodyType;
    return {B::Unknown,   B::Noobie, B::CatGirl,  B::DemonGirl, B::FoxGirl,
            B::Herobrine, B::Ninja,  B::Balerina, B::TungTung};
}

Game::BodyType BotBodyRandomizer::RandomBodyType() const {
    const float r = Random::Range(0.f, 1.f);
    const std::vector<Game::BodyType>& list = r >= 0.5f && !optionalTypes.empty() ? optionalTypes : mainTypes;
    // An empty main list gives Unknown, even when the optional list has entries but the draw fell
    // below 0.5.
    if (list.empty()) return Game::BodyType::Unknown;
    return list[std::size_t(Random::Range(0, int(list.size())))];
}

void BotBodyRandomizer::TurnOnRandomHead() {
    if (Parkour::HeadApplier* head = headApplier.Get()) head->TurnOnHead(RandomBodyType());
}

void BotBodyRandomizer::RandomizeBody() {
    Parkour::Body* body = botBody.Get();
    if (!body) return;
    // The cast needs the part types to be numbered from 0 without gaps.
    for (int i = 0; i < Parkour::PartTypeCount; ++i)
        if (Random::Range(0, 101) <= 30) body->AttachBodyPart({Parkour::PartType(i), RandomBodyType()});
}

void BotBodyRandomizer::Start() {
    if (Parkour::Body* body = botBody.Get()) body->Construct(gameFactory, RandomBodyType());
    TurnOnRandomHead();
    RandomizeBody();
}

void BotBodyRandomizer::RemapReferences(const engine::CloneMap& map) {
    botBody = map.Map(botBody.Get());
    headApplier = map.Map(headApplier.Get());
}

}  // namespace LegacyMirlo
