/*
 * Checks the state that rendering reads, without drawing anything: gradients, textures, materials,
 * fog and environment settings, particles, lines and trails, and at the end an Animator built from
 * content. Plain values are tested alone, while components need a live Engine, created first in
 * the test. Content tests write JSON into a scratch folder and point the Application at it before
 * loading. Broken content is checked by its message, which has to say where the fault is.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/driver/Engine.h"
#include "engine/render-state/Gradient.h"
#include "engine/render-state/LineRenderer.h"
#include "engine/render-state/Material.h"
#include "engine/render-state/RenderSettings.h"
#include "engine/render-state/Rendering.h"
#include "engine/render-state/Texture2D.h"
#include "engine/scene/Prefab.h"
#include "support/EngineTestKit.h"

namespace {

using namespace engine;
using enginetest::LogCapture;
using enginetest::ScratchFolder;

::testing::AssertionResult ColorNear(const Color& actual, const Color& expected) {
    // The tolerance is far below one 8-bit step of 1/255, about 0.004, so a test on 8-bit pixels
    // must work out the rounded value exactly.
    auto near = [](float a, float b) { return std::abs(a - b) <= 1e-5f; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
        near(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
                                         << ") is not (" << expected.r << ", " << expected.g << ", " << expected.b
                                         << ", " << expected.a << ")";
}

constexpr Color kBlack{0.f, 0.f, 0.f, 1.f};

// Each key is a value followed by its time. Alpha is 1 at both ends, so the gradient is opaque
// throughout. Evaluate has to work by time and not by the order given.
Gradient BlackToWhite() {
    Gradient g;
    g.SetKeys({{Color::white(), 1.f}, {kBlack, 0.f}}, {{1.f, 0.f}, {1.f, 1.f}});  // keys given out of order
    return g;
}

TEST(GradientTest, BlackToWhiteGivesTheEndsAndGreyHalfway) {
    const Gradient g = BlackToWhite();
    EXPECT_TRUE(ColorNear(g.Evaluate(0.f), kBlack));
    EXPECT_TRUE(ColorNear(g.Evaluate(1.f), Color::white()));
    EXPECT_TRUE(ColorNear(g.Evaluate(0.5f), {0.5f, 0.5f, 0.5f, 1.f}));
    EXPECT_TRUE(ColorNear(g.Evaluate(-3.f), kBlack)) << "clamped below";
    EXPECT_TRUE(ColorNear(g.Evaluate(7.f), Color::white())) << "clamped above";
}

TEST(GradientTest, AlphaKeysAreIndependentAndFixedModeSteps) {
    Gradient g;
    // Colour runs from red at 0.25 to blue at 0.75, alpha from 0 at time 0 to 1 at time 0.5. The
    // two tracks share no key times, so mixing them up would show.
    g.SetKeys({{{1.f, 0.f, 0.f, 1.f}, 0.25f}, {{0.f, 0.f, 1.f, 1.f}, 0.75f}}, {{0.f, 0.f}, {1.f, 0.5f}});
    // Red is held before its key at 0.25, while alpha is already under way: 0.1 / 0.5 = 0.2.
    EXPECT_TRUE(ColorNear(g.Evaluate(0.1f), {1.f, 0.f, 0.f, 0.2f})) << "before the first key: its colour";
    EXPECT_TRUE(ColorNear(g.Evaluate(0.5f), {0.5f, 0.f, 0.5f, 1.f}));
    // Fixed mode does not blend; it takes the first key at or after the time. At 0.5 that is blue
    // from 0.75, and at exactly 0.25 the red key itself counts. Alpha is 1 in both cases, from its
    // key at 0.5.
    g.mode = GradientMode::Fixed;
    EXPECT_TRUE(ColorNear(g.Evaluate(0.5f), {0.f, 0.f, 1.f, 1.f})) << "the next key's value";
    EXPECT_TRUE(ColorNear(g.Evaluate(0.25f), {1.f, 0.f, 0.f, 1.f}));
    EXPECT_TRUE(ColorNear(Gradient().Evaluate(0.3f), Color::white())) << "default: opaque white";
}

TEST(GradientTest, ReadsFromJsonAndNamesBadFields) {
    const Gradient g = Gradient::FromJson(nlohmann::json::parse(R"({
        "colorKeys": [{"color": [0, 0, 0], "time": 0}, {"color": [1, 1, 1], "time": 1}],
        "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0, "time": 1}]})"),
                                          "Trail");
    // Colour rises while alpha falls, and both pass 0.5 halfway.
    EXPECT_TRUE(ColorNear(g.Evaluate(0.5f), {0.5f, 0.5f, 0.5f, 0.5f}));
    try {
        // The colour has two numbers instead of three. The error has to give the gradient's name
        // and the index of the key.
        Gradient::FromJson(nlohmann::json::parse(R"({"colorKeys": [{"color": [0, 0], "time": 0}]})"), "Trail");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Gradient \"Trail\": colorKeys[0] has no \"color\" [r, g, b]");
    }
}

// SetPixel changes the texture's own pixels, and uploadedPixels follows only when Apply is called.
// The test reads both sides of that call.
TEST(TextureTest, GradientStripKeepsEightBitPixelsUntilApplied) {
    // A 128 x 1 strip of the gradient with its alpha halved.
    const Gradient g = BlackToWhite();
    Texture2D strip(128, 1, TextureFormat::RGBA32, false);
    EXPECT_EQ(strip.mipmapCount(), 1);
    for (int i = 0; i < 128; ++i) {
        // Dividing by 127, not 128, puts the first pixel at time 0 and the last at exactly 1, so
        // both ends of the gradient are reached.
        Color c = g.Evaluate(static_cast<float>(i) / 127.f);
        c.a *= 0.5f;
        strip.SetPixel(i, 0, c);
    }
    EXPECT_TRUE(strip.hasUnappliedChanges());
    EXPECT_TRUE(ColorNear(strip.uploadedPixels()[0], {0.f, 0.f, 0.f, 0.f})) << "nothing uploaded yet";
    strip.Apply();
    // 0.5 times 255 is 127.5, which rounds up to 128, so the stored alpha is about 0.502.
    const float half = 128.f / 255.f;  // 0.5 in 8 bits
    EXPECT_TRUE(ColorNear(strip.uploadedPixels()[0], {0.f, 0.f, 0.f, half}));
    EXPECT_TRUE(ColorNear(strip.uploadedPixels()[127], {1.f, 1.f, 1.f, half}));
    // Pixel 64 lies at 64 / 127 of the gradient, which is 128.504 in 8 bits and is stored as 129.
    // GetPixel returns that rounded value, not the colour that was set.
    const float grey = std::round(64.f / 127.f * 255.f) / 255.f;
    EXPECT_TRUE(ColorNear(strip.GetPixel(64, 0), {grey, grey, grey, half})) << "rounded to 8 bits";
    EXPECT_EQ(strip.applyCount(), 1);
}

TEST(TextureTest, EdgesWrapOrClampAndBadSizesAreRefused) {
    Texture2D t(4, 2, TextureFormat::RGBAFloat);
    // The levels are 4 x 2, 2 x 1 and 1 x 1. The strip above asked for no mipmaps and has one.
    EXPECT_EQ(t.mipmapCount(), 3);
    // The float format keeps 0.123 without rounding to 8 bits, so it can be compared directly.
    t.SetPixel(3, 1, {0.123f, 0.f, 0.f, 1.f});
    // Wrapping and clamping apply to reads. Had this write been clamped to the corner (3, 1), the
    // white would replace the 0.123 read back below.
    t.SetPixel(9, 9, Color::white());  // outside: nothing
    // On a 4 x 2 texture, -1 wraps to column 3 and row 1, the pixel set above.
    EXPECT_FLOAT_EQ(t.GetPixel(-1, -1).r, 0.123f) << "repeat wraps";
    t.wrapMode = TextureWrapMode::Clamp;
    EXPECT_FLOAT_EQ(t.GetPixel(10, 10).r, 0.123f) << "clamp holds the edge";
    // The texture has 8 pixels, so an array of 3 does not fit. The sizes below lie just outside
    // the allowed range at either end.
    EXPECT_THROW(t.SetPixels(std::vector<Color>(3)), std::invalid_argument);
    EXPECT_THROW(Texture2D(0, 4), std::invalid_argument);
    EXPECT_THROW(Texture2D(4, Texture2D::kMaxSize + 1), std::invalid_argument);
}

// Renderers hold a pointer to the shared material until material() is called. That call makes a
// private copy, puts it in the slot and returns the same copy from then on. Merely asking for
// material() therefore cuts the renderer off from later changes to the shared one.
TEST(MaterialTest, RendererInstanceIsACopyThatLeavesTheSharedMaterialAlone) {
    Engine engine;
    Material shared("Level");
    shared.SetFloat("_Saturation", 1.f);
    shared.SetColor({1.f, 0.f, 0.f, 1.f});
    auto* a = GameObject::Create("a")->AddComponent<Renderer>();
    auto* b = GameObject::Create("b")->AddComponent<Renderer>();
    a->SetSharedMaterial(&shared);
    b->SetSharedMaterial(&shared);

    shared.SetFloat("_Saturation", 0.5f);  // shared: both see it
    EXPECT_EQ(a->sharedMaterial()->GetFloat("_Saturation"), 0.5f);
    Material* own = a->material();
    ASSERT_NE(own, &shared);
    EXPECT_EQ(a->material(), own) << "made once";
    EXPECT_EQ(a->sharedMaterial(), own) << "the slot now draws with the instance";
    EXPECT_EQ(own->name(), "Level (Instance)");
    own->SetFloat("_Saturation", 0.f);
    // Neither the original nor the other renderer may notice a change to the instance.
    EXPECT_EQ(shared.GetFloat("_Saturation"), 0.5f);
    EXPECT_EQ(b->sharedMaterial(), &shared);

    GameObject* copy = Instantiate(*a->gameObject());
    Renderer* cloned = copy->GetComponent<Renderer>();
    ASSERT_TRUE(cloned->HasInstanceMaterial());
    EXPECT_NE(cloned->sharedMaterial(), own) << "a clone gets its own copy of the instance";
    // The value 0 was set on the instance only; the shared material has 0.5. So the clone was made
    // from the instance and not from the shared material.
    EXPECT_EQ(cloned->sharedMaterial()->GetFloat("_Saturation"), 0.f);

    auto texture = std::make_shared<Texture2D>(8, 1);
    own->SetTexture("_GradientTex", texture);
    // Dropping the test's own reference leaves the material as the holder of the texture.
    texture.reset();
    ASSERT_NE(own->GetTexture("_GradientTex"), nullptr) << "the material keeps its texture alive";
    EXPECT_EQ(own->GetTexture("_GradientTex")->width(), 8);
    EXPECT_FALSE(shared.HasProperty("_GradientTex"));
    // Asking for a colour that was not set gives a default Color and does not throw.
    EXPECT_EQ(own->GetColor("_Missing"), Color{});
}

TEST(MaterialTest, MaterialsLoadFromContent) {
    // The files must be written before the catalogue is loaded, since it maps each key to a type
    // and a path in this folder.
    ScratchFolder content("material");
    content.Write("catalogue.json", R"({"assets": [
        {"key": "Materials/Body", "type": "Material", "path": "Materials/Body.json"},
        {"key": "Materials/Bad", "type": "Material", "path": "Materials/Bad.json"}]})");
    content.Write(
        "Materials/Body.json",
        R"({"shader": "Toon", "colors": {"_Color": [0.2, 0.4, 0.6]}, "floats": {"BASE_SATURATION": 1}, "keywords": ["OUTLINE"]})");
    content.Write("Materials/Bad.json", R"({"floats": {"BASE_SATURATION": "full"}})");
    Engine engine;
    Application::SetContentPath(content.str());
    ASSERT_TRUE(engine.assets().LoadCatalogue("catalogue"));
    // LoadAsync only starts the load. The frame run below completes both, and the broken material
    // must not stop the good one.
    auto body = engine.assets().LoadAsync<Material>("Materials/Body");
    auto bad = engine.assets().LoadAsync<Material>("Materials/Bad");
    engine.RunFrame(0.02f);
    ASSERT_NE(body.Result(), nullptr) << body.Error();
    // The JSON holds no name, so "Body" comes from where the asset is stored.
    EXPECT_EQ(body.Result()->name(), "Body");
    EXPECT_EQ(body.Result()->shaderName, "Toon");
    // The file gives three components, so alpha is filled in as 1.
    EXPECT_TRUE(ColorNear(body.Result()->color(), {0.2f, 0.4f, 0.6f, 1.f}));
    EXPECT_EQ(body.Result()->GetFloat("BASE_SATURATION"), 1.f);
    EXPECT_TRUE(body.Result()->IsKeywordEnabled("OUTLINE"));
    EXPECT_EQ(bad.Error(), "Material \"Materials/Bad.json\": float \"BASE_SATURATION\" is not a number");
}

// RenderSettings is static and would carry over from one Engine to the next. The inner block ends
// the first Engine before the second starts, and the second must find the defaults.
TEST(RenderSettingsTest, ValuesAreKeptAndANewRunStartsFromTheDefaults) {
    {
        Engine engine;
        Material sky("Nightmare");
        RenderSettings::fog = true;
        RenderSettings::fogMode = FogMode::Linear;
        RenderSettings::fogStartDistance = 10.f;
        RenderSettings::fogEndDistance = 50.f;
        // Linear fog grows from start to end: (30 - 10) / (50 - 10) = 0.5. Nearer than the start
        // it is 0, beyond the end it is 1.
        EXPECT_FLOAT_EQ(RenderSettings::FogAmount(30.f), 0.5f);
        EXPECT_FLOAT_EQ(RenderSettings::FogAmount(5.f), 0.f);
        EXPECT_FLOAT_EQ(RenderSettings::FogAmount(80.f), 1.f);
        RenderSettings::fogMode = FogMode::Exponential;
        RenderSettings::fogDensity = 0.05f;
        // Density times distance is 0.05 * 20 = 1, so the fog is 1 - 1/e, about 0.63.
        EXPECT_NEAR(RenderSettings::FogAmount(20.f), 1.f - std::exp(-1.f), 1e-6);
        RenderSettings::skybox = &sky;
        RenderSettings::ambientMode = AmbientMode::Flat;
        auto* sun = GameObject::Create("sun")->AddComponent<Light>();
        sun->intensity = 0.3f;
        RenderSettings::sun = sun;
        RenderSettings::UpdateEnvironment();
        EXPECT_EQ(RenderSettings::skybox.Get(), &sky);
        EXPECT_EQ(RenderSettings::environmentUpdates(), 1);
        RenderSettings::fog = false;
        EXPECT_EQ(RenderSettings::FogAmount(80.f), 0.f);
        // Fog goes back on so that the next Engine has something to reset. Left off, the check
        // below would pass even if nothing were reset.
        RenderSettings::fog = true;
    }
    Engine next;
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogMode, FogMode::ExponentialSquared);
    EXPECT_EQ(RenderSettings::skybox.Get(), nullptr);
    EXPECT_EQ(RenderSettings::sun.Get(), nullptr);
    EXPECT_EQ(RenderSettings::environmentUpdates(), 0);
}

TEST(ParticleSystemTest, PlaysStopsEmitsAndKeepsItsStartColour) {
    Engine engine;
    auto* fx = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    fx->main.maxParticles = 10;
    fx->Play();
    fx->main.startColor = {1.f, 0.84f, 0.f, 1.f};
    EXPECT_TRUE(fx->isPlaying());
    // The negative count adds nothing, so 4 + 9 = 13 are emitted. The emitted count keeps the full
    // sum while the live particles stop at 10.
    fx->Emit(4);
    fx->Emit(-2);
    fx->Emit(9);
    EXPECT_EQ(fx->emittedCount(), 13);
    EXPECT_EQ(fx->particleCount(), 10) << "capped at maxParticles";
    fx->Stop();
    EXPECT_FALSE(fx->isPlaying());
    fx->Clear();
    EXPECT_EQ(fx->particleCount(), 0);
    // Instantiate on a component returns the matching component of the clone. The parentheses
    // around the Color below keep the macro from splitting it at its commas.
    ParticleSystem* copy = Instantiate(*fx);
    EXPECT_EQ(copy->main.startColor, (Color{1.f, 0.84f, 0.f, 1.f}));
}

TEST(LineRendererTest, PositionsAndColoursAreKept) {
    Engine engine;
    LogCapture log;
    auto* line = GameObject::Create("hint")->AddComponent<LineRenderer>();
    // The count sets which indices are valid, so it comes before the positions. Index 2 is then
    // one past the end: it is logged as an error, adds no point and does not throw.
    line->SetPositionCount(2);
    line->SetPosition(0, {0.f, 1.f, 0.f});
    line->SetPosition(1, {5.f, 1.f, 2.f});
    line->SetPosition(2, {9.f, 9.f, 9.f});
    EXPECT_EQ(log.errors.size(), 1u) << "index outside the points";
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), glm::vec3(5.f, 1.f, 2.f));
    line->SetColors({1.f, 0.f, 0.f, 1.f}, {0.f, 0.f, 1.f, 0.f});
    EXPECT_TRUE(ColorNear(line->startColor(), {1.f, 0.f, 0.f, 1.f}));
    EXPECT_TRUE(ColorNear(line->endColor(), {0.f, 0.f, 1.f, 0.f}));
    line->enabled = false;
    std::vector<Renderer*> renderers;
    // The search asks for the base type Renderer and has to find the line through it. Switching
    // the line off must not hide it from the search, and the flag must be visible through the base
    // pointer.
    line->gameObject()->GetComponentsInChildren<Renderer>(renderers, true);
    ASSERT_EQ(renderers.size(), 1u) << "a line is a renderer";
    EXPECT_FALSE(renderers[0]->enabled);

    auto* trail = GameObject::Create("trail")->AddComponent<TrailRenderer>();
    trail->AddPosition({0.f, 0.f, 0.f});
    trail->emitting = false;
    // With emitting off the position is ignored, so one point remains. Points already laid down
    // stay until Clear.
    trail->AddPosition({1.f, 0.f, 0.f});
    EXPECT_EQ(trail->positionCount(), 1);
    trail->colorGradient = BlackToWhite();
    // The end colour is the gradient at time 1, which is white.
    EXPECT_TRUE(ColorNear(trail->endColor(), Color::white()));
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace

namespace {

// A template's Animator plays the controller its resource names; a missing
// or broken controller is refused naming the field and the resource.
TEST(AnimatorContentTest, ATemplatesAnimatorLoadsItsControllerOrSaysWhyNot) {
    // The controllers are written first, and the content path is set before BuildTemplate, which
    // resolves the controller's name while it builds.
    ScratchFolder content("animator-content");
    content.Write("Animators/Walker.json", R"({"name": "Walker",
        "parameters": [{"name": "Speed", "type": "float"}],
        "states": [{"name": "Idle"}, {"name": "Walk"}], "defaultState": "Idle",
        "transitions": [{"from": "Idle", "to": "Walk",
                         "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}]}]})");
    // The default state "Run" is not among the states, which are empty, so this file parses as
    // JSON but cannot be a working controller.
    content.Write("Animators/Broken.json", R"({"name": "Broken", "states": [], "defaultState": "Run"})");
    Engine engine;
    Application::SetContentPath(content.str());
    const auto walker = BuildTemplate(nlohmann::json::parse(
        R"({"name": "Bot", "components": [{"type": "Animator", "controller": "Animators/Walker", "speed": 0.5}]})"));
    GameObject* bot = Instantiate(*walker);
    auto* animator = bot->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->controller(), nullptr);
    EXPECT_EQ(animator->controller()->name, "Walker");
    EXPECT_FLOAT_EQ(animator->speed, 0.5f);
    // 1 is above the transition's threshold of 0.1, so a single frame is enough to leave Idle for
    // Walk.
    animator->SetFloat("Speed", 1.f);
    engine.RunFrame(0.02f);
    EXPECT_EQ(animator->currentStateName(), "Walk");

    // Each case pairs a controller with a part of the message it must give. The test searches for
    // that part, so the wording around it is free to change.
    const struct {
        const char* controller;
        const char* says;
    } bad[] = {{"Animators/Absent", "field \"controller\": no animator controller \"Animators/Absent\""},
               {"Animators/Broken", "field \"controller\" (\"Animators/Broken\")"}};
    for (const auto& b : bad) {
        const nlohmann::json j = {{"name", "Bot"},
                                  {"components", {{{"type", "Animator"}, {"controller", b.controller}}}}};
        try {
            BuildTemplate(j, "Bot.json");
            // ADD_FAILURE records the failure and carries on, whereas FAIL would return from the
            // test and skip the remaining case.
            ADD_FAILURE() << b.controller << " was accepted";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(b.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Bot.json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
