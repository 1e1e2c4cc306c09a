#pragma once
// What the ad placement systems keep on the ads-manager entity: whether the
// timer offers interstitials, the cooldown length and the running cooldown,
// and the tags that switch ads off or keep a cooldown across a reset.
#include "components/counters/CounterComponents.h"
#include "core/base/Markers.h"
#include "core/counters/ICounter.h"
#include "core/types/BaseComponent.h"
#include "core/types/IComponent.h"

namespace Components {

ZEMT_DOC(Doc::Ads, "the settings of the interstitial ads")
ZEMT_COMPONENT
class InterstitialAdSettingsComponent : public ZEMTFramework::Core::BaseComponent {
public:
    // The timer path offers an ad break every second it finds the gates open.
    ZEMT_STORED bool UseTimerToShowAds = false;
};

// Ads are switched off for the run.
ZEMT_DOC(Doc::Ads, Doc::Tag, Doc::Global, "the player has no ads")
ZEMT_COMPONENT
class NoAdsGlobalTagComponent : public ZEMTFramework::Core::BaseComponent,
                                public ZEMTFramework::Core::IWorldSingleComponent {};

// The ad cooldown in seconds; the remote configuration sets its base value.
ZEMT_DOC(Doc::Ads, Doc::Timers, "a cooldown counting down")
ZEMT_COMPONENT
class CooldownComponent : public ModifiableFloatCounterComponent {
public:
    static constexpr int CounterId = 1242219013;
    ZEMT_STORED float value = 0.7f;

    int Id() const override { return CounterId; }
    float SetupValue() const override { return value; }
};

// A running cooldown: seconds left. Removed from the entity when it ends.
ZEMT_DOC(Doc::Ads, Doc::Tag, "marks what is on cooldown")
ZEMT_COMPONENT
class OnCooldownTagComponent : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::ICounter<float> {
public:
    static constexpr int CounterId = -1891142754;
    float cooldown = 0.f;

    int Id() const override { return CounterId; }
    float Value() const override { return cooldown; }
    void SetValue(float v) override { cooldown = v; }
    void ChangeValue(float d) override { cooldown += d; }
};

// The entity keeps its running cooldown when the game resets.
ZEMT_DOC(Doc::Ads, Doc::Tag, Doc::Global, "marks the global ad cooldown")
ZEMT_COMPONENT
class GlobalCooldownTagComponent : public ZEMTFramework::Core::BaseComponent {};

}  // namespace Components
