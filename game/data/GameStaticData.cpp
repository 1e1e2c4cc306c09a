/*
 * Builds the configuration records from parsed JSON. Each FromJson starts with a default record,
 * fills it through the ServiceContent readers and returns it by value, so an error part way leaves
 * no half-filled record behind. The local helpers turn enumerator names into values, walk lists of
 * objects and build field paths such as "BodyTypes[1].modeId" for error messages. The body type
 * record also answers lookups by mode, through RecordFor.
 */
#include "game/data/GameStaticData.h"

#include <array>

#include "core/base/Exceptions.h"
#include "game/services/ServiceContent.h"

namespace Game {

namespace C = ServiceContent;

namespace {

// Order must match the Cataclysm values, because the result of C::Enum over these names is cast
// straight to the enum: "Lava" at index 2 is Cataclysm::Lava.
constexpr std::array<const char*, 4> kCataclysms{"Tornado", "Tsunami", "Lava", "MrBlack"};
// Same rule for ModeId: "Parkour" at index 2 is ModeId::Parkour. A new mode needs its name added
// at the matching place.
constexpr std::array<const char*, 4> kModes{"Unknown", "MainMode", "Parkour", "BigLocation"};

BodyType ReadBodyType(const nlohmann::json& v, const std::string& field, const std::string& file) {
    return static_cast<BodyType>(C::Enum(v, BodyTypeNames, field, file));
}

// Keeps the list's order and repeats. The index goes into the field name, so a wrong third entry
// is reported as "Phase1Cataclysms[2]"; the error leaves the function and no partial list is
// returned.
template <typename E, std::size_t N>
std::vector<E> EnumList(const nlohmann::json& object, const std::string& field, const std::array<const char*, N>& names,
                        const std::string& file) {
    std::vector<E> values;
    const auto& list = C::List(object, field, file);
    for (std::size_t i = 0; i < list.size(); ++i)
        values.push_back(static_cast<E>(C::Enum(list[i], names, field + "[" + std::to_string(i) + "]", file)));
    return values;
}

// A point left out or null becomes the origin, so the caller cannot tell it from an authored [0,
// 0, 0]. Any other value goes to C::Vec3.
glm::vec3 Point(const nlohmann::json& object, const std::string& field, const std::string& file) {
    auto it = object.find(field);
    if (it == object.end() || it->is_null()) return glm::vec3(0.f);
    return C::Vec3(*it, field, file);
}

// Each entry of the list `field`, an object, with the name of its place
// ("Field[2]").
template <typename Read>
void ForEachRecord(const nlohmann::json& json, const std::string& field, const std::string& file, Read read) {
    const auto& list = C::List(json, field, file);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = field + "[" + std::to_string(i) + "]";
        // Checked before the callback runs, so a stray number in the list is reported as a wrong
        // entry and not as an entry with a missing member.
        if (!list[i].is_object()) throw C::ContentError(file, at, "expected an object");
        read(list[i], at);
    }
}

// The member `key` of the record at `at`, which must be there.
const nlohmann::json& Required(const nlohmann::json& record, const char* key, const std::string& at,
                               const std::string& file) {
    // Only presence is checked: a null value counts as there and is left to the caller's reader.
    auto it = record.find(key);
    if (it == record.end()) throw C::ContentError(file, at + "." + key, "missing");
    return *it;
}

// Linear search in file order, returning a reference into the caller's vector. When two records
// name the same mode, the first wins and the later one is never reached.
const BodyTypesPerLevel& RecordFor(const std::vector<BodyTypesPerLevel>& records, ModeId mode) {
    for (const auto& record : records)
        if (record.modeId == mode) return record;
    throw ZEMTFramework::Core::KeyNotFoundException("BodyTypesPerLevelStaticData has no body types for mode " +
                                                    std::to_string(static_cast<int>(mode)));
}

}  // namespace

TrailConfig TrailConfig::FromJson(const nlohmann::json& json, const std::string& file) {
    TrailConfig t;
    auto purchase = json.find("Purchase");
    // Purchase is mandatory because its ID is the key under which ConfigService stores the trail.
    // A null value fails here too, as it is not an object.
    if (purchase == json.end() || !purchase->is_object())
        throw C::ContentError(file, "Purchase", "expected {\"ID\": id, \"Kind\": name}");
    t.Purchase.ID = C::Int(*purchase, "ID", file);
    t.Purchase.Kind = C::TextOr(*purchase, "Kind", file);
    t.Texture = C::TextOr(json, "Texture", file);
    const auto& gradient = C::List(json, "Gradient", file);
    // The order of the colours is kept, since ColourGradient spreads them by position.
    for (std::size_t i = 0; i < gradient.size(); ++i)
        t.Gradient.push_back(C::Colour(gradient[i], "Gradient[" + std::to_string(i) + "]", file));
    t._colorAlpha = C::FloatOr(json, "_colorAlpha", 0.5f, file);
    t.TrailIcon = C::TextOr(json, "TrailIcon", file);
    return t;
}

BodyColorStaticData BodyColorStaticData::FromJson(const nlohmann::json& json, const std::string& file) {
    BodyColorStaticData d;
    // A missing or null Sprites leaves the map empty; any other value that is not an object is an
    // error.
    if (auto sprites = json.find("Sprites"); sprites != json.end() && !sprites->is_null()) {
        if (!sprites->is_object()) throw C::ContentError(file, "Sprites", "expected an object of body types");
        for (const auto& [type, sprite] : sprites->items()) {
            const std::string field = "Sprites." + type;
            // The key is wrapped as a JSON string because ReadBodyType takes a JSON value. An
            // unusable key or sprite is then reported under a path such as "Sprites.CatGirl".
            const BodyType body = ReadBodyType(nlohmann::json(type), field, file);
            if (!sprite.is_string()) throw C::ContentError(file, field, "expected a sprite name");
            d.Sprites[body] = sprite.get<std::string>();
        }
    }
    // Optional: without it the material pointer stays null, so users of the record must check it.
    if (auto material = json.find("BodyPartOnGroundMaterial"); material != json.end() && !material->is_null())
        d.BodyPartOnGroundMaterial =
            engine::Material::FromJson(*material, file + ": field \"BodyPartOnGroundMaterial\"");
    return d;
}

std::vector<BodyType> BodyTypesPerLevelStaticData::GetTypesForLevel(ModeId mode) const {
    return RecordFor(BodyTypes, mode).Types;
}

std::vector<BodyType> BodyTypesPerLevelStaticData::GetOptionalForLevel(ModeId mode) const {
    return RecordFor(BodyTypes, mode).OptionalAllowed;
}

BodyTypesPerLevelStaticData BodyTypesPerLevelStaticData::FromJson(const nlohmann::json& json, const std::string& file) {
    BodyTypesPerLevelStaticData d;
    ForEachRecord(json, "BodyTypes", file, [&](const nlohmann::json& entry, const std::string& at) {
        BodyTypesPerLevel record;
        // Read outside the try below, because this path already starts with the record's place and
        // the catch would add it a second time.
        record.modeId = static_cast<ModeId>(C::Enum(Required(entry, "modeId", at, file), kModes, at + ".modeId", file));
        try {
            record.Types = EnumList<BodyType>(entry, "Types", BodyTypeNames, file);
            record.OptionalAllowed = EnumList<BodyType>(entry, "OptionalAllowed", BodyTypeNames, file);
        } catch (const C::ContentError& e) {
            // EnumList sees only the entry, so its errors name a field like "Types[1]". Rethrowing
            // with the place in front gives "BodyTypes[0].Types[1]", which points to one line of
            // the content.
            throw C::ContentError(file, at + "." + e.Field, e.Message);
        }
        d.BodyTypes.push_back(std::move(record));
    });
    return d;
}

GameFactoryStaticData GameFactoryStaticData::FromJson(const nlohmann::json& json, const std::string& file) {
    GameFactoryStaticData d;
    d.PauseManagerPrefab = C::TextOr(json, "PauseManagerPrefab", file);
    d.PlayerSpawnPoint = Point(json, "PlayerSpawnPoint", file);
    d.FinishGamePoint = Point(json, "FinishGamePoint", file);
    d.PlayerLavaSafeSpawnPoints = C::Vec3List(json, "PlayerLavaSafeSpawnPoints", file);
    d.PartOnGroundPrefab = C::TextOr(json, "PartOnGroundPrefab", file);
    d.PlayerPrefab = C::TextOr(json, "PlayerPrefab", file);
    d.CinemachineCameraPrefab = C::TextOr(json, "CinemachineCameraPrefab", file);
    d.Phase1Prefab = C::TextOr(json, "Phase1Prefab", file);
    d.Phase2Prefab = C::TextOr(json, "Phase2Prefab", file);
    d.SpawnPoints = C::Vec3List(json, "SpawnPoints", file);
    // The fallback of 1 repeats the member's default in the header; change both together.
    d.DropSpawnRange = C::FloatOr(json, "DropSpawnRange", 1.f, file);
    d.CataclysmManagerPrefab = C::TextOr(json, "CataclysmManagerPrefab", file);
    d.TornadoPrefab = C::TextOr(json, "TornadoPrefab", file);
    d.LavaPrefab = C::TextOr(json, "LavaPrefab", file);
    d.TsunamiPrefab = C::TextOr(json, "TsunamiPrefab", file);
    d.MrBlackPrefab = C::TextOr(json, "MrBlackPrefab", file);
    d.RedGreenLightPrefab = C::TextOr(json, "RedGreenLightPrefab", file);
    return d;
}

RedGreenLightConfig RedGreenLightConfig::FromJson(const nlohmann::json& json, const std::string& file) {
    RedGreenLightConfig d;
    d.PlayerSpawnPosition = Point(json, "PlayerSpawnPosition", file);
    d.BodyPartsSpawnPositions = C::Vec3List(json, "BodyPartsSpawnPositions", file);
    // Durations, chances and delays left out read as 0, the same as the members' defaults.
    d.MinRedLightDuration = C::FloatOr(json, "MinRedLightDuration", 0.f, file);
    d.MaxRedLightDuration = C::FloatOr(json, "MaxRedLightDuration", 0.f, file);
    d.MinGreenLightDuration = C::FloatOr(json, "MinGreenLightDuration", 0.f, file);
    d.MaxGreenLightDuration = C::FloatOr(json, "MaxGreenLightDuration", 0.f, file);
    d.TimeForKill = C::FloatOr(json, "TimeForKill", 0.f, file);
    // C::Int is given no fallback, so the key is tested first; left out, the count stays 0.
    if (json.contains("MaxFakeShots")) d.MaxFakeShots = C::Int(json, "MaxFakeShots", file);
    d.FakeShotChance = C::FloatOr(json, "FakeShotChance", 0.f, file);
    d.FakeShotRollInterval = C::FloatOr(json, "FakeShotRollInterval", 0.f, file);
    d.BotMovePoints = C::Vec3List(json, "BotMovePoints", file);
    d.MinBotDelay = C::FloatOr(json, "MinBotDelay", 0.f, file);
    d.MaxBotDelay = C::FloatOr(json, "MaxBotDelay", 0.f, file);
    return d;
}

BabyPhaseStaticData BabyPhaseStaticData::FromJson(const nlohmann::json& json, const std::string& file) {
    BabyPhaseStaticData d;
    d.LevelPrefab = C::TextOr(json, "LevelPrefab", file);
    d.PlayerPrefab = C::TextOr(json, "PlayerPrefab", file);
    // Both points fall back to the origin when left out.
    d.PlayerSpawnPoint = Point(json, "PlayerSpawnPoint", file);
    d.FinishGamePoint = Point(json, "FinishGamePoint", file);
    d.BodyPrefab = C::TextOr(json, "BodyPrefab", file);
    d.ArmPrefab = C::TextOr(json, "ArmPrefab", file);
    d.LegPrefab = C::TextOr(json, "LegPrefab", file);
    d.SpawnPoints = C::Vec3List(json, "SpawnPoints", file);
    return d;
}

CataclysmStaticData CataclysmStaticData::FromJson(const nlohmann::json& json, const std::string& file) {
    CataclysmStaticData d;
    // A cataclysm listed twice stays in the list twice.
    d.Phase1Cataclysms = EnumList<Cataclysm>(json, "Phase1Cataclysms", kCataclysms, file);
    d.Phase2Cataclysms = EnumList<Cataclysm>(json, "Phase2Cataclysms", kCataclysms, file);
    // The fallback is the new record's own value, so the defaults live only in the header: without
    // the field the interval stays 60, and TsunamiSpeed below stays 5.
    d.CataclysmInterval = C::FloatOr(json, "CataclysmInterval", d.CataclysmInterval, file);
    d.TornadoWayPoints = C::Vec3List(json, "TornadoWayPoints", file);
    d.TornadoLifetime = C::FloatOr(json, "TornadoLifetime", d.TornadoLifetime, file);
    d.TornadoSpeed = C::FloatOr(json, "TornadoSpeed", d.TornadoSpeed, file);
    d.LavaStartingPos = Point(json, "LavaStartingPos", file);
    d.LavaEndPos = Point(json, "LavaEndPos", file);
    d.LavaSpeed = C::FloatOr(json, "LavaSpeed", d.LavaSpeed, file);
    d.TsunamiStartingPos = Point(json, "TsunamiStartingPos", file);
    d.TsunamiEndPos = Point(json, "TsunamiEndPos", file);
    d.TsunamiSpeed = C::FloatOr(json, "TsunamiSpeed", d.TsunamiSpeed, file);
    d.MrBlackLifetime = C::FloatOr(json, "MrBlackLifetime", d.MrBlackLifetime, file);
    d.MrBlackSpeed = C::FloatOr(json, "MrBlackSpeed", d.MrBlackSpeed, file);
    return d;
}

CharacterSelectWindowConfig CharacterSelectWindowConfig::FromJson(const nlohmann::json& json, const std::string& file) {
    CharacterSelectWindowConfig d;
    // The callback runs only during this call, so capturing the local record and file name by
    // reference holds. Characters keep the order of the content, repeats included.
    ForEachRecord(json, "CharactersAvailable", file, [&](const nlohmann::json& entry, const std::string& at) {
        CharacterSetup setup;
        // An entry without a body type is an error, reported as "CharactersAvailable[0].BodyType"
        // for the first one.
        setup.BodyType = ReadBodyType(Required(entry, "BodyType", at, file), at + ".BodyType", file);
        setup.Preview = C::TextOr(entry, "Preview", file);
        d.CharactersAvailable.push_back(std::move(setup));
    });
    return d;
}

}  // namespace Game
