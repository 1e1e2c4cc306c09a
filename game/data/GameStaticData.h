#pragma once
// The game's static configuration records, read from content resources
// under "StaticData/" (JSON; templates, sprites and textures by asset key,
// points as [x, y, z], enumerations by name). Each FromJson throws
// ContentError naming the file and the field.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/render-state/Gradient.h"
#include "engine/render-state/Material.h"
#include "engine/render-state/Texture2D.h"
#include "game/data/BodyType.h"
#include "game/data/GameModes.h"

namespace Game {

enum class PartType : std::uint8_t { LeftHand = 0, RightHand = 1, Body = 2, LeftLeg = 3, RightLeg = 4 };
enum class Cataclysm : std::uint8_t { Tornado = 0, Tsunami = 1, Lava = 2, MrBlack = 3 };

// A trail's offer: its ID is the trail's id; a "RewardPurchase" is obtained
// by watching a rewarded ad.
struct TrailPurchase {
    int ID = 0;
    std::string Kind;
};

struct TrailConfig {
    static constexpr const char* Folder = "StaticData/Configs/Trails";
    std::string name;
    TrailPurchase Purchase;
    std::string Texture;
    std::vector<engine::Color> Gradient;
    float _colorAlpha = 0.5f;
    std::string TrailIcon;
    // The authored texture, when one was handed over; used as is.
    std::shared_ptr<engine::Texture2D> AuthoredTexture;

    // The colours evenly spread over 0..1 (none: opaque white).
    engine::Gradient ColourGradient() const;
    // The authored texture when there is one; otherwise a new width x 1 RGBA
    // texture without mip levels sampled from the gradient, its alpha times
    // _colorAlpha. Nothing is cached: every call makes a new texture.
    std::shared_ptr<engine::Texture2D> GenerateTrailTexture(int width) const;
    std::shared_ptr<engine::Texture2D> TrailTexture() const { return GenerateTrailTexture(128); }
    static TrailConfig FromJson(const nlohmann::json& json, const std::string& file);
};

struct BodyColorStaticData {
    static constexpr const char* Path = "StaticData/BodyColorStaticData";
    std::map<BodyType, std::string> Sprites;
    std::shared_ptr<engine::Material> BodyPartOnGroundMaterial;
    static BodyColorStaticData FromJson(const nlohmann::json& json, const std::string& file);
};

struct BodyTypesPerLevel {
    ModeId modeId = ModeId::Unknown;
    std::vector<BodyType> Types;
    std::vector<BodyType> OptionalAllowed;
};

struct BodyTypesPerLevelStaticData {
    static constexpr const char* Path = "StaticData/BodyTypesPerLevelStaticData";
    std::vector<BodyTypesPerLevel> BodyTypes;
    // Copies from the first record of the mode; KeyNotFoundException when
    // no record names it.
    std::vector<BodyType> GetTypesForLevel(ModeId mode) const;
    std::vector<BodyType> GetOptionalForLevel(ModeId mode) const;
    static BodyTypesPerLevelStaticData FromJson(const nlohmann::json& json, const std::string& file);
};

struct GameFactoryStaticData {
    static constexpr const char* Path = "StaticData/GameFactoryStaticData";
    std::string PauseManagerPrefab;
    glm::vec3 PlayerSpawnPoint{0.f};
    glm::vec3 FinishGamePoint{0.f};
    std::vector<glm::vec3> PlayerLavaSafeSpawnPoints;
    std::string PartOnGroundPrefab;
    std::string PlayerPrefab;
    std::string CinemachineCameraPrefab;
    std::string Phase1Prefab;
    std::string Phase2Prefab;
    std::vector<glm::vec3> SpawnPoints;
    float DropSpawnRange = 1.f;
    std::string CataclysmManagerPrefab;
    std::string TornadoPrefab;
    std::string LavaPrefab;
    std::string TsunamiPrefab;
    std::string MrBlackPrefab;
    std::string RedGreenLightPrefab;
    static GameFactoryStaticData FromJson(const nlohmann::json& json, const std::string& file);
};

struct RedGreenLightConfig {
    static constexpr const char* Path = "StaticData/RedGreenLightConfig";
    glm::vec3 PlayerSpawnPosition{0.f};
    std::vector<glm::vec3> BodyPartsSpawnPositions;
    float MinRedLightDuration = 0.f, MaxRedLightDuration = 0.f;
    float MinGreenLightDuration = 0.f, MaxGreenLightDuration = 0.f;
    float TimeForKill = 0.f;
    int MaxFakeShots = 0;
    float FakeShotChance = 0.f;
    float FakeShotRollInterval = 0.f;
    std::vector<glm::vec3> BotMovePoints;
    float MinBotDelay = 0.f, MaxBotDelay = 0.f;
    static RedGreenLightConfig FromJson(const nlohmann::json& json, const std::string& file);
};

struct BabyPhaseStaticData {
    static constexpr const char* Path = "StaticData/BabyPhaseStaticData";
    std::string LevelPrefab;
    std::string PlayerPrefab;
    glm::vec3 PlayerSpawnPoint{0.f};
    glm::vec3 FinishGamePoint{0.f};
    std::string BodyPrefab;
    std::string ArmPrefab;
    std::string LegPrefab;
    std::vector<glm::vec3> SpawnPoints;
    static BabyPhaseStaticData FromJson(const nlohmann::json& json, const std::string& file);
};

struct CataclysmStaticData {
    static constexpr const char* Path = "StaticData/CataclysmStaticData";
    std::vector<Cataclysm> Phase1Cataclysms;
    std::vector<Cataclysm> Phase2Cataclysms;
    // A field left out keeps its default.
    float CataclysmInterval = 60.f;
    std::vector<glm::vec3> TornadoWayPoints;
    float TornadoLifetime = 30.f, TornadoSpeed = 1.f;
    glm::vec3 LavaStartingPos{0.f}, LavaEndPos{0.f};
    float LavaSpeed = 1.f;
    glm::vec3 TsunamiStartingPos{0.f}, TsunamiEndPos{0.f};
    float TsunamiSpeed = 5.f;
    float MrBlackLifetime = 60.f, MrBlackSpeed = 1.f;
    static CataclysmStaticData FromJson(const nlohmann::json& json, const std::string& file);
};

struct CharacterSetup {
    Game::BodyType BodyType = Game::BodyType::Unknown;
    std::string Preview;
};

struct CharacterSelectWindowConfig {
    static constexpr const char* Path = "StaticData/Configs/CharacterSelectMenu/CharacterSelectWindowConfig";
    std::vector<CharacterSetup> CharactersAvailable;
    static CharacterSelectWindowConfig FromJson(const nlohmann::json& json, const std::string& file);
};

}  // namespace Game
