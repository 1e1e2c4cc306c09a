#pragma once
// The editor-set links of the game-flow state systems: the descriptions the
// service boot builds from, and the scriptable assets (by name) and
// templates (by key) the menu and level states use. The systems resolve the
// names when they are initialised; a name that finds nothing leaves that
// link empty and its step is passed over.
#include <string>
#include <vector>

#include "MorvaneFramework/Fwd.h"
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"
#include "game/services/DescriptionsLibrary.h"

namespace Components {

ZEMT_DOC(Doc::GameLogic, Doc::Legacy, "the library of descriptions")
ZEMT_COMPONENT
class DescriptionsLibraryComponent : public ZEMTFramework::Core::BaseComponent {
public:
    // The folder of "DescriptionsLibrary" and of the description assets it lists.
    ZEMT_STORED std::string descriptionsFolder = "StaticData/Services";
    // The environment: the mobile flag (a bool variable) and the languages.
    ZEMT_STORED std::string isMobile = "IsMobile";
    ZEMT_STORED std::string localizationData = "LocalizationData";

    Game::DescriptionsLibrary DescriptionsLibrary;
    // Initialised at the end of the boot, in order.
    std::vector<MorvaneFramework::InitializableSO*> InitializableSO;
};

ZEMT_DOC(Doc::GameState, Doc::Legacy, "links the legacy main menu to its game state")
ZEMT_COMPONENT
class LegacyMainMenuStateComponent : public ZEMTFramework::Core::BaseComponent {
public:
    ZEMT_STORED std::string onEnteredMainMenuEvent = "OnEnteredMainMenuEvent";
    // The template key of the menu's character figure.
    ZEMT_STORED std::string characterPreview = "CharacterPreview";
};

ZEMT_COMPONENT
class LegacyLevelInProgressStateComponent : public ZEMTFramework::Core::BaseComponent {
public:
    ZEMT_STORED std::string checkWinEvent = "CheckWinEvent";
};

ZEMT_COMPONENT
class LegacyWinStateComponent : public ZEMTFramework::Core::BaseComponent {
public:
    ZEMT_STORED int rewardAmount = 0;
    ZEMT_STORED std::string playerScore = "PlayerScore";
    int RewardAmount() const { return rewardAmount; }
};

}  // namespace Components
