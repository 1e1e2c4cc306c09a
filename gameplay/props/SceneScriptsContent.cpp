// The seats, areas, the cable car and the scene utility scripts as content
// names them (data/README.md lists the fields).
#include "gameplay/props/SceneScriptsContent.h"

#include "engine/app/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Colliders.h"
#include "engine/render-state/Rendering.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "gameplay/content/ContentReading.h"
#include "gameplay/props/InteractiveAreas.h"
#include "gameplay/props/SceneUtilities.h"

namespace Parkour {
namespace {

using namespace Content;
using engine::ComponentRegistry;

PlayerAnimationId AnimationId(const json& j, PlayerAnimationId fallback) {
    std::string name = fallback == PlayerAnimationId::Sitting ? "Sitting" : "Dancing";
    Read(j, "animationId", name);
    if (name == "Sitting") return PlayerAnimationId::Sitting;
    if (name == "Dancing") return PlayerAnimationId::Dancing;
    throw std::runtime_error("field \"animationId\" must be \"Sitting\" or \"Dancing\"");
}

void ReadSeat(PlayerSitPlace& c, const json& j) {
    Only(j, {"playerOffset", "triggerCollider", "animationId", "gizmosRadius"});
    Read(j, "playerOffset", c.playerOffset);
    Read(j, "gizmosRadius", c.gizmosRadius);
    c.animationId = AnimationId(j, c.animationId);
    ObjectLink(c, j, "triggerCollider", &PlayerSitPlace::triggerCollider, "PlayerSitPlace");
}

void ReadBotSeats(FillSitPlacesWithBots& c, const json& j) {
    Only(j, {"sitPlaces", "botPrefab", "minBotsFillRatio", "maxBotsFillRatio"});
    Read(j, "minBotsFillRatio", c.minBotsFillRatio);
    Read(j, "maxBotsFillRatio", c.maxBotsFillRatio);
    if (c.minBotsFillRatio < 0.f || c.maxBotsFillRatio > 1.f || c.minBotsFillRatio > c.maxBotsFillRatio)
        throw std::runtime_error("fields \"minBotsFillRatio\" and \"maxBotsFillRatio\" must be 0 <= min <= max <= 1");
    ObjectListLink(c, j, "sitPlaces", &FillSitPlacesWithBots::sitPlaces, "FillSitPlacesWithBots");
    ObjectLink(c, j, "botPrefab", &FillSitPlacesWithBots::botPrefab, "FillSitPlacesWithBots");
}

void ReadLift(PlatterLift& c, const json& j) {
    Only(j, {"sitPlace", "startPos", "endPos", "speed", "releaseSpeed"});
    Read(j, "speed", c.speed);
    Read(j, "releaseSpeed", c.releaseSpeed);
    ObjectLink(c, j, "sitPlace", &PlatterLift::sitPlace, "PlatterLift");
    ObjectLink(c, j, "startPos", &PlatterLift::startPos, "PlatterLift");
    ObjectLink(c, j, "endPos", &PlatterLift::endPos, "PlatterLift");
}

void ReadNickNames(NickNameManger& c, const json& j) {
    Only(j, {"nicknameText", "nicknameBackground", "botNames"});
    std::string path;
    Read(j, "botNames", path);
    if (!path.empty()) {
        auto text = engine::Resources::LoadText(path);
        if (!text) throw std::runtime_error("field \"botNames\": no text \"" + path + "\"");
        c.botNames = *text;
    }
    ObjectLink(c, j, "nicknameText", &NickNameManger::nicknameText, "NickNameManger");
    ObjectLink(c, j, "nicknameBackground", &NickNameManger::nicknameBackground, "NickNameManger");
}

void ReadMenus(MenuManager& c, const json& j) {
    static const char* names[MenuManager::Count] = {"SplashScreen",      "mainMenuScreen", "SettingsScreen",
                                                    "LeaderBoardScreen", "LevelScreen",    "ShopScreen",
                                                    "StatsScreen",       "SucessDialog",   "GameplayScreen"};
    Only(j, {"SplashScreen", "mainMenuScreen", "SettingsScreen", "LeaderBoardScreen", "LevelScreen", "ShopScreen",
             "StatsScreen", "SucessDialog", "GameplayScreen", "currentScreen"});
    for (int i = 0; i < MenuManager::Count; ++i) {
        if (!j.contains(names[i])) continue;
        const std::string path = Text(j.at(names[i]), names[i]);
        const std::string where = std::string("MenuManager.") + names[i];
        ContentLinks::Of(*c.gameObject()).Add([i, path, where](engine::GameObject& self) {
            MenuManager* menu = self.GetComponent<MenuManager>();
            engine::GameObject* screen = ContentLinks::FindObject(self, path, where);
            if (menu && screen) menu->screens[std::size_t(i)] = screen;
        });
    }
    ObjectLink(c, j, "currentScreen", &MenuManager::currentScreen, "MenuManager");
}

}  // namespace

void RegisterSceneScriptBehaviours() {
    ComponentRegistry::Register<PlayerSitPlace>("PlayerSitPlace", ReadSeat);
    ComponentRegistry::Register<FillSitPlacesWithBots>("FillSitPlacesWithBots", ReadBotSeats);
    ComponentRegistry::Register<PlayerAnimationArea>("PlayerAnimationArea", [](PlayerAnimationArea& c, const json& j) {
        Only(j, {"animationId"});
        c.animationId = AnimationId(j, c.animationId);
    });
    ComponentRegistry::Register<ChangeCharacterArea>("ChangeCharacterArea", [](ChangeCharacterArea& c, const json& j) {
        Only(j, {"bodyType"});
        std::string name = Game::ToString(c.bodyType);
        Read(j, "bodyType", name);
        std::optional<Game::BodyType> type = Game::BodyTypeFromName(name);
        if (type) c.bodyType = *type;
        else throw std::runtime_error("field \"bodyType\": unknown name \"" + name + "\"");
    });
    ComponentRegistry::Register<CollisionSound>("CollisionSound", [](CollisionSound& c, const json& j) {
        Only(j, {"audioSource"});
        ObjectLink(c, j, "audioSource", &CollisionSound::audioSource, "CollisionSound");
    });
    ComponentRegistry::Register<NickNameManger>("NickNameManger", ReadNickNames);
    ComponentRegistry::Register<BackgroundMusicFade>("BackgroundMusicFade", [](BackgroundMusicFade& c, const json& j) {
        Only(j, {"startFadeOutRadius", "disableRadius"});
        Read(j, "startFadeOutRadius", c.startFadeOutRadius);
        Read(j, "disableRadius", c.disableRadius);
    });
    ComponentRegistry::Register<PlatterLift>("PlatterLift", ReadLift);

    ComponentRegistry::Register<FerrisWheel_Rotation>("FerrisWheel_Rotation",
                                                      [](FerrisWheel_Rotation& c, const json& j) {
                                                          Only(j, {"speed"});
                                                          Read(j, "speed", c.speed);
                                                      });
    ComponentRegistry::Register<FerrisWheel_SeatsPos>("FerrisWheel_SeatsPos",
                                                      [](FerrisWheel_SeatsPos&, const json& j) { Only(j, {}); });
    ComponentRegistry::Register<SimpleMover>("SimpleMover", [](SimpleMover& c, const json& j) {
        Only(j, {"forward", "curve", "MoveTime", "speed", "RandomFactorScale"});
        Read(j, "forward", c.forward);
        Read(j, "MoveTime", c.MoveTime);
        Read(j, "speed", c.speed);
        Read(j, "RandomFactorScale", c.RandomFactorScale);
        if (j.contains("curve")) c.curve = engine::AnimationCurve::FromJson(j.at("curve"));
    });
    ComponentRegistry::Register<RotationAnimation>("RotationAnimation", [](RotationAnimation& c, const json& j) {
        Only(j, {"rotationSpeed", "direction"});
        Read(j, "rotationSpeed", c.rotationSpeed);
        Read(j, "direction", c.direction);
    });
    ComponentRegistry::Register<MenuManager>("MenuManager", ReadMenus);
    ComponentRegistry::Register<Loading>("Loading", [](Loading& c, const json& j) {
        Only(j, {"loadingFill", "MainScreen"});
        ObjectLink(c, j, "loadingFill", &Loading::loadingFill, "Loading");
        ObjectLink(c, j, "MainScreen", &Loading::MainScreen, "Loading");
    });
    ComponentRegistry::Register<MySounder>("MySounder", [](MySounder&, const json& j) { Only(j, {}); });
    ComponentRegistry::Register<ButtonSound>("ButtonSound", [](ButtonSound& c, const json& j) {
        Only(j, {"soundOnClick", "soundOnHover", "soundOnUnHover", "useSet1Sounds", "useSet2Sounds"});
        Read(j, "soundOnClick", c.soundOnClick);
        Read(j, "soundOnHover", c.soundOnHover);
        Read(j, "soundOnUnHover", c.soundOnUnHover);
        Read(j, "useSet1Sounds", c.useSet1Sounds);
        Read(j, "useSet2Sounds", c.useSet2Sounds);
    });
    ComponentRegistry::Register<SoundOnEnable>("SoundOnEnable", [](SoundOnEnable& c, const json& j) {
        Only(j, {"onEnableSound"});
        ObjectLink(c, j, "onEnableSound", &SoundOnEnable::onEnableSound, "SoundOnEnable");
    });
    ComponentRegistry::Register<FXController>("FXController", [](FXController& c, const json& j) {
        Only(j, {"particle"});
        ObjectLink(c, j, "particle", &FXController::particle, "FXController");
    });
}

}  // namespace Parkour
