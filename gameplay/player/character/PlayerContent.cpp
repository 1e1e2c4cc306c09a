// The player's behaviours as content names them (data/README.md lists the
// fields).
#include "gameplay/player/character/PlayerContent.h"

#include <cstdint>
#include <map>
#include <optional>

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/base/IndexGenerator.h"
#include "engine/animation/Animator.h"
#include "engine/camera/CameraRig.h"
#include "engine/physics/CharacterContent.h"
#include "engine/scene/Prefab.h"
#include "game/camera/CinemachineCameraController.h"
#include "gameplay/content/ContentReading.h"
#include "gameplay/course/TransformVariable.h"
#include "gameplay/fx/FxChannels.h"
#include "gameplay/player/body/Body.h"
#include "gameplay/player/body/BodyPartOnGround.h"
#include "gameplay/player/body/BodyPartPlace.h"
#include "gameplay/player/body/PlayerHints.h"
#include "gameplay/player/character/FailedPlayerState.h"
#include "gameplay/player/character/ParkourPlayer.h"
#include "gameplay/player/character/PlayerDeath.h"
#include "gameplay/player/character/PlayerSounds.h"
#include "gameplay/player/character/SoccerBall.h"
#include "gameplay/player/items/ItemEquipment.h"
#include "gameplay/player/movement/Flying.h"
#include "gameplay/player/movement/PCInput.h"
#include "gameplay/player/movement/PlayerAnimator.h"
#include "gameplay/player/movement/PlayerController.h"
#include "gameplay/player/movement/PlayerWin.h"
#include "gameplay/player/movement/ScriptableInputHandler.h"

namespace Parkour {
namespace {

using namespace Content;
using engine::ComponentRegistry;
using Scripts::ParkourPlayer;

// Exact, case-sensitive lookup: where the table holds "Head", the key "head" throws. An unknown
// name is never replaced by a default, and the message carries both the field and the name so the
// faulty entry can be found in the content.
template <class E>
E EnumByName(const std::string& name, const std::map<std::string, E>& names, const std::string& field) {
    auto it = names.find(name);
    if (it == names.end()) throw std::runtime_error("field \"" + field + "\": unknown name \"" + name + "\"");
    return it->second;
}

// Body types go through Game::BodyTypeFromName instead of a table here; its empty result is turned
// into the same error text that EnumByName gives.
Game::BodyType PlayerBodyTypeByName(const std::string& name, const std::string& field) {
    if (std::optional<Game::BodyType> type = Game::BodyTypeFromName(name)) return *type;
    throw std::runtime_error("field \"" + field + "\": unknown name \"" + name + "\"");
}

// Built once, on the first call, from ToString of the values 0 to PartTypeCount - 1. A part added
// inside that range becomes nameable with no edit here, but the enum has to stay contiguous from
// 0. If two parts gave the same text, emplace would keep the first.
const std::map<std::string, PartType>& PartTypeNames() {
    static const std::map<std::string, PartType> names = [] {
        std::map<std::string, PartType> m;
        for (int i = 0; i < PartTypeCount; ++i) m.emplace(ToString(PartType(i)), PartType(i));
        return m;
    }();
    return names;
}

// Kept by hand, unlike PartTypeNames: a height level that is not listed here is refused as a key
// of both "offsets" and "trailsOffsets".
const std::map<std::string, HeightLevel>& HeightNames() {
    static const std::map<std::string, HeightLevel> names = {{"Head", HeightLevel::Head},
                                                             {"Arm", HeightLevel::Arm},
                                                             {"Body", HeightLevel::Body},
                                                             {"FullWithLeg", HeightLevel::FullWithLeg}};
    return names;
}

// Lets callers loop over an optional object without testing for it first. An absent field gives
// the shared static empty object, which is what makes returning a reference possible; otherwise
// the reference points into j and must not outlive it. A field that is present but null is not an
// object, so it throws.
const json& ObjectField(const json& j, const char* field) {
    static const json empty = json::object();
    if (!j.contains(field)) return empty;
    if (!j.at(field).is_object()) throw std::runtime_error(std::string("field \"") + field + "\" must be an object");
    return j.at(field);
}

// Plain values are written to the component straight away. References to other scene objects are
// given as paths, and callbacks registered with ContentLinks resolve them from the object they are
// handed.
void ReadBody(Body& c, const json& j) {
    Only(j, {"bodyType", "bodyPartPlaces", "offsets", "trailsOffsets", "rootModel", "animator", "trails",
             "headBoneTransform", "mainBoneTransform", "rootBoneTransform"});
    // Seeded with the name of the current type, so content without "bodyType" converts back to the
    // same value. This relies on Game::ToString and Game::BodyTypeFromName agreeing on every name.
    std::string type = Game::ToString(c.BodyType);
    Read(j, "bodyType", type);
    c.BodyType = PlayerBodyTypeByName(type, "bodyType");
    for (const auto& [name, value] : ObjectField(j, "offsets").items()) {
        glm::vec3 offset{0.f};
        Read(json{{"v", value}}, "v", offset);
        // Overwrites only the height that content names; the other heights keep the offsets the
        // component already had.
        c.offsets[EnumByName(name, HeightNames(), "offsets")] = offset;
    }
    for (const auto& [name, value] : ObjectField(j, "trailsOffsets").items()) {
        float height = 0.f;
        // Read takes an object and a field name, so the bare map value is wrapped first: {"Arm":
        // 0.5} is read through {"v": 0.5} and ends up as trailsOffsets[HeightLevel::Arm] = 0.5.
        Read(json{{"v", value}}, "v", height);
        c.trailsOffsets[EnumByName(name, HeightNames(), "trailsOffsets")] = height;
    }
    for (const auto& [name, value] : ObjectField(j, "bodyPartPlaces").items()) {
        // Resolved while reading, so an unknown part name throws here at once; only the path is
        // left for the callback.
        const PartType part = EnumByName(name, PartTypeNames(), "bodyPartPlaces");
        const std::string path = Text(value, "bodyPartPlaces." + name);
        const std::string where = "Body.bodyPartPlaces." + name;
        // The callback owns copies, because these locals end with each pass of the loop. It takes
        // the Body from the object it is given instead of capturing c, so it fills the component
        // of whichever object it runs for.
        ContentLinks::Of(*c.gameObject()).Add([part, path, where](engine::GameObject& self) {
            Body* body = self.GetComponent<Body>();
            engine::GameObject* socket = ContentLinks::FindObject(self, path, where);
            BodyPartPlace* place = socket ? socket->GetComponent<BodyPartPlace>() : nullptr;
            // Reported here only when the object exists but carries no BodyPartPlace. The map is
            // written only for a place that was found, so this callback never stores a null one.
            if (socket && !place) ContentLinks::LogMissing(where, "no BodyPartPlace at \"" + path + "\"");
            if (body && place) body->bodyPartPlaces[part] = place;
        });
    }
    ObjectLink(c, j, "rootModel", &Body::rootModel, "Body");
    ObjectLink(c, j, "animator", &Body::animator, "Body");
    ObjectLink(c, j, "trails", &Body::trails, "Body");
    ObjectLink(c, j, "headBoneTransform", &Body::headBoneTransform, "Body");
    ObjectLink(c, j, "mainBoneTransform", &Body::mainBoneTransform, "Body");
    ObjectLink(c, j, "rootBoneTransform", &Body::rootBoneTransform, "Body");
}

// Each key of "meshes" is a body type and each value the path of the object that shows the part
// for that type. Keys are checked now, paths in the callback.
void ReadPlace(BodyPartPlace& c, const json& j) {
    Only(j, {"meshes"});
    for (const auto& [name, value] : ObjectField(j, "meshes").items()) {
        const Game::BodyType type = PlayerBodyTypeByName(name, "meshes");
        const std::string path = Text(value, "meshes." + name);
        const std::string where = "BodyPartPlace.meshes." + name;
        ContentLinks::Of(*c.gameObject()).Add([type, path, where](engine::GameObject& self) {
            BodyPartPlace* place = self.GetComponent<BodyPartPlace>();
            engine::GameObject* mesh = ContentLinks::FindObject(self, path, where);
            // A mesh that is not found leaves no entry for its body type, rather than a null one.
            if (place && mesh) place->meshes[type] = mesh;
        });
    }
}

// Uses the same part names as Body.bodyPartPlaces, but fills the places of the part lying on the
// ground. A place is stored only when the object at the path has a BodyPartPlace.
void ReadPartOnGround(BodyPartOnGround& c, const json& j) {
    Only(j, {"partPlaces", "PopUpView"});
    ObjectLink(c, j, "PopUpView", &BodyPartOnGround::PopUpView, "BodyPartOnGround");
    for (const auto& [name, value] : ObjectField(j, "partPlaces").items()) {
        const PartType part = EnumByName(name, PartTypeNames(), "partPlaces");
        const std::string path = Text(value, "partPlaces." + name);
        const std::string where = "BodyPartOnGround.partPlaces." + name;
        ContentLinks::Of(*c.gameObject()).Add([part, path, where](engine::GameObject& self) {
            BodyPartOnGround* ground = self.GetComponent<BodyPartOnGround>();
            engine::GameObject* socket = ContentLinks::FindObject(self, path, where);
            BodyPartPlace* place = socket ? socket->GetComponent<BodyPartPlace>() : nullptr;
            if (ground && place) ground->partPlaces[part] = place;
        });
    }
}

// A vehicle or item identifier: its name (the id is the name's hash) or the id.
int ItemId(const json& v, const std::string& field) {
    // A number is taken as the id itself; anything else has to be text and is hashed. Both
    // spellings of one item therefore give the same int, which is what later comparisons use.
    if (v.is_number_integer()) return v.get<int>();
    const std::string name = Text(v, field);
    // Stopped before hashing, since an empty name would still be turned into an id.
    if (name.empty()) throw std::runtime_error("field \"" + field + "\" must not be empty");
    return ZEMTFramework::Core::IndexGenerator::GetIndexForType(name);
}

// The simple fields go through ReadFields; "vehicleModels" is named apart because its list of
// entries is read by hand below.
void ReadFlying(Flying& c, const json& j) {
    ReadFields(c, j, "Flying", {"vehicleModels"}, Field{"rotationSpeed", &Flying::rotationSpeed},
               Field{"speed", &Flying::speed}, Field{"maxSpeed", &Flying::maxSpeed},
               Field{"stopDamping", &Flying::stopDamping}, Field{"turnSpeed", &Flying::turnSpeed},
               Field{"inputHandler", &Flying::inputHandler}, Field{"playerController", &Flying::playerController});
    // Without the field, the list the component already has stays as it is.
    if (!j.contains("vehicleModels")) return;
    if (!j.at("vehicleModels").is_array()) throw std::runtime_error("field \"vehicleModels\" must be a list");
    for (const json& entry : j.at("vehicleModels")) {
        if (!entry.is_object() || !entry.contains("itemIdentifier") || !entry.contains("model"))
            throw std::runtime_error("field \"vehicleModels\": each entry needs \"itemIdentifier\" and \"model\"");
        const int id = ItemId(entry.at("itemIdentifier"), "vehicleModels.itemIdentifier");
        const std::string path = Text(entry.at("model"), "vehicleModels.model");
        // Compares resolved ids, not the text in content, so a vehicle listed once by name and
        // again by its number is caught as a duplicate. Entries that were in the list before this
        // read count too.
        for (const ModelData& known : c.vehicleModels)
            if (known.itemIdentifier == id) throw std::runtime_error("field \"vehicleModels\": a vehicle twice");
        // Added at once with no model, so the duplicate check sees it for the following entries
        // and its index is settled. The callback fills in the model.
        c.vehicleModels.push_back({id, nullptr});
        const std::size_t index = c.vehicleModels.size() - 1;
        // Captures an index and not a pointer to the entry, because later push_back calls may move
        // the vector's storage. In an empty list the first vehicle gets 0 and the second 1, so the
        // entries must keep their order until the callback has run. The bounds test covers a list
        // that has become shorter.
        ContentLinks::Of(*c.gameObject()).Add([index, path](engine::GameObject& self) {
            Flying* flying = self.GetComponent<Flying>();
            engine::GameObject* model = ContentLinks::FindObject(self, path, "Flying.vehicleModels.model");
            if (flying && index < flying->vehicleModels.size()) flying->vehicleModels[index].model = model;
        });
    }
}

// An equip point says how the grab hook sits when a given body part is worn. Its numbers are read
// here and its Parent, a scene object, is linked by path.
void ReadEquipment(PlayerItemEquipment& c, const json& j) {
    Only(j, {"body", "grabHookControllerPrefab", "itemEquipEvent", "equipPoints", "headHandPoint"});
    ObjectLink(c, j, "body", &PlayerItemEquipment::body, "PlayerItemEquipment");
    ObjectLink(c, j, "grabHookControllerPrefab", &PlayerItemEquipment::grabHookControllerPrefab, "PlayerItemEquipment");
    ObjectLink(c, j, "headHandPoint", &PlayerItemEquipment::headHandPoint, "PlayerItemEquipment");
    AssetLink(c, j, "itemEquipEvent", &PlayerItemEquipment::itemEquipEvent, "PlayerItemEquipment");
    for (const auto& [name, value] : ObjectField(j, "equipPoints").items()) {
        const PartType part = EnumByName(name, PartTypeNames(), "equipPoints");
        if (!value.is_object()) throw std::runtime_error("field \"equipPoints." + name + "\" must be an object");
        Only(value, {"Offset", "Scale", "Position", "Rotation", "Parent"});
        // Starts from the defaults of ItemEquipPointSettings for every part, so nothing carries
        // over from the previous entry and fields left out keep those defaults.
        ItemEquipPointSettings point;
        Read(value, "Offset", point.Offset);
        Read(value, "Scale", point.Scale);
        Read(value, "Position", point.Position);
        Read(value, "Rotation", point.Rotation);
        // Stored before the Parent link is registered, because the callback sets only Parent in
        // this entry. A point already held for the part is replaced whole.
        c.equipPoints[part] = point;
        if (!value.contains("Parent")) continue;
        const std::string path = Text(value.at("Parent"), "equipPoints." + name + ".Parent");
        const std::string where = "PlayerItemEquipment.equipPoints." + name + ".Parent";
        ContentLinks::Of(*c.gameObject()).Add([part, path, where](engine::GameObject& self) {
            auto* equipment = self.GetComponent<PlayerItemEquipment>();
            engine::GameObject* parent = ContentLinks::FindObject(self, path, where);
            if (equipment && parent) equipment->equipPoints[part].Parent = parent->transform();
        });
    }
}

// "moveCameraKey" is kept out of the plain fields because content gives a mouse button by name,
// which has to be converted.
void ReadPCInput(Scripts::PCInput& c, const json& j) {
    using P = Scripts::PCInput;
    ReadFields(c, j, "PCInput", {"moveCameraKey"}, Field{"inputIfCursorLocked", &P::inputIfCursorLocked},
               Field{"moveAction", &P::moveAction}, Field{"lookAction", &P::lookAction},
               Field{"jumpAction", &P::jumpAction}, Field{"playerMoveLocked", &P::playerMoveLocked},
               Field{"playerLookLocked", &P::playerLookLocked}, Field{"isCursorHided", &P::isCursorHided},
               Field{"sensitivity", &P::sensitivity}, Field{"pcSensitivityMultiplier", &P::pcSensitivityMultiplier});
    // With the field absent the button becomes Left whatever the component held before, unlike
    // Body's "bodyType", which keeps its current value.
    std::string key = "Left";
    Read(j, "moveCameraKey", key);
    static const std::map<std::string, engine::MouseButton> keys = {{"Left", engine::MouseButton::Left},
                                                                    {"Right", engine::MouseButton::Right},
                                                                    {"Middle", engine::MouseButton::Middle}};
    c.moveCameraKey = EnumByName(key, keys, "moveCameraKey");
}

}  // namespace

// Ties each name used in content to the code that builds the component. Components with a flat
// list of fields use RegisterFields; those with maps, lists or named enum values have a reader
// above. The strings are the content format itself, so changing one breaks content that uses it,
// even if the C++ member keeps its name.
void RegisterPlayerBehaviours() {
    for (auto& [name, builder] : engine::CharacterComponentBuilders()) ComponentRegistry::Register(name, builder);
    using P = ParkourPlayer;
    RegisterFields<P>("ParkourPlayer", Field{"failHeightOffset", &P::failHeightOffset},
                      Field{"pushStrength", &P::pushStrength}, Field{"onCoinCollected", &P::onCoinCollected},
                      Field{"failCount", &P::failCount}, Field{"playerTransform", &P::playerTransform},
                      Field{"failedEvent", &P::failedEvent}, Field{"currentElementName", &P::currentElementName},
                      Field{"failReferenceHeight", &P::failReferenceHeight}, Field{"visual", &P::visual},
                      Field{"spawnedFX", &P::spawnedFX}, Field{"failedFX", &P::failedFX});
    // Registered with no fields: content can add the component but has nothing to set on it.
    RegisterFields<Scripts::FailedPlayerState>("FailedPlayerState");
    RegisterFields<Scripts::ScriptableInputHandler>(
        "ScriptableInputHandler", Field{"fromInputService", &Scripts::ScriptableInputHandler::fromInputService});
    // Only the two speeds are content fields. The actor and movement are looked up on the same
    // object by PlayerSounds::Awake. Keep the start speed below the end speed, as in the defaults
    // of -15 and -5.
    RegisterFields<Scripts::PlayerSounds>("PlayerSounds",
                                          Field{"screamStartSpeed", &Scripts::PlayerSounds::screamStartSpeed},
                                          Field{"screamEndSpeed", &Scripts::PlayerSounds::screamEndSpeed});
    RegisterFields<Scripts::SoccerBall>("SoccerBall");
    ComponentRegistry::Register<Body>("Body", ReadBody);
    ComponentRegistry::Register<BodyPartPlace>("BodyPartPlace", ReadPlace);
    ComponentRegistry::Register<BodyPartOnGround>("BodyPartOnGround", ReadPartOnGround);
    RegisterFields<HeadApplier>("HeadApplier", Field{"bodyPartPlace", &HeadApplier::bodyPartPlace});
    RegisterFields<PlayerAnimator>("PlayerAnimator", Field{"animator", &PlayerAnimator::animator});
    ComponentRegistry::Register<Trails>("Trails", [](Trails& c, const json& j) {
        Only(j, {"trailRenderer", "emptyTrail"});
        ObjectLink(c, j, "trailRenderer", &Trails::trailRenderer, "Trails");
        // A trail id is a name hash: any 32-bit value.
        if (j.contains("emptyTrail")) {
            const json& id = j.at("emptyTrail");
            // The type is tested first so that text gives this message and not a conversion error.
            // The range is compared as long long before narrowing to int: 3000000000 is refused
            // instead of wrapping to a negative id, while negative ids within range pass.
            if (!id.is_number_integer() || id.get<long long>() < INT32_MIN || id.get<long long>() > INT32_MAX)
                throw std::runtime_error("field \"emptyTrail\" must be a trail id (a 32-bit integer)");
            c.emptyTrail = id.get<int>();
        }
    });
    RegisterFields<PlayerHints>("PlayerHints", Field{"hintVerticalOffset", &PlayerHints::hintVerticalOffset},
                                Field{"lineRendererPrefab", &PlayerHints::lineRendererPrefab},
                                Field{"body", &PlayerHints::body}, Field{"hintActivated", &PlayerHints::hintActivated},
                                Field{"hintDisabled", &PlayerHints::hintDisabled});
    RegisterFields<PlayerWin>("PlayerWin", Field{"body", &PlayerWin::body},
                              Field{"checkWinEvent", &PlayerWin::checkWinEvent});
    using D = PlayerDeath;
    // The destinations arrive by two routes: fallSpawnPoint, used after a fall, is a content
    // field, while the reset points that KillPlayer uses come from PlayerDeath::Construct.
    RegisterFields<D>("PlayerDeath", Field{"fallSpawnPoint", &D::fallSpawnPoint}, Field{"playerBody", &D::playerBody},
                      Field{"parkourPlayer", &D::parkourPlayer}, Field{"isShieldBoosterOn", &D::isShieldBoosterOn},
                      Field{"playerDeathByFallingEvent", &D::playerDeathByFallingEvent});
    using PC = PlayerController;
    // Several members here share their name with a type, such as Body, Animator and Trails;
    // qualified with PC they are the controller's members.
    RegisterFields<PC>("PlayerController", Field{"verticalOffsetWhenStartFlying", &PC::verticalOffsetWhenStartFlying},
                       Field{"Body", &PC::Body}, Field{"PlayerWin", &PC::PlayerWin}, Field{"Animator", &PC::Animator},
                       Field{"Trails", &PC::Trails}, Field{"ThirdPersonCamFollow", &PC::ThirdPersonCamFollow},
                       Field{"FirstPersonCamFollow", &PC::FirstPersonCamFollow});
    // The follow camera: the engine reads the brain and the virtual cameras;
    // the controller points them at the player.
    using CC = Game::CinemachineCameraController;
    RegisterFields<CC>("CinemachineCameraController", Field{"TopClamp", &CC::TopClamp},
                       Field{"tpsInputAxisController", &CC::tpsInputAxisController},
                       Field{"fpsInputAxisController", &CC::fpsInputAxisController},
                       Field{"thirdPersonCamera", &CC::thirdPersonCamera},
                       Field{"firstPersonCamera", &CC::firstPersonCamera});
    // The look axes of a follow camera: "Look" turns its orbit.
    RegisterFields<Game::ManualInputAxisController>(
        "ManualInputAxisController", Field{"orbitCamera", &Game::ManualInputAxisController::orbitCamera});
    ComponentRegistry::Register<Flying>("Flying", ReadFlying);
    ComponentRegistry::Register<PlayerItemEquipment>("PlayerItemEquipment", ReadEquipment);
    using G = GrabHookController;
    // Two prefabs are nested here: PlayerItemEquipment instantiates its grabHookControllerPrefab,
    // and the GrabHookController on that copy instantiates hookPrefab in its own Awake.
    RegisterFields<G>(
        "GrabHookController", Field{"hookPrefab", &G::hookPrefab}, Field{"hookSpawnPoint", &G::hookSpawnPoint},
        Field{"lineRendererUtility", &G::lineRendererUtility}, Field{"showFXEventChannel", &G::showFXEventChannel});
    using L = LineRendererUtility;
    // All three may be left out for a grab hook: GrabHookController::Awake sets start and target,
    // and LineRendererUtility::Awake looks for a line renderer on its own object.
    RegisterFields<L>("LineRendererUtility", Field{"start", &L::start}, Field{"target", &L::target},
                      Field{"line", &L::line});
    ComponentRegistry::Register<Scripts::PCInput>("PCInput", ReadPCInput);
    // Tags and layers of template objects: checkpoints know the player by
    // "Player", the player knows what hurts by "Damage".
    ComponentRegistry::Register("ObjectTag", [](engine::GameObject& object, const json& j) {
        // Creates no component: this entry changes the tag and layer of the object itself.
        Only(j, {"tag", "layer"});
        // Starts from the object's present tag, so an entry giving only a layer sets the same tag
        // again.
        std::string tag = object.tag();
        Read(j, "tag", tag);
        object.SetTag(tag);
        int layer = object.layer();
        Read(j, "layer", layer);
        // Tested before SetLayer, so an out-of-range number never reaches the object: 0 and 31
        // pass, -1 and 32 throw.
        if (layer < 0 || layer > 31) throw std::runtime_error("field \"layer\" must be from 0 to 31");
        object.SetLayer(layer);
    });
}

}  // namespace Parkour
