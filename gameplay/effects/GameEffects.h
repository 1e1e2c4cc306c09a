#pragma once
// Every game effect: the service and the effects it switches (gravity; fog,
// sky and grey scale; the cat grab) and the cataclysm zones' full-screen tint.
#include "gameplay/effects/AssetGameEffects.h"
#include "gameplay/effects/CatGrabEffect.h"
#include "gameplay/effects/EffectsContent.h"
#include "gameplay/effects/GameEffectService.h"
#include "gameplay/effects/GravityEffect.h"
#include "gameplay/effects/TimedGameEffect.h"
#include "gameplay/effects/UIEffects.h"
