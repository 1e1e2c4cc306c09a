/*
 * Takes one pooled particle effect through its life: copied from a template, played, stopped,
 * returned by its own Update and handed out again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "MorvaneFramework/app/FXPool.h"
#include "engine/driver/Engine.h"
#include "engine/render-state/Rendering.h"

namespace {

using namespace MorvaneFramework;

TEST(FXPoolTest, AnEffectGoesBackToItsPoolWhenItsParticlesStop) {
    engine::Engine game;
    auto prefab = engine::GameObject::CreateTemplate("Sparks");
    auto* fx = prefab->AddComponent<PooledFX>();
    fx->particle = prefab->AddComponent<engine::ParticleSystem>();
    FXPool pool;
    pool.prefab = fx;
    // The pool is a plain local here, so the test makes this call itself before the first Get.
    pool.OnEnable();

    PooledFX* a = pool.Get();
    ASSERT_NE(a, fx);
    EXPECT_EQ(a->particle, a->GetComponent<engine::ParticleSystem>());  // the copy's own effect
    EXPECT_EQ(a->pool, &pool);
    a->Update();  // never played: stays out
    EXPECT_EQ(pool.CountInactive(), 0u);
    a->particle->Play();
    a->Update();
    EXPECT_TRUE(a->gameObject()->activeSelf());
    a->particle->Stop();
    a->Update();
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(pool.CountInactive(), 1u);

    EXPECT_EQ(pool.Get(), a);  // reused, active, and waiting for its next stop
    EXPECT_TRUE(a->gameObject()->activeSelf());
    // The test has not played the particles since their stop, so this Update shows that the
    // earlier play no longer counts after reuse.
    a->Update();
    EXPECT_EQ(pool.CountInactive(), 0u);
}

}  // namespace
