#pragma once
// The colour tower: 30 rings of coloured blocks to climb to the finish.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/GameObject.h"
#include "gameplay/modes/ColorCycle.h"
#include "gameplay/modes/LevelEndScreen.h"

namespace ColorModes {

class ColorTowerManager;

class TowerGenerator : public engine::Behaviour {
public:
    std::string finishKey, prefabKey;  // templates
    float finishForwardOffset = 0.f;
    float Radius = 5.f, angleDegrees = 10.f, heightStep = 1.f;
    int rings = 30;  // `ObjectsVar` when it is linked
    MorvaneFramework::IntVariable* ObjectsVar = nullptr;
    std::string objectsVarKey;
    std::string towerParentPath;
    glm::vec3 scale{1.f}, finishScale{1.f};

    // Builds the tower from the ring and finish templates under the tower
    // parent; fills the navigation data and hands every block to `manager`.
    void Generate(engine::GameObject& ring, engine::GameObject* finish, const ColorsDataSO& colors,
                  AINavigationData& nav, ColorGameManager& manager);
    engine::Transform* TowerParent();
};

class ColorTowerManager : public ColorGameManager {
public:
    MorvaneFramework::IntVariable* elapsedTimeToRemoveBlock = nullptr;
    MorvaneFramework::VoidEventChannel *OnBotSpawnStarted = nullptr, *closeBotsPopup = nullptr,
                                       *onPlayerFinished = nullptr;
    float ElapsedTimeToRemoveBlock() const override;

protected:
    const char* LogSource() const override { return "ColorTower"; }
    void LinkOwnAssets() override;
    void BuildCourse() override;
    void OnSpawnStarted() override;
    void OnSpawnEnded() override;
    void WriteElapsed(int seconds) override;
};

class ColorBot : public ColorBotBase {
public:
    // The tuning, taken from these variables when the bot is made (a
    // variable not given leaves the template's value).
    MorvaneFramework::FloatVariable *needTimeForColorVar = nullptr, *wrongColorChanceVar = nullptr,
                                    *continueMovingChanceVar = nullptr, *speedVar = nullptr;
    std::string needTimeForColorKey, wrongColorChanceKey, continueMovingChanceKey, speedKey;

    ColorBot() = default;
    ColorBot(const ColorBot& other);
    void Awake() override;
    void SetState(BotState next) override;
    void OnGameStart() override;

protected:
    void OnWaitingChanged() override;
    void OnOtherGround(bool wasAirborne) override;

private:
    void CalculateNextCell();
    void CalculatePathToNextColor();
    void CalculatePathToTower();
    Gameplay::ModeAssets assets;
};

// The level-end popup of the tower (its own file).
using UI_LevelEndScreen = Gameplay::UI_LevelEndScreen;

class ColorTowerFinish : public engine::Behaviour {
public:
    MorvaneFramework::VoidEventChannel* OnPlayerEntered = nullptr;
    std::string onPlayerEnteredKey;
    void Awake() override;
    void OnTriggerEnter(engine::Component& other) override;

private:
    Gameplay::ModeAssets assets;
};

}  // namespace ColorModes
