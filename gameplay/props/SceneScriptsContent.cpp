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

// Turns the content name into the enum. The search starts from the fallback's own name, so a file
// without the field keeps the value the component already has. Matching is exact: "sitting"
// throws.
PlayerAnimationId AnimationId(const json& j, PlayerAnimationId fallback) {
    std::string name = fallback == PlayerAnimationId::Sitting ? "Sitting" : "Dancing";
    Read(j, "animationId", name);
    if (name == "Sitting") return PlayerAnimationId::Sitting;
    if (name == "Dancing") return PlayerAnimationId::Dancing;
    throw std::runtime_error("field \"animationId\" must be \"Sitting\" or \"Dancing\"");
}

// animationId is named separately because it is text that must become an enum; the other fields go
// straight into their members.
void ReadSeat(PlayerSitPlace& c, const json& j) {
    ReadFields(c, j, "PlayerSitPlace", {"animationId"}, Field{"playerOffset", &PlayerSitPlace::playerOffset},
               Field{"gizmosRadius", &PlayerSitPlace::gizmosRadius},
               Field{"triggerCollider", &PlayerSitPlace::triggerCollider});
    c.animationId = AnimationId(j, c.animationId);
}

void ReadBotSeats(FillSitPlacesWithBots& c, const json& j) {
    Only(j, {"sitPlaces", "botPrefab", "minBotsFillRatio", "maxBotsFillRatio"});
    Read(j, "minBotsFillRatio", c.minBotsFillRatio);
    Read(j, "maxBotsFillRatio", c.maxBotsFillRatio);
    // Checked after both reads, so a file that gives only one ratio is tested against the
    // component's existing value for the other. The three tests together keep both within 0 to 1:
    // 0.5 and 0.5 pass, while 0.8 and 0.5 throw.
    if (c.minBotsFillRatio < 0.f || c.maxBotsFillRatio > 1.f || c.minBotsFillRatio > c.maxBotsFillRatio)
        throw std::runtime_error("fields \"minBotsFillRatio\" and \"maxBotsFillRatio\" must be 0 <= min <= max <= 1");
    ObjectListLink(c, j, "sitPlaces", &FillSitPlacesWithBots::sitPlaces, "FillSitPlacesWithBots");
    ObjectLink(c, j, "botPrefab", &FillSitPlacesWithBots::botPrefab, "FillSitPlacesWithBots");
}

// In content botNames is the path of a text resource, but the component stores the text itself. No
// path leaves the component's names unchanged, and a path that cannot be loaded throws with that
// path in the message.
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
    // Indexed by MenuManager::Screen, so the order must follow the enum: names[5] is "ShopScreen"
    // because Shop is 5. A new screen needs an entry in the enum, here and in the list of
    // permitted keys below; an entry left out here would be a null pointer.
    static const char* names[MenuManager::Count] = {"SplashScreen",      "mainMenuScreen", "SettingsScreen",
                                                    "LeaderBoardScreen", "LevelScreen",    "ShopScreen",
                                                    "StatsScreen",       "SucessDialog",   "GameplayScreen"};
    Only(j, {"SplashScreen", "mainMenuScreen", "SettingsScreen", "LeaderBoardScreen", "LevelScreen", "ShopScreen",
             "StatsScreen", "SucessDialog", "GameplayScreen", "currentScreen"});
    for (int i = 0; i < MenuManager::Count; ++i) {
        // A screen the file does not mention keeps its handle as it was, which MenuManager skips
        // when it is empty.
        if (!j.contains(names[i])) continue;
        const std::string path = Text(j.at(names[i]), names[i]);
        const std::string where = std::string("MenuManager.") + names[i];
        // The screen is found when the link runs, not while the fields are being read. The
        // callback holds copies of the index and strings and looks up the MenuManager on the
        // object it is handed, so it does not depend on c or the loop variables after this
        // function returns.
        ContentLinks::Of(*c.gameObject()).Add([i, path, where](engine::GameObject& self) {
            MenuManager* menu = self.GetComponent<MenuManager>();
            engine::GameObject* screen = ContentLinks::FindObject(self, path, where);
            // An object that is not found leaves the slot alone instead of overwriting it with
            // null.
            if (menu && screen) menu->screens[std::size_t(i)] = screen;
        });
    }
    ObjectLink(c, j, "currentScreen", &MenuManager::currentScreen, "MenuManager");
}

}  // namespace

// Ties each content name to its component type. The strings are what content files spell out,
// "NickNameManger" included, so changing one breaks the files that use it. Types whose fields map
// directly onto members use RegisterFields; those that need a conversion, a range check or a
// special link have a reader of their own.
void RegisterSceneScriptBehaviours() {
    ComponentRegistry::Register<PlayerSitPlace>("PlayerSitPlace", ReadSeat);
    ComponentRegistry::Register<FillSitPlacesWithBots>("FillSitPlacesWithBots", ReadBotSeats);
    ComponentRegistry::Register<PlayerAnimationArea>("PlayerAnimationArea", [](PlayerAnimationArea& c, const json& j) {
        Only(j, {"animationId"});
        c.animationId = AnimationId(j, c.animationId);
    });
    ComponentRegistry::Register<ChangeCharacterArea>("ChangeCharacterArea", [](ChangeCharacterArea& c, const json& j) {
        Only(j, {"bodyType"});
        // Starts from the current type's name, so a file without the field converts back to the
        // same type. A name that BodyTypeFromName does not know gives an empty optional and
        // throws.
        std::string name = Game::ToString(c.bodyType);
        Read(j, "bodyType", name);
        std::optional<Game::BodyType> type = Game::BodyTypeFromName(name);
        if (type) c.bodyType = *type;
        else throw std::runtime_error("field \"bodyType\": unknown name \"" + name + "\"");
    });
    RegisterFields<CollisionSound>("CollisionSound", Field{"audioSource", &CollisionSound::audioSource});
    ComponentRegistry::Register<NickNameManger>("NickNameManger", ReadNickNames);
    RegisterFields<BackgroundMusicFade>("BackgroundMusicFade",
                                        Field{"startFadeOutRadius", &BackgroundMusicFade::startFadeOutRadius},
                                        Field{"disableRadius", &BackgroundMusicFade::disableRadius});
    using L = PlatterLift;
    RegisterFields<L>("PlatterLift", Field{"speed", &L::speed}, Field{"releaseSpeed", &L::releaseSpeed},
                      Field{"sitPlace", &L::sitPlace}, Field{"startPos", &L::startPos}, Field{"endPos", &L::endPos});

    RegisterFields<FerrisWheel_Rotation>("FerrisWheel_Rotation", Field{"speed", &FerrisWheel_Rotation::speed});
    // Takes no fields, since the seat works out its rotation from its parent alone.
    RegisterFields<FerrisWheel_SeatsPos>("FerrisWheel_SeatsPos");
    ComponentRegistry::Register<SimpleMover>("SimpleMover", [](SimpleMover& c, const json& j) {
        // The curve is named apart from the plain fields because it is built from its own JSON by
        // FromJson. Without it the component keeps its default constant curve.
        ReadFields(c, j, "SimpleMover", {"curve"}, Field{"forward", &SimpleMover::forward},
                   Field{"MoveTime", &SimpleMover::MoveTime}, Field{"speed", &SimpleMover::speed},
                   Field{"RandomFactorScale", &SimpleMover::RandomFactorScale});
        if (j.contains("curve")) c.curve = engine::AnimationCurve::FromJson(j.at("curve"));
    });
    // A direction of 0 is accepted here and becomes 1 when the component starts.
    RegisterFields<RotationAnimation>("RotationAnimation", Field{"rotationSpeed", &RotationAnimation::rotationSpeed},
                                      Field{"direction", &RotationAnimation::direction});
    ComponentRegistry::Register<MenuManager>("MenuManager", ReadMenus);
    // loadingFill may be left out: the loading routine then has no bar to fill and opens
    // MainScreen right after its opening delay.
    RegisterFields<Loading>("Loading", Field{"loadingFill", &Loading::loadingFill},
                            Field{"MainScreen", &Loading::MainScreen});
    RegisterFields<MySounder>("MySounder");
    using S = ButtonSound;
    RegisterFields<S>("ButtonSound", Field{"soundOnClick", &S::soundOnClick}, Field{"soundOnHover", &S::soundOnHover},
                      Field{"soundOnUnHover", &S::soundOnUnHover}, Field{"useSet1Sounds", &S::useSet1Sounds},
                      Field{"useSet2Sounds", &S::useSet2Sounds});
    // onEnableSound is optional, because SoundOnEnable looks for an object named "OnEnableSound"
    // when it has no source.
    RegisterFields<SoundOnEnable>("SoundOnEnable", Field{"onEnableSound", &SoundOnEnable::onEnableSound});
    // Without a particle link, FXController takes the particle system on its own object in Awake.
    RegisterFields<FXController>("FXController", Field{"particle", &FXController::particle});
}

}  // namespace Parkour
