/*
 * Turns JSON content files into blueprints, containers, templates, scenes and UI blueprints, and
 * builds game objects from the stored templates and scenes on demand. Loading runs in stages,
 * because a later kind of asset looks up earlier ones by key: blueprints, then containers, then
 * templates and scenes, then UI blueprints. Templates and scenes stay as parsed JSON; loading only
 * checks them, by running the same behaviour code that later builds the real objects. The store
 * owns what it makes, and containers, actors and controllers hold plain pointers into it, so it
 * has to outlive them. Content errors leave as a ContentError that names the file and the field
 * path.
 */
#include "core/bridge/EntityContainerContent.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/blueprints/BluePrintCatalogue.h"
#include "core/blueprints/BluePrintFields.h"
#include "core/blueprints/UIBluePrint.h"
#include "core/bridge/Actor.h"
#include "core/bridge/BaseGameController.h"
#include "engine/app/Addressables.h"
#include "engine/app/Application.h"
#include "engine/app/Resources.h"
#include "engine/app/SceneLoading.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"

namespace ZEMTFramework::Engine {

namespace {

using json = nlohmann::json;
using Core::GuidGenerationRule;
using Core::InitActorMode;

// These two sets decide which reader an asset goes to. A type name added to the container set also
// needs a branch in MakeContainer, whose last else takes whatever is left as a
// ConditionalContainer.
const std::set<std::string> kBluePrintTypes{"ComponentBluePrint", "SystemBluePrint"};
const std::set<std::string> kContainerTypes{"EntityContainer", "ActorContainer", "PresetContainer",
                                            "ActorReferenceContainer", "ConditionalContainer"};

// The one check nearly everything here goes through. The message is built by the caller before the
// test, so its expression also runs when the check passes and must be valid in that case too.
void Require(bool ok, const std::string& file, const std::string& field, const std::string& message) {
    if (!ok) throw ContentError(file, field, message);
}

// Returns a reference into the object, so the JSON has to outlive the result. The error names the
// full path: a missing "key" in the third catalogue entry is reported as "assets[2].key".
const json& Member(const json& object, const char* name, const std::string& file, const std::string& path) {
    const std::string field = path.empty() ? name : path + "." + name;
    Require(object.contains(name), file, field, "missing");
    return object.at(name);
}

// Join and Index build the field paths of error messages. At the top level the path is empty and
// no dot is put in front: Join("", "name") is "name", and Join(Index("objects", 0), "name") is
// "objects[0].name".
std::string Join(const std::string& path, const std::string& name) { return path.empty() ? name : path + "." + name; }
std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

// Only the listed members may appear.
void OnlyMembers(const json& object, std::initializer_list<const char*> allowed, const std::string& file,
                 const std::string& path) {
    // Callers make sure first that the value is a JSON object, because key() throws a library
    // exception on other kinds, which would carry no file or field.
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char* a : allowed)
            if (it.key() == a) known = true;
        Require(known, file, Join(path, it.key()), "unknown field");
    }
}

// Converts one JSON value and adds the file name to a conversion error, which knows only its
// field. Some callers drop the result and use this purely as a type check.
template <class V>
V Read(const json& value, const std::string& file, const std::string& field) {
    V out{};
    try {
        FieldJson::Read(value, out, field);
    } catch (const ContentFieldError& e) {
        throw ContentError(file, e.Field, e.Message);
    }
    return out;
}

// An absent member counts as an empty array, so callers loop without asking first. The empty array
// is static because a reference is returned. A member that is present but null is still an error,
// not an empty list.
const json& ArrayMember(const json& object, const char* name, const std::string& file, const std::string& path) {
    static const json empty = json::array();
    if (!object.contains(name)) return empty;
    const json& value = object.at(name);
    Require(value.is_array(), file, Join(path, name), std::string("expected an array, got ") + value.type_name());
    return value;
}

// The text must match exactly, including upper and lower case; there is no fallback to Default, so
// a misspelt mode stops the load.
InitActorMode ParseInitMode(const json& value, const std::string& file, const std::string& field) {
    const std::string text = Read<std::string>(value, file, field);
    if (text == "Default") return InitActorMode::Default;
    if (text == "InitOnStart") return InitActorMode::InitOnStart;
    if (text == "InitOnAwake") return InitActorMode::InitOnAwake;
    if (text == "TryToLoadOrInitOnStart") return InitActorMode::TryToLoadOrInitOnStart;
    throw ContentError(file, field, "unknown init mode \"" + text + "\"");
}

// A content file as JSON; the error says which of missing, unreadable or
// not JSON it is, and where the file was looked for.
json LoadContentJson(const std::string& file) {
    // Used only in the message for a missing file; the path that is opened is the one Resolve
    // returns.
    const std::filesystem::path where = std::filesystem::path(engine::Application::contentPath()) / file;
    const std::optional<std::filesystem::path> found = engine::Resources::Resolve(file);
    if (!found) throw ContentError(file, "", "missing: no regular file at " + where.string());
    std::ifstream in(*found, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit on the text stream and not on the input, so it passes the
    // read check below and is reported by the parser as not JSON.
    if (in) text << in.rdbuf();
    if (!in || in.bad()) throw ContentError(file, "", "unreadable: cannot read " + found->string());
    try {
        return json::parse(text.str());
    } catch (const json::exception& e) {
        throw ContentError(file, "", "not JSON: " + found->string() + ": " + e.what());
    }
}

// Works like ParseInitMode: exact names, and an error for anything else.
GuidGenerationRule ParseGuidRule(const json& value, const std::string& file, const std::string& field) {
    const std::string text = Read<std::string>(value, file, field);
    if (text == "Default") return GuidGenerationRule::Default;
    if (text == "PersistentUnique") return GuidGenerationRule::PersistentUnique;
    throw ContentError(file, field, "unknown guid rule \"" + text + "\"");
}

}  // namespace

ContentStore::ContentStore() = default;
ContentStore::~ContentStore() = default;

// The first loop checks the catalogue and parses every listed file without storing anything, so a
// bad entry or an unreadable file throws before the first asset is made. The stages after it fill
// the store, and their order is fixed by who names whom.
void ContentStore::Load(const std::string& catalogue) {
    const json index = LoadContentJson(catalogue);
    Require(index.is_object(), catalogue, "", "expected an object");
    const json& assets = Member(index, "assets", catalogue, "");
    Require(assets.is_array(), catalogue, "assets", "expected an array");

    struct Entry {
        std::string key, type;
        Source source;
    };
    std::vector<Entry> entries;
    // Keys are unique across all asset types, not within one type: a template and a scene cannot
    // share a key.
    std::set<std::string> keys;
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const std::string at = Index("assets", i);
        const json& a = assets[i];
        Require(a.is_object(), catalogue, at, "expected an object");
        OnlyMembers(a, {"key", "type", "path", "labels"}, catalogue, at);
        Entry e;
        e.key = Read<std::string>(Member(a, "key", catalogue, at), catalogue, at + ".key");
        e.type = Read<std::string>(Member(a, "type", catalogue, at), catalogue, at + ".type");
        const std::string path = Read<std::string>(Member(a, "path", catalogue, at), catalogue, at + ".path");
        Require(!e.key.empty(), catalogue, at + ".key", "empty key");
        Require(keys.insert(e.key).second, catalogue, at + ".key", "a second asset with key \"" + e.key + "\"");
        Require(kBluePrintTypes.count(e.type) || kContainerTypes.count(e.type) || e.type == "Template" ||
                    e.type == "Scene" || e.type == "UIBluePrint",
                catalogue, at + ".type", "unknown asset type \"" + e.type + "\"");
        Require(engine::Resources::IsSafeRelativePath(path), catalogue, at + ".path",
                "not a plain path inside the content folder");
        // One asset a file, named after the asset.
        std::string stem = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
        // Example: "ui/Hud.json" is first cut to "Hud.json" and here to "Hud", which must equal
        // the key. The size test keeps a file called just ".json" from becoming an empty name.
        if (stem.size() > 5 && stem.compare(stem.size() - 5, 5, ".json") == 0) stem.resize(stem.size() - 5);
        Require(stem == e.key, catalogue, at + ".path",
                "the file must be named after the asset (\"" + e.key + ".json\")");
        if (a.contains("labels")) {
            const json& labels = a.at("labels");
            Require(labels.is_array(), catalogue, at + ".labels", "expected an array of strings");
            // Only templates, scenes and UI blueprints are offered to the
            // loader, where a look-up by label finds them.
            Require(labels.empty() || e.type == "Template" || e.type == "Scene" || e.type == "UIBluePrint", catalogue,
                    at + ".labels",
                    "labels are kept for templates, scenes and UI blueprints only, not for a \"" + e.type + "\"");
            for (std::size_t l = 0; l < labels.size(); ++l) {
                const std::string label = Read<std::string>(labels[l], catalogue, Index(at + ".labels", l));
                Require(!label.empty(), catalogue, Index(at + ".labels", l), "empty label");
                e.source.labels.push_back(label);
            }
        }
        e.source.file = path;
        // The parsed JSON is shared and const: copying the Source into the template or scene map
        // copies a pointer and not the document.
        e.source.json = std::make_shared<const json>(LoadContentJson(path));
        Require(e.source.json->is_object(), path, "", "expected an object");
        entries.push_back(std::move(e));
    }
    // Blueprints first, then every container (so containers may name each
    // other in any order), then their lists, then templates and scenes.
    for (const Entry& e : entries)
        if (kBluePrintTypes.count(e.type)) ReadBluePrint(e.key, e.type, e.source);
    // Makes all containers empty and registers them, so that the filling loop below can resolve a
    // reference to a container listed later in the catalogue.
    for (const Entry& e : entries)
        if (kContainerTypes.count(e.type)) MakeContainer(e.key, e.type, e.source);
    for (const Entry& e : entries)
        if (kContainerTypes.count(e.type)) FillContainer(e.key, e.source);
    // Checking a template or scene adds its behaviours to a probe object, which looks containers
    // up by key, so this has to come after the containers are made.
    for (const Entry& e : entries) {
        if (e.type == "Template") {
            CheckObject(*e.source.json, e.source.file, "", 0);
            templates[e.key] = e.source;
        } else if (e.type == "Scene") {
            OnlyMembers(*e.source.json, {"objects"}, e.source.file, "");
            CheckScene(*e.source.json, e.source.file);
            scenes[e.key] = e.source;
        }
    }
    // UI blueprints name templates.
    for (const Entry& e : entries)
        if (e.type == "UIBluePrint") ReadUIBluePrint(e.key, e.source, e.source.labels);
    // Only now are all lists complete. A reference container merges in OnEnable and keeps the
    // result, so enabling it while a referenced container was still unfilled would store a merge
    // that lacks those blueprints.
    for (auto& [key, container] : containers) container->OnEnable();
}

// Adds one asset straight from JSON, without a catalogue. What it names must already be in the
// store, since there are no stages here to sort that out; the file argument only serves error
// messages. Templates and scenes added this way have no labels.
void ContentStore::LoadAsset(const std::string& key, const std::string& type, const json& body,
                             const std::string& file) {
    // The store keeps its own copy of the body, so the caller's JSON may go away after the call.
    Source source{file, std::make_shared<const json>(body)};
    Require(body.is_object(), file, "", "expected an object");
    if (kBluePrintTypes.count(type)) {
        ReadBluePrint(key, type, source);
    } else if (kContainerTypes.count(type)) {
        MakeContainer(key, type, source);
        FillContainer(key, source);
        // The same order as in Load, for one container: make, fill, then enable, because enabling
        // a reference container merges its lists.
        containers.at(key)->OnEnable();
    } else if (type == "Template") {
        CheckObject(body, file, "", 0);
        templates[key] = source;
    } else if (type == "Scene") {
        CheckScene(body, file);
        scenes[key] = source;
    } else if (type == "UIBluePrint") {
        // No labels are passed in here, so the blueprint gets the standard one, under which a
        // look-up by label can find it once RegisterAssets has run.
        ReadUIBluePrint(key, source, {UIBluePrintLabel});
    } else {
        throw ContentError(file, "", "unknown asset type \"" + type + "\"");
    }
}

// The "class" member selects the blueprint class from the catalogue of classes, while the key
// becomes the asset's name. Several assets can therefore share a class and differ only in their
// fields.
void ContentStore::ReadBluePrint(const std::string& key, const std::string& type, const Source& source) {
    const json& j = *source.json;
    const std::string className = Read<std::string>(Member(j, "class", source.file, ""), source.file, "class");
    if (type == "SystemBluePrint") {
        // A system blueprint has nothing to configure, so even an empty "fields" member is
        // refused.
        OnlyMembers(j, {"class"}, source.file, "");
        auto bp = BluePrintCatalogue::MakeSystemBluePrint(className);
        Require(bp != nullptr, source.file, "class", "unknown system blueprint \"" + className + "\"");
        bp->SetName(key);
        systemBluePrints[key] = std::move(bp);
        return;
    }
    OnlyMembers(j, {"class", "fields"}, source.file, "");
    auto bp = BluePrintCatalogue::MakeComponentBluePrint(className);
    Require(bp != nullptr, source.file, "class", "unknown component blueprint \"" + className + "\"");
    bp->SetName(key);
    if (j.contains("fields")) {
        try {
            // The blueprint reads its own fields and knows neither the file nor where its object
            // sits in it. The handler adds both, so that the reported path starts at the root of
            // the file.
            bp->ConfigureFromContent(j.at("fields"));
        } catch (const ContentFieldError& e) {
            throw ContentError(source.file, e.Nested("fields").Field, e.Message);
        }
    }
    // The map owns the blueprint; containers later take the plain pointer from it.
    componentBluePrints[key] = std::move(bp);
}

// Creates the container empty and checks the names of its members; the lists themselves are read
// by FillContainer. Expects a type from kContainerTypes, which both callers test beforehand.
void ContentStore::MakeContainer(const std::string& key, const std::string& type, const Source& source) {
    std::unique_ptr<EntityContainer> c;
    if (type == "EntityContainer") c = std::make_unique<EntityContainer>();
    else if (type == "ActorContainer") c = std::make_unique<ActorContainer>();
    else if (type == "PresetContainer") c = std::make_unique<PresetContainer>();
    else if (type == "ActorReferenceContainer") c = std::make_unique<ActorReferenceContainer>();
    else c = std::make_unique<ConditionalContainer>();
    // References and conditions are accepted only on the type that uses them. Elsewhere, such as
    // "references" on a plain ActorContainer, they are an unknown field instead of being silently
    // ignored.
    if (type == "ActorReferenceContainer")
        OnlyMembers(*source.json, {"components", "systems", "references"}, source.file, "");
    else if (type == "ConditionalContainer")
        OnlyMembers(*source.json, {"components", "systems", "conditions"}, source.file, "");
    else OnlyMembers(*source.json, {"components", "systems"}, source.file, "");
    c->SetName(key);
    containers[key] = std::move(c);
}

// Null in the content means no container and gives a null pointer, while a name that is not in the
// store is an error. Callers can thus tell an unset slot from a misspelt one. The store keeps
// ownership.
EntityContainer* ContentStore::ContainerField(const json& value, const std::string& file,
                                              const std::string& field) const {
    if (value.is_null()) return nullptr;
    const std::string name = Read<std::string>(value, file, field);
    auto it = containers.find(name);
    Require(it != containers.end(), file, field, "unknown container \"" + name + "\"");
    return it->second.get();
}

// Resolves names to pointers and appends them in the order of the file, which is the order the
// container keeps. It never clears the lists, so it must run once on a container that
// MakeContainer has just made.
void ContentStore::FillContainer(const std::string& key, const Source& source) {
    EntityContainer* c = containers.at(key).get();
    const json& j = *source.json;
    const json& components = ArrayMember(j, "components", source.file, "");
    for (std::size_t i = 0; i < components.size(); ++i) {
        const std::string field = Index("components", i);
        // null stands for an unset entry, which filling passes over.
        if (components[i].is_null()) {
            // The entry is kept as a null pointer and not dropped, so the rows of the list still
            // line up with those of the file.
            c->Holder().components.push_back(nullptr);
            continue;
        }
        const std::string name = Read<std::string>(components[i], source.file, field);
        auto it = componentBluePrints.find(name);
        Require(it != componentBluePrints.end(), source.file, field, "unknown component blueprint \"" + name + "\"");
        c->Holder().components.push_back(it->second.get());
    }
    const json& systems = ArrayMember(j, "systems", source.file, "");
    for (std::size_t i = 0; i < systems.size(); ++i) {
        const std::string field = Index("systems", i);
        if (systems[i].is_null()) {
            c->Holder().systems.push_back(nullptr);
            continue;
        }
        const std::string name = Read<std::string>(systems[i], source.file, field);
        auto it = systemBluePrints.find(name);
        Require(it != systemBluePrints.end(), source.file, field, "unknown system blueprint \"" + name + "\"");
        c->Holder().systems.push_back(it->second.get());
    }
    // The container's own class decides which extra list is read. At most one of this cast and the
    // one to ConditionalContainer succeeds, and for the other three container types neither does.
    if (auto* ref = dynamic_cast<ActorReferenceContainer*>(c)) {
        const json& refs = ArrayMember(j, "references", source.file, "");
        for (std::size_t i = 0; i < refs.size(); ++i) {
            const std::string field = Index("references", i);
            EntityContainer* target = ContainerField(refs[i], source.file, field);
            // Casting a null target gives null as well, so the check below looks at the target
            // too: null with a null target is an unset reference, null with a real target is a
            // container of the wrong kind, for example a PresetContainer.
            auto* actorContainer = dynamic_cast<ActorContainer*>(target);
            Require(target == nullptr || actorContainer != nullptr, source.file, field,
                    "a reference must be an actor container");
            // May append null for an unset reference; merging passes over it.
            ref->References.push_back(actorContainer);
        }
    }
    if (auto* conditional = dynamic_cast<ConditionalContainer*>(c)) {
        const json& conditions = ArrayMember(j, "conditions", source.file, "");
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            const std::string at = Index("conditions", i);
            Require(conditions[i].is_object(), source.file, at, "expected an object");
            OnlyMembers(conditions[i], {"predicates", "container"}, source.file, at);
            // No predicate blueprint is authored yet: an element without
            // predicates always holds.
            Require(ArrayMember(conditions[i], "predicates", source.file, at).empty(), source.file, at + ".predicates",
                    "no predicate blueprint is known");
            ConditionsAndContainer element;
            // An absent "container" and a null one both leave the element without a container.
            if (conditions[i].contains("container"))
                element.Container = ContainerField(conditions[i].at("container"), source.file, at + ".container");
            // The order of the file matters, since at most one element is applied and it is the
            // first that holds.
            conditional->ConditionsAndContainers.push_back(element);
        }
    }
}

// ---- scene objects -----------------------------------------------------------

void ContentStore::CheckScene(const json& scene, const std::string& file) const {
    // Works in two parts: each object is checked by itself, then a walk over the whole scene
    // checks the rules that span objects. The walk reads types and world numbers without further
    // tests, so it depends on the first part having passed.
    const json& objects = ArrayMember(scene, "objects", file, "");
    for (std::size_t i = 0; i < objects.size(); ++i) CheckObject(objects[i], file, Index("objects", i), 0);

    // The game controller makes the worlds: a scene has one at most, and its
    // actors name worlds it makes. The walk is iterative; the depth is bounded
    // by the check above anyway.
    std::string controllerAt;
    // Means something only once a controller has been found; without one the function returns
    // before using it.
    int worldCount = 0;
    std::vector<std::pair<const json*, std::string>> actors;
    std::vector<std::pair<const json*, std::string>> pending;
    // Pushed last to first, because the stack hands out its end first. For objects A and B the
    // stack holds B, A, so A comes out first and its children before B. The controller called the
    // first in the error is then the first in file order.
    for (std::size_t i = objects.size(); i-- > 0;) pending.emplace_back(&objects[i], Index("objects", i));
    while (!pending.empty()) {
        // This has to be a copy: pop_back destroys the stored pair, and its path is still needed
        // below.
        const auto [object, path] = pending.back();
        pending.pop_back();
        const json& behaviours = ArrayMember(*object, "behaviours", file, path);
        for (std::size_t b = 0; b < behaviours.size(); ++b) {
            const std::string at = Index(Join(path, "behaviours"), b);
            const std::string type = behaviours[b].at("type").get<std::string>();
            if (type == "GameController") {
                Require(controllerAt.empty(), file, at,
                        "a second game controller (the first is " + controllerAt + "); a scene has one at most");
                controllerAt = at;
                // A controller that gives no count is taken to have one world, so only index 0
                // passes.
                worldCount = behaviours[b].contains("worldCount") ? behaviours[b].at("worldCount").get<int>() : 1;
            } else if ((type == "Actor" || type == "UIActor") && behaviours[b].contains("worldIndex")) {
                // Only remembered here, because the controller may come later in the file than the
                // actors. Actors that name no world are not checked.
                actors.emplace_back(&behaviours[b], Join(at, "worldIndex"));
            }
        }
        const json& children = ArrayMember(*object, "children", file, path);
        for (std::size_t c = children.size(); c-- > 0;)
            pending.emplace_back(&children[c], Index(Join(path, "children"), c));
    }
    // Without a controller the worlds come from the scene loaded before.
    if (controllerAt.empty()) return;
    // With a worldCount of 2, indices 0 and 1 pass and 2 is an error. Negative values were already
    // refused in AddBehaviour.
    for (const auto& [actor, at] : actors) {
        const int index = actor->at("worldIndex").get<int>();
        Require(index < worldCount, file, at,
                "world " + std::to_string(index) + " is outside the " + std::to_string(worldCount) +
                    " world(s) of the scene's game controller");
    }
}

// Checks one object and, by recursion, its children, without keeping anything. BuildObject relies
// on this having passed: it reads some members with no error handling of its own.
void ContentStore::CheckObject(const json& spec, const std::string& file, const std::string& path, int depth) const {
    // Tested before anything else so that deep nesting cannot exhaust the stack. The root has
    // depth 0, so the deepest level accepted is kMaxObjectDepth - 1.
    Require(depth < kMaxObjectDepth, file, path,
            "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    Require(spec.is_object(), file, path, "expected an object");
    OnlyMembers(spec, {"name", "active", "position", "rotation", "scale", "behaviours", "children"}, file, path);
    // The values read here are thrown away; the reads are done for their errors.
    Read<std::string>(Member(spec, "name", file, path), file, Join(path, "name"));
    if (spec.contains("active")) Read<bool>(spec.at("active"), file, Join(path, "active"));
    if (spec.contains("position")) Read<glm::vec3>(spec.at("position"), file, Join(path, "position"));
    if (spec.contains("rotation")) Read<glm::quat>(spec.at("rotation"), file, Join(path, "rotation"));
    if (spec.contains("scale")) Read<glm::vec3>(spec.at("scale"), file, Join(path, "scale"));
    // Building a throwaway template checks every behaviour's fields.
    const json& behaviours = ArrayMember(spec, "behaviours", file, path);
    // Each object gets a probe of its own, which is destroyed on return. As the probe goes through
    // AddBehaviour, a field added there is checked at load time with no second list to maintain.
    auto probe = engine::GameObject::CreateTemplate("probe");
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        AddBehaviour(probe.get(), behaviours[i], file, Index(Join(path, "behaviours"), i));
    const json& children = ArrayMember(spec, "children", file, path);
    for (std::size_t i = 0; i < children.size(); ++i)
        CheckObject(children[i], file, Index(Join(path, "children"), i), depth + 1);
}

// Adds one behaviour and sets its fields, both for the probe of CheckObject and for real objects
// in BuildObject. Members that are absent leave the component's defaults alone. Container names
// are resolved on each call, so they must be in the store by then.
void ContentStore::AddBehaviour(engine::GameObject* object, const json& spec, const std::string& file,
                                const std::string& path) const {
    Require(spec.is_object(), file, path, "expected an object");
    const std::string type = Read<std::string>(Member(spec, "type", file, path), file, Join(path, "type"));
    if (type == "Actor" || type == "UIActor") {
        OnlyMembers(spec, {"type", "initActorMode", "guidRule", "guid", "worldIndex", "id", "container"}, file, path);
        Core::Actor* actor =
            type == "Actor" ? object->AddComponent<Core::Actor>() : object->AddComponent<Core::UIActor>();
        auto& m = actor->actorInitModule;
        if (spec.contains("initActorMode"))
            m.initActorMode = ParseInitMode(spec.at("initActorMode"), file, Join(path, "initActorMode"));
        if (spec.contains("guidRule")) m.guidRule = ParseGuidRule(spec.at("guidRule"), file, Join(path, "guidRule"));
        if (spec.contains("guid")) {
            m.guid = Read<std::string>(spec.at("guid"), file, Join(path, "guid"));
            // An empty string is allowed and leaves the guid unset; other text must parse as a
            // GUID.
            Require(m.guid.empty() || Core::Guid::TryParse(m.guid).has_value(), file, Join(path, "guid"), "not a GUID");
        }
        if (spec.contains("worldIndex")) {
            m.worldIndex = Read<int>(spec.at("worldIndex"), file, Join(path, "worldIndex"));
            // Only the lower bound can be tested here. The upper one depends on the scene's
            // controller, so CheckScene does it.
            Require(m.worldIndex >= 0, file, Join(path, "worldIndex"), "must be 0 or more");
        }
        if (spec.contains("id")) m.iD = Read<std::string>(spec.at("id"), file, Join(path, "id"));
        if (spec.contains("container")) {
            EntityContainer* c = ContainerField(spec.at("container"), file, Join(path, "container"));
            auto* actorContainer = dynamic_cast<ActorContainer*>(c);
            Require(c == nullptr || actorContainer != nullptr, file, Join(path, "container"),
                    "an actor takes an actor container");
            // Null is a valid result here: an actor may be authored with an explicit null
            // container. The actor does not own what it points to.
            actor->actorContainer = actorContainer;
        }
        return;
    }
    if (type == "GameController") {
        OnlyMembers(spec,
                    {"type", "worldCount", "playerContainer", "gameLogicContainer", "uiManagerContainer",
                     "sceneManagerContainer", "inputManagerContainer", "additionalGlobalEntities"},
                    file, path);
        auto* controller = object->AddComponent<Core::GameController>();
        if (spec.contains("worldCount")) {
            controller->worldCount = Read<int>(spec.at("worldCount"), file, Join(path, "worldCount"));
            Require(controller->worldCount >= 1 && controller->worldCount <= Core::BaseGameController::MaxWorldCount,
                    file, Join(path, "worldCount"),
                    "must be from 1 to " + std::to_string(Core::BaseGameController::MaxWorldCount));
        }
        // Pairs each member name with the address of the controller field it fills, so all five
        // slots share one loop. A new slot needs a row here and its name in the OnlyMembers list
        // above.
        const std::pair<const char*, ActorContainer**> slots[] = {
            {"playerContainer", &controller->playerContainer},
            {"gameLogicContainer", &controller->gameLogicContainer},
            {"uiManagerContainer", &controller->uiManagerContainer},
            {"sceneManagerContainer", &controller->sceneManagerContainer},
            {"inputManagerContainer", &controller->inputManagerContainer}};
        for (const auto& [name, slot] : slots) {
            // Absent and null differ: an absent slot keeps what the controller was constructed
            // with, a null one is set to null.
            if (!spec.contains(name)) continue;
            EntityContainer* c = ContainerField(spec.at(name), file, Join(path, name));
            *slot = dynamic_cast<ActorContainer*>(c);
            // The cast gives null for an unset slot and for a container of the wrong class; only
            // the second case has a non-null c and fails.
            Require(c == nullptr || *slot != nullptr, file, Join(path, name), "expected an actor container");
        }
        const json& extra = ArrayMember(spec, "additionalGlobalEntities", file, path);
        for (std::size_t i = 0; i < extra.size(); ++i) {
            const std::string field = Index(Join(path, "additionalGlobalEntities"), i);
            EntityContainer* c = ContainerField(extra[i], file, field);
            auto* actorContainer = dynamic_cast<ActorContainer*>(c);
            Require(c == nullptr || actorContainer != nullptr, file, field, "expected an actor container");
            // Null entries are kept, as in the container lists.
            controller->additionalGlobalEntities.push_back(actorContainer);
        }
        return;
    }
    if (type == "LateStartProvider") {
        OnlyMembers(spec, {"type"}, file, path);
        object->AddComponent<Core::LateStartProvider>();
        return;
    }
    // The engine's own components (canvases, rect transforms, widgets).
    try {
        // A false result means the registry does not know the type, and control goes on to the
        // unknown behaviour error. Whatever standard exception it throws is turned into a
        // ContentError, so the author still learns the file and the behaviour.
        if (engine::ComponentRegistry::Build(*object, type, spec)) return;
    } catch (const std::exception& e) {
        throw ContentError(file, path, e.what());
    }
    throw ContentError(file, Join(path, "type"), "unknown behaviour \"" + type + "\"");
}

// Builds one object and its children from a spec that CheckObject has passed. A parentless
// template is handed over through templateRoot, which must then be non-null; its children and
// scene objects do not use that argument. The returned pointer owns nothing.
engine::GameObject* ContentStore::BuildObject(const json& spec, const std::string& file, const std::string& path,
                                              engine::GameObject* parent, bool asTemplate,
                                              std::unique_ptr<engine::GameObject>* templateRoot) const {
    const std::string name = spec.at("name").get<std::string>();
    engine::GameObject* object = nullptr;
    if (asTemplate && !parent) {
        *templateRoot = engine::GameObject::CreateTemplate(name);
        object = templateRoot->get();
    } else if (asTemplate) {
        // Children of a template hang under the root, so the single unique_ptr to the root is
        // enough for the caller.
        object = parent->CreateChild(name);
    } else {
        object = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
        // Wake only once configured (a root is activated by the caller).
        if (!parent) object->SetActive(false);
    }
    // Position, rotation and scale are relative to the parent; those left out keep the transform's
    // defaults.
    if (spec.contains("position"))
        object->transform()->SetLocalPosition(Read<glm::vec3>(spec.at("position"), file, Join(path, "position")));
    if (spec.contains("rotation"))
        object->transform()->SetLocalRotation(Read<glm::quat>(spec.at("rotation"), file, Join(path, "rotation")));
    if (spec.contains("scale"))
        object->transform()->SetLocalScale(Read<glm::vec3>(spec.at("scale"), file, Join(path, "scale")));
    const json& behaviours = ArrayMember(spec, "behaviours", file, path);
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        AddBehaviour(object, behaviours[i], file, Index(Join(path, "behaviours"), i));
    const json& children = ArrayMember(spec, "children", file, path);
    for (std::size_t i = 0; i < children.size(); ++i)
        BuildObject(children[i], file, Index(Join(path, "children"), i), object, asTemplate, nullptr);
    // A child is switched off only after its behaviours and children are in place. "active": true
    // needs no action.
    if (parent && spec.contains("active") && !spec.at("active").get<bool>()) object->SetActive(false);
    // For a scene root the flag is not applied here: it stays inactive and BuildScene decides when
    // it wakes.
    if (!parent && asTemplate && spec.contains("active")) object->SetActive(spec.at("active").get<bool>());
    return object;
}

// Builds all roots inactive first and wakes them afterwards, so an object that wakes finds the
// whole scene present. Unlike BuildTemplate, it throws on an unknown key.
std::vector<engine::GameObject*> ContentStore::BuildScene(const std::string& key, engine::Scene& scene) const {
    auto it = scenes.find(key);
    if (it == scenes.end()) throw ContentError(key, "", "no scene with this key in the catalogue");
    // Objects are created below without naming a scene, so the target has to be the active one
    // before the first is made.
    scene.SetActive();
    const Source& source = it->second;
    const json& objects = ArrayMember(*source.json, "objects", source.file, "");
    std::vector<engine::GameObject*> roots;
    std::vector<bool> active;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        roots.push_back(BuildObject(objects[i], source.file, Index("objects", i), nullptr, false, nullptr));
        // The roots come back switched off whatever the file says, so the authored flag is
        // remembered separately, under the same index. Absent means active.
        active.push_back(!objects[i].contains("active") || objects[i].at("active").get<bool>());
    }
    // The controller wakes first: it makes the worlds the actors go to.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < roots.size(); ++i) {
            const bool hasController = roots[i]->GetComponentInChildren<Core::BaseGameController>(true) != nullptr;
            // True in pass 0 for roots with a controller and in pass 1 for the others. For roots
            // [actor, controller], pass 0 wakes the second and pass 1 the first. Roots authored
            // inactive match neither pass but are still returned.
            if ((pass == 0) == hasController && active[i]) roots[i]->SetActive(true);
        }
    return roots;
}

// Each call builds a new, independent object tree that the caller owns. An unknown key gives null.
std::unique_ptr<engine::GameObject> ContentStore::BuildTemplate(const std::string& key) const {
    auto it = templates.find(key);
    if (it == templates.end()) return nullptr;
    std::unique_ptr<engine::GameObject> root;
    BuildObject(*it->second.json, it->second.file, "", nullptr, true, &root);
    return root;
}

// Offers templates, UI blueprints and scenes to the loader as callbacks; nothing is built here.
// The callbacks hold this store or a pointer into it, so the store must stay alive and in place
// for as long as the loader may call them.
void ContentStore::RegisterAssets(engine::Addressables& loader) const {
    for (const auto& [key, source] : templates)
        loader.AddAsset<engine::GameObject>(
            key, [this, key = key] { return BuildTemplate(key); }, source.labels);
    for (const auto& [key, entry] : uiBluePrints) {
        // Each load returns a copy of this prototype, so a user who changes the loaded blueprint
        // does not assign into the stored one.
        const UIBluePrint* prototype = entry.first.get();
        loader.AddAsset<UIBluePrint>(
            key, [prototype] { return std::make_unique<UIBluePrint>(*prototype); }, entry.second);
    }
    for (const auto& [key, source] : scenes) {
        loader.AddAsset<engine::SceneAsset>(
            key,
            [this, key = key] {
                // Loading the asset only wraps the key in a second callback. The scene's objects
                // are made when build is called with the scene to fill.
                auto asset = std::make_unique<engine::SceneAsset>();
                asset->build = [this, key](engine::Scene& scene) { return BuildScene(key, scene); };
                return asset;
            },
            source.labels);
    }
}

// The store keeps ownership, and an unknown key gives null instead of an error; the other getters
// by key below work the same way.
EntityContainer* ContentStore::GetContainer(const std::string& key) const {
    auto it = containers.find(key);
    return it == containers.end() ? nullptr : it->second.get();
}

// {"UIActor": template key, "Container": container key, "UIType": identifier
// name, "AdditionalCanvas": identifier name, "Groups": [identifier names]}.
void ContentStore::ReadUIBluePrint(const std::string& key, const Source& source, std::vector<std::string> labels) {
    const json& j = *source.json;
    const std::string& file = source.file;
    OnlyMembers(j, {"UIActor", "Container", "UIType", "AdditionalCanvas", "Groups"}, file, "");
    auto bp = std::make_unique<UIBluePrint>();
    bp->SetName(key);
    bp->UIActor = Read<std::string>(Member(j, "UIActor", file, ""), file, "UIActor");
    // The template must already be in the store, which is why Load reads UI blueprints last.
    Require(templates.count(bp->UIActor) != 0, file, "UIActor", "no template \"" + bp->UIActor + "\"");
    // Kept as a key and not resolved to a pointer here; absent leaves the blueprint's default.
    if (j.contains("Container")) bp->Container = Read<std::string>(j.at("Container"), file, "Container");
    const std::string type = Read<std::string>(Member(j, "UIType", file, ""), file, "UIType");
    Require(!type.empty(), file, "UIType", "empty identifier name");
    bp->UIType = std::make_shared<UIIdentifier>(type);
    if (j.contains("AdditionalCanvas"))
        bp->AdditionalCanvasIdentifier = std::make_shared<AdditionalCanvasIdentifier>(
            Read<std::string>(j.at("AdditionalCanvas"), file, "AdditionalCanvas"));
    const json& groups = ArrayMember(j, "Groups", file, "");
    for (std::size_t i = 0; i < groups.size(); ++i) {
        auto group = std::make_shared<UIGroupIdentifier>(Read<std::string>(groups[i], file, Index("Groups", i)));
        // The id is taken before the move in the next line, which leaves group null. The two lists
        // stay parallel: entry i of one belongs to entry i of the other.
        bp->Groups.push_back(group->Id());
        bp->GroupIdentifiers.push_back(std::move(group));
    }
    uiBluePrints[key] = {std::move(bp), std::move(labels)};
}

// Hands out the stored prototype itself, not a copy as the loader does, so a change made through
// this pointer shows up in later loads.
UIBluePrint* ContentStore::GetUIBluePrint(const std::string& key) const {
    auto it = uiBluePrints.find(key);
    return it == uiBluePrints.end() ? nullptr : it->second.first.get();
}

ComponentBluePrint* ContentStore::GetComponentBluePrint(const std::string& key) const {
    auto it = componentBluePrints.find(key);
    return it == componentBluePrints.end() ? nullptr : it->second.get();
}

SystemBaseBluePrint* ContentStore::GetSystemBluePrint(const std::string& key) const {
    auto it = systemBluePrints.find(key);
    return it == systemBluePrints.end() ? nullptr : it->second.get();
}

// Returns copies of the keys, so the list stays usable when more scenes are loaded later.
// BuildScene accepts each of them.
std::vector<std::string> ContentStore::SceneKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : scenes) keys.push_back(entry.first);
    return keys;
}

}  // namespace ZEMTFramework::Engine
