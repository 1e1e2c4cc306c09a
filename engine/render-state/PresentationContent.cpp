/*
 * Registers builders that fill drawing components, such as mesh filters, cameras, lights and
 * animators, from the JSON of a template or scene. RegisterPresentationContent hands one builder
 * per type name to the ComponentRegistry, and the JSON is read when a builder runs. Colours and
 * enum names go through the helpers here, which leave their target alone when the field is absent,
 * so the component's own default stands, and throw std::runtime_error naming the field when its
 * value does not fit. A "color" on a mesh, line or trail renderer becomes a material which that
 * renderer owns.
 */
#include "engine/render-state/PresentationContent.h"
#include "engine/scene/ContentFields.h"

#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/app/Resources.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRig.h"
#include "engine/render-state/LineRenderer.h"
#include "engine/render-state/MeshFilter.h"
#include "engine/render-state/RenderSettings.h"
#include "engine/render-state/Rendering.h"
#include "engine/scene/Prefab.h"

namespace engine {
namespace {

using nlohmann::json;
// The plain fields and points are the content fields; presentation adds colours.
using ContentFields::Read;

// Builds one message from both parts, for example: field "color" must be an array of 3 or 4
// numbers. It never returns, so code after a failed check can rely on valid input.
[[noreturn]] void Bad(const char* field, const char* what) {
    throw std::runtime_error(std::string("field \"") + field + "\" must be " + what);
}

// Every element is checked before `out` is written, so a bad array leaves the old colour whole.
// With three numbers alpha becomes 1: [1, 0, 0] gives {1, 0, 0, 1}. Values are not clamped here.
void Read(const json& j, const char* field, Color& out) {
    if (!j.contains(field)) return;
    const json& v = j.at(field);
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) Bad(field, "an array of 3 or 4 numbers");
    for (const json& c : v)
        if (!c.is_number()) Bad(field, "an array of 3 or 4 numbers");
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.f};
}

// Compares the string with each listed name, case included, so "cube" does not match "Cube". A
// value that is not a string skips the loop and ends in the same error as an unknown name; `what`
// should therefore list the same names as the table.
template <class E>
void ReadName(const json& j, const char* field, E& out, std::initializer_list<std::pair<const char*, E>> names,
              const char* what) {
    if (!j.contains(field)) return;
    if (j.at(field).is_string())
        for (const auto& [name, value] : names)
            if (j.at(field).get<std::string>() == name) {
                out = value;
                return;
            }
    Bad(field, what);
}

}  // namespace

void RegisterPresentationContent() {
    const auto add = [](std::string type, ComponentRegistry::Builder builder) {
        ComponentRegistry::RegisterEngineType(std::move(type), std::move(builder));
    };
    add("MeshFilter", ComponentRegistry::MakeBuilder<MeshFilter>([](MeshFilter& f, const json& j) {
            // A primitive wins: when it is present, any vertices and triangles beside it are not
            // read. Either one of those two is enough to enter the mesh branch.
            if (j.contains("primitive")) {
                // This Cube is only a placeholder. The field is known to be present, so ReadName
                // either overwrites it or throws.
                PrimitiveType type = PrimitiveType::Cube;
                ReadName(j, "primitive", type,
                         {{"Sphere", PrimitiveType::Sphere},
                          {"Capsule", PrimitiveType::Capsule},
                          {"Cylinder", PrimitiveType::Cylinder},
                          {"Cube", PrimitiveType::Cube},
                          {"Plane", PrimitiveType::Plane},
                          {"Quad", PrimitiveType::Quad}},
                         "one of Sphere, Capsule, Cylinder, Cube, Plane, Quad");
                f.primitive = type;
            } else if (j.contains("vertices") || j.contains("triangles")) {
                f.mesh = MeshData::FromJson(j, "MeshFilter");
            }
        }));
    add("MeshRenderer", ComponentRegistry::MakeBuilder<Renderer>([](Renderer& r, const json& j) {
            // Without a colour the renderer gets no material slot from here.
            if (!j.contains("color")) return;
            Material content("Content");
            Color color = Color::white();
            Read(j, "color", color);
            content.SetColor(color);
            // The renderer's own copy outlives this one.
            r.SetSharedMaterial(&content);
            // Called for its effect, not its result: it copies `content` into an instance owned by
            // the slot while the local is still alive. Left out, the slot would refer only to a
            // material that ends with this scope.
            r.material();
        }));
    // Lines and trails: widths, a two-colour gradient, and the material's colour.
    auto strip = [](Renderer& r, detail::Strip& s, const json& j) {
        Read(j, "startWidth", s.startWidth);
        Read(j, "endWidth", s.endWidth);
        // SetColors takes both ends at once, so the current pair is fetched first. Content that
        // gives only "startColor" then keeps the end colour as it was.
        Color start = s.startColor(), end = s.endColor();
        Read(j, "startColor", start);
        Read(j, "endColor", end);
        s.SetColors(start, end);
        // Read ahead of the early return below, so that a strip without "color" still obeys
        // "enabled".
        Read(j, "enabled", r.enabled);
        if (!j.contains("color")) return;
        Material content("Content");
        Color color = Color::white();
        Read(j, "color", color);
        content.SetColor(color);
        r.SetSharedMaterial(&content);
        r.material();
    };
    // The same object is passed twice, once as the Renderer and once as the detail::Strip. The
    // helper is captured by value because it is a local of this function, while the builder is
    // handed on to the registry.
    add("LineRenderer", ComponentRegistry::MakeBuilder<LineRenderer>([strip](LineRenderer& l, const json& j) {
            strip(l, l, j);
            Read(j, "useWorldSpace", l.useWorldSpace);
            Read(j, "loop", l.loop);
        }));
    add("TrailRenderer", ComponentRegistry::MakeBuilder<TrailRenderer>([strip](TrailRenderer& t, const json& j) {
            strip(t, t, j);
            Read(j, "time", t.time);
            Read(j, "minVertexDistance", t.minVertexDistance);
            Read(j, "emitting", t.emitting);
        }));
    add("Camera", ComponentRegistry::MakeBuilder<Camera>([](Camera& c, const json& j) {
            Read(j, "fieldOfView", c.fieldOfView);
            Read(j, "nearClipPlane", c.nearClipPlane);
            Read(j, "farClipPlane", c.farClipPlane);
            Read(j, "orthographic", c.orthographic);
            Read(j, "orthographicSize", c.orthographicSize);
            Read(j, "depth", c.depth);
            Read(j, "backgroundColor", c.backgroundColor);
        }));
    // The follow and look-at targets are set by the code that owns the camera,
    // or named here ("targetName", "targetTag") for a scene's own camera.
    add("VirtualCamera", ComponentRegistry::MakeBuilder<VirtualCamera>([](VirtualCamera& c, const json& j) {
            if (j.contains("priority")) {
                // Checked by hand so that 1.5 is refused instead of being cut to 1 by get<int>. A
                // value written as 10.0 is refused too, since the parser holds it as a float.
                if (!j.at("priority").is_number_integer()) Bad("priority", "an integer");
                c.priority = j.at("priority").get<int>();
            }
            ReadName(j, "followMode", c.followMode,
                     {{"None", CameraFollowMode::None},
                      {"Offset", CameraFollowMode::Offset},
                      {"Orbital", CameraFollowMode::Orbital},
                      {"ThirdPerson", CameraFollowMode::ThirdPerson}},
                     "one of None, Offset, Orbital, ThirdPerson");
            Read(j, "followOffset", c.followOffset);
            Read(j, "offsetInTargetSpace", c.offsetInTargetSpace);
            Read(j, "damping", c.damping);
            Read(j, "aimDamping", c.aimDamping);
            Read(j, "distance", c.distance);
            // Orbital: the starting yaw and pitch, which are also where a recentre returns.
            Read(j, "horizontalAxis", c.horizontalAxis.value);
            Read(j, "verticalAxis", c.verticalAxis.value);
            // Must follow both reads. With "horizontalAxis": 90 the value and the centre both
            // become 90; with the field absent the centre takes the value the axis already had.
            c.horizontalAxis.center = c.horizontalAxis.value;
            c.verticalAxis.center = c.verticalAxis.value;
            Read(j, "shoulderOffset", c.shoulderOffset);
            Read(j, "fieldOfView", c.fieldOfView);
            Read(j, "targetName", c.targetName);
            Read(j, "targetTag", c.targetTag);
            Read(j, "aimAtTarget", c.aimAtTarget);
        }));
    add("CameraBrain", ComponentRegistry::MakeBuilder<CameraBrain>([](CameraBrain& brain, const json& j) {
            Read(j, "ignoreTimeScale", brain.ignoreTimeScale);
            // Sets only the time of the default blend; its other settings stay as they are.
            Read(j, "defaultBlendTime", brain.defaultBlend.time);
        }));
    add("Light", ComponentRegistry::MakeBuilder<Light>([](Light& l, const json& j) {
            ReadName(j, "lightType", l.type,
                     {{"Directional", LightType::Directional}, {"Point", LightType::Point}, {"Spot", LightType::Spot}},
                     "one of Directional, Point, Spot");
            Read(j, "color", l.color);
            Read(j, "intensity", l.intensity);
            Read(j, "range", l.range);
            Read(j, "spotAngle", l.spotAngle);
        }));
    add("Animator", ComponentRegistry::MakeBuilder<Animator>([](Animator& a, const json& j) {
            std::string path;
            Read(j, "controller", path);
            // An absent or empty path leaves the animator without a controller from here, and
            // "speed" is still read.
            if (!path.empty()) {
                const std::optional<json> controller = Resources::LoadJson(path);
                if (!controller)
                    throw std::runtime_error("field \"controller\": no animator controller \"" + path + "\"");
                // Parsing errors are rethrown with the field and path in front, since the
                // exception from inside the controller's JSON need not say which resource it came
                // from.
                try {
                    a.SetController(AnimatorController::FromJson(*controller));
                } catch (const std::exception& e) {
                    throw std::runtime_error("field \"controller\" (\"" + path + "\"): " + e.what());
                }
            }
            Read(j, "speed", a.speed);
        }));
}

}  // namespace engine
