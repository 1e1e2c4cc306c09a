#pragma once
// The scriptable framework's classes that headers elsewhere name by pointer
// or reference only: include this in place of writing the declarations out.
// Grouped by the room that defines each.

namespace MorvaneFramework {

// assets/
class ScriptableObject;
class ScriptableAssets;

// variables/
class IntVariable;
class FloatVariable;
class BoolVariable;
class StringVariable;
class StringListVariable;
class Saver;
class ITimerSaver;
class Leaderboard;
class Leaderboards;

// channels/
class VoidEventChannel;
class UIVoidEventChannel;
class CheckWinEvent;
class EnableAimIndicatorPanelEvent;
class GameInitializer;
class InitializableSO;

// timers/
class Timer;
class PauseManager;

// app/
class FXPool;
class Language;
class LocalizationData;

// ui/
class UIController;
class UIScreen;
class UISceneContext;
class UITimerCounter;
// NOLINTNEXTLINE(bugprone-forward-declaration-namespace): DunroFramework has a button of this name too.
class UILanguageButton;

// shop/
class CurrencyDefinition;
class UICurrencyBuyButton;
class Purchase;

// skins/
class FunnySkin;
class UIFunnySkinsScreen;
class UIFunnySkinSelector;
class UIFunnySkinColorPickButton;

}  // namespace MorvaneFramework
