/*
 * Builds small scenes in code, renders them to a 160 x 90 picture and compares single pixels with
 * colours worked out by hand. SceneFixture supplies camera, sky and sun; LocalLightFixture swaps
 * the sun for lamps on a white wall, and CanvasFixture lays a UI over the empty scene. Many tests
 * change the scene and render again, so a picture shows the state at the moment of its render.
 * Layout and text changes need a canvas update before that render, and label samples describe the
 * latest one. The last tests cover captures to PNG files and scenes loaded from JSON.
 */
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/app/ScreenCapture.h"
#include "engine/camera/Camera.h"
#include "engine/render-state/LineRenderer.h"
#include "engine/render-state/MeshFilter.h"
#include "engine/render-state/RenderSettings.h"
#include "engine/render-state/Rendering.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/UI.h"
#include "support/EngineTestKit.h"
#include "support/RenderTestKit.h"

namespace {

using namespace engine;
using engine::render::LabelSample;
using engine::render::Picture;
using engine::render::RenderOptions;
using rendertest::Describe;

// As bytes this is 51, 153, 230 (0.2, 0.6 and 0.9 times 255, rounded), the triple the tests below
// expect wherever the sky shows through. Changing the tint means changing those numbers too.
constexpr Color kSky{0.2f, 0.6f, 0.9f, 1.f};
constexpr Color kRed{1.f, 0.f, 0.f, 1.f};

// Compares the three colour channels and leaves alpha out. The checks are non-fatal, so one
// failure reports all the channels that are off, with the place and the whole pixel.
void ExpectNear(const Picture::Pixel& p, int r, int g, int b, int tolerance, const char* where) {
    EXPECT_NEAR(p.r, r, tolerance) << where << " " << Describe(p);
    EXPECT_NEAR(p.g, g, tolerance) << where << " " << Describe(p);
    EXPECT_NEAR(p.b, b, tolerance) << where << " " << Describe(p);
}

// A camera at the origin looking along +z at a sky-tinted background, a
// sun shining the same way, and red material for what stands in front.
class SceneFixture : public rendertest::RenderFixture {
protected:
    // A skip raised in the base SetUp returns from that function alone, so this one has to ask
    // IsSkipped itself before it goes on. Fixtures derived from this one repeat the check for the
    // same reason.
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) return;
        sky.SetColor("_Tint", kSky);
        // The setting is global and holds a pointer to the fixture's own material, so sky has to
        // stay alive for as long as the test renders.
        RenderSettings::skybox = &sky;
        red.SetColor(kRed);
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->gameObject()->SetTag("MainCamera");
        sun = GameObject::Create("Sun")->AddComponent<Light>();
    }
    // Makes an object with a renderer and the red material but no shape. The caller adds a mesh or
    // collider, which lets the shape tests vary just that part.
    GameObject* Thing(const std::string& name, glm::vec3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<Renderer>()->SetSharedMaterial(&red);
        return go;
    }
    // With an even size there is no exact middle pixel; this takes the one right of and below the
    // centre, column 80 and row 45 of 160 x 90.
    Picture::Pixel Center(const Picture& p) { return p.At(p.width / 2, p.height / 2); }

    // Renderers and settings get these materials by address, so a colour change on one of them
    // reaches whatever shares it.
    Material sky{"Sky", "Skybox/Procedural"};
    Material red{"Red"};
    Camera* camera = nullptr;
    Light* sun = nullptr;
};

// One way of giving an object a shape. The function receives a Thing that already has its place,
// renderer and red material, so it adds the geometry and nothing else.
struct ShapeCase {
    const char* name;
    std::function<void(GameObject&)> shape;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in messages;
// without it the struct would be dumped as raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

// TEST_P needs both bases: the fixture for the scene and the parameter interface for GetParam.
class ShapeTest : public SceneFixture, public ::testing::WithParamInterface<ShapeCase> {};

// Whatever gives the shape (a primitive, a collider), a red thing in front of
// the camera is red in the middle of the picture on the sky.
TEST_P(ShapeTest, RedShapeInFrontOfCameraIsRedOnSky) {
    GameObject* thing = Thing("Thing", {0.f, 0.f, 3.f});
    GetParam().shape(*thing);
    engine.RunFrame(1.f / 60.f);
    const Picture picture = renderer->Render();
    ASSERT_EQ(picture.width, kWidth);
    ASSERT_EQ(picture.height, kHeight);
    ExpectNear(Center(picture), 255, 0, 0, 8, "centre");
    // The corners are taken a few pixels in from the edge. They prove that the shape does not fill
    // the picture: a unit cube whose front face is 2.5 m away covers about 31 of the 160 columns.
    ExpectNear(picture.At(2, 2), 51, 153, 230, 2, "top-left corner");
    ExpectNear(picture.At(kWidth - 3, kHeight - 3), 51, 153, 230, 2, "bottom-right corner");
}

// The cases cover two primitives given by a MeshFilter and three colliders with no MeshFilter at
// all, so the renderer has to take the shape from the collider itself.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(ShapeCase{"CubePrimitive",
                                [](GameObject& go) { go.AddComponent<MeshFilter>()->primitive = PrimitiveType::Cube; }},
                      ShapeCase{
                          "SpherePrimitive",
                          [](GameObject& go) { go.AddComponent<MeshFilter>()->primitive = PrimitiveType::Sphere; }},
                      ShapeCase{"BoxCollider", [](GameObject& go) { go.AddComponent<BoxCollider>(); }},
                      ShapeCase{"CapsuleCollider", [](GameObject& go) { go.AddComponent<CapsuleCollider>(); }},
                      ShapeCase{"MeshCollider",
                                [](GameObject& go) {
                                    auto data = std::make_shared<MeshData>();
                                    // At its object's origin, the point seen in the middle of the
                                    // picture, this triangle is 1 wide, halfway between base and
                                    // tip. The centre pixel therefore lies well inside it.
                                    data->vertices = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}};
                                    data->triangles = {0, 1, 2};
                                    go.AddComponent<MeshCollider>()->SetMesh(data);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// Both cubes stand in the same spot, each left out for a different reason. If either rule failed,
// the centre would turn red instead of showing the sky.
TEST_F(SceneFixture, NothingIsDrawnForADisabledRendererOrALayerTheCameraSkips) {
    GameObject* hidden = Thing("Hidden", {0.f, 0.f, 3.f});
    hidden->AddComponent<MeshFilter>()->primitive = PrimitiveType::Cube;
    hidden->GetComponent<Renderer>()->enabled = false;
    GameObject* elsewhere = Thing("OtherLayer", {0.f, 0.f, 3.f});
    elsewhere->AddComponent<MeshFilter>()->primitive = PrimitiveType::Cube;
    elsewhere->SetLayer(5);
    // Clears bit 5 and leaves the other bits set, so the camera skips layer 5 and still sees the
    // default layer.
    camera->cullingMask = LayerMask{~(1 << 5)};
    ExpectNear(Center(renderer->Render()), 51, 153, 230, 2, "centre");
}

// One lighting set-up with the colour expected at the centre of the red cube. The setup function
// gets the sun but may also change the global render settings, as the fog case does.
struct LightCase {
    const char* name;
    std::function<void(Light&)> setup;
    int r, g, b;
};

void PrintTo(const LightCase& c, std::ostream* os) { *os << c.name; }

class LightingTest : public SceneFixture, public ::testing::WithParamInterface<LightCase> {};

// Ambient plus the sun light the cube; fog covers it with its colour.
TEST_P(LightingTest, LightAndFogShadeTheCube) {
    Thing("Cube", {0.f, 0.f, 3.f})->AddComponent<MeshFilter>()->primitive = PrimitiveType::Cube;
    // Flat ambient of 0.25 gives a fixed base of 0.25 x 255 = 64 on the red channel, to which the
    // sun adds its share. The mode is set here so that the sums do not depend on the sky.
    RenderSettings::ambientMode = AmbientMode::Flat;
    RenderSettings::ambientLight = {0.25f, 0.25f, 0.25f, 1.f};
    GetParam().setup(*sun);
    ExpectNear(Center(renderer->Render()), GetParam().r, GetParam().g, GetParam().b, 3, GetParam().name);
}

// The cube's front face looks straight at the sun, so the light adds its full intensity: 0.25 +
// 0.5 = 0.75, or 191. Green and blue stay 0 because the material has none to reflect.
INSTANTIATE_TEST_SUITE_P(Lighting, LightingTest,
                         ::testing::Values(LightCase{"AmbientOnly", [](Light& l) { l.enabled = false; }, 64, 0, 0},
                                           LightCase{"HalfSun", [](Light& l) { l.intensity = 0.5f; }, 191, 0, 0},
                                           LightCase{"SunFromBehind",
                                                     [](Light& l) {
                                                         // Half a turn about the y axis makes the sun shine
                                                         // towards the camera. It then lights the far side of
                                                         // the cube, and the face in view keeps the ambient
                                                         // 64.
                                                         l.transform()->SetRotation(
                                                             glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
                                                     },
                                                     64, 0, 0},
                                           LightCase{"LinearFogCoversIt",
                                                     [](Light&) {
                                                         RenderSettings::fog = true;
                                                         RenderSettings::fogMode = FogMode::Linear;
                                                         RenderSettings::fogColor = {0.f, 0.f, 1.f, 1.f};
                                                         RenderSettings::fogStartDistance = 0.f;
                                                         // The cube's front face is 2.5 m away, past the end
                                                         // distance of 2, so the fog is complete and none of
                                                         // the red remains.
                                                         RenderSettings::fogEndDistance = 2.f;
                                                     },
                                                     0, 0, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

// A white wall 5 m ahead with no ambient light and no sun: only the point
// and spot lights show on it.
class LocalLightFixture : public SceneFixture {
protected:
    // The wall is made wider than the view: at 5 m the 160 columns show about 10 m, and the wall
    // is 20 m wide. A pixel of 0 therefore means an unlit wall, since sky in its place would read
    // 51 in red.
    void SetUp() override {
        SceneFixture::SetUp();
        if (IsSkipped()) return;
        white.SetColor(Color::white());
        GameObject* wall = GameObject::Create("Wall");
        wall->transform()->SetPosition({0.f, 0.f, 5.f});
        wall->transform()->SetLocalScale({20.f, 20.f, 1.f});
        wall->AddComponent<MeshFilter>()->primitive = PrimitiveType::Quad;
        wall->AddComponent<Renderer>()->SetSharedMaterial(&white);
        RenderSettings::ambientMode = AmbientMode::Flat;
        RenderSettings::ambientLight = {0.f, 0.f, 0.f, 1.f};
        // Disabled rather than removed, so the sun pointer stays valid. With the black ambient
        // above, whatever brightness is left comes from the lamps.
        sun->enabled = false;
    }
    // Leaves colour, intensity and direction at their defaults, and returns the light so that a
    // test can change it between renders.
    Light* Lamp(LightType type, glm::vec3 at, float range) {
        auto* lamp = GameObject::Create("Lamp")->AddComponent<Light>();
        lamp->type = type;
        lamp->range = range;
        lamp->transform()->SetPosition(at);
        return lamp;
    }
    // The brightness of the wall where the picture's row through the middle
    // meets screen column `x`.
    int At(const Picture& p, int x) { return p.At(x, kHeight / 2).r; }

    Material white{"White"};
};

TEST_F(LocalLightFixture, APointLightBrightensTheWallNearItAndNotFarAway) {
    // The lamp hangs half a metre in front of the wall, so the nearest spot is well within its
    // range of 2. The wall's middle is 3 m to the side and gets nothing.
    Light* lamp = Lamp(LightType::Point, {-3.f, 0.f, 4.5f}, 2.f);
    lamp->color = {1.f, 0.5f, 0.f, 1.f};
    Picture picture = renderer->Render();
    // 3 m left of the middle on the wall is about column 33 of 160.
    const auto near = picture.At(33, kHeight / 2);
    EXPECT_GT(near.r, 150) << Describe(near);
    // On a white wall without ambient light the pixel has the lamp's own proportions: with colour
    // 1, 0.5, 0 green is half of red and blue is exactly 0.
    EXPECT_NEAR(near.g, near.r / 2, 4) << "the light's colour: " << Describe(near);
    EXPECT_EQ(near.b, 0) << Describe(near);
    EXPECT_EQ(At(picture, 80), 0) << "beyond the range";
    EXPECT_EQ(At(picture, 127), 0) << "far away";

    // The brightness follows the intensity linearly here, since no ambient or sun adds to it. The
    // first picture's value is the reference, so the check does not depend on the falloff curve.
    lamp->intensity = 0.5f;
    EXPECT_NEAR(At(renderer->Render(), 33), near.r / 2, 4) << "half the intensity";
    lamp->gameObject()->SetActive(false);
    EXPECT_EQ(At(renderer->Render(), 33), 0) << "an inactive light";
}

TEST_F(LocalLightFixture, ASpotLightLightsItsConeOnly) {
    // The spot stands 4 m from the wall. Half of its 20 degree angle reaches 4 x tan 10° = 0.7 m
    // to the side, while column 111 is 2 m from the middle.
    Light* spot = Lamp(LightType::Spot, {0.f, 0.f, 1.f}, 10.f);
    spot->spotAngle = 20.f;  // a cone 0.7 m wide at the wall
    Picture picture = renderer->Render();
    EXPECT_GT(At(picture, 80), 150) << "the cone's middle";
    EXPECT_EQ(At(picture, 111), 0) << "2 m aside, outside the cone";

    // Seen from the spot, column 111 lies about 27 degrees off the axis (2 m aside over 4 m). That
    // is outside a half angle of 10 degrees and inside one of 60.
    spot->spotAngle = 120.f;
    EXPECT_GT(At(renderer->Render(), 111), 40) << "a wide cone reaches it";
    spot->transform()->SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
    EXPECT_EQ(At(renderer->Render(), 80), 0) << "turned away from the wall";
}

TEST_F(LocalLightFixture, TheLightsNearestTheCameraAreKeptWhenThereAreMoreThanEight) {
    // Nine lamps far off to the right, none of which reaches the middle of
    // the wall, and one near lamp in the middle that must be among those kept.
    for (int i = 0; i < 9; ++i) Lamp(LightType::Point, {40.f + static_cast<float>(i), 0.f, 4.5f}, 1.f);
    // Created last on purpose for the check: taking the first eight lights in the order they were
    // made would drop this lamp and leave the middle of the wall black.
    Lamp(LightType::Point, {0.f, 0.f, 4.5f}, 2.f);
    EXPECT_GT(At(renderer->Render(), 80), 150);
}

// The sun slants in from the left behind the camera; a cube 3 m ahead casts
// its shadow on a white wall 6 m ahead, right of the cube.
TEST_F(SceneFixture, TheSunCastsAShadowOfAShapeOntoWhatIsBehindIt) {
    // The wall has to be white and not the fixture's red, so that it takes the full light. The
    // tests below read the red channel, which the red cube and the white wall return alike.
    Material white{"White"};
    white.SetColor(Color::white());
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0.f, 0.f, 6.f});
    wall->transform()->SetLocalScale({30.f, 30.f, 1.f});
    wall->AddComponent<MeshFilter>()->primitive = PrimitiveType::Quad;
    wall->AddComponent<Renderer>()->SetSharedMaterial(&white);
    Thing("Cube", {0.f, 0.f, 3.f})->AddComponent<MeshFilter>()->primitive = PrimitiveType::Cube;
    RenderSettings::ambientMode = AmbientMode::Flat;
    RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1.f};
    sun->intensity = 0.6f;
    // Turned 30 degrees about y, the light travels to the right as it goes forward. Wall and cube
    // face are then both hit at that slant, which leaves cos 30° = 0.87 of the intensity.
    sun->transform()->SetRotation(glm::angleAxis(glm::radians(30.f), glm::vec3(0, 1, 0)));

    // The shadow falls 3 tan 30° = 1.7 m right of the middle on the wall:
    // about column 102; column 135 is in the sun.
    Picture picture = renderer->Render();
    // Both columns must miss the cube itself, which covers about 64 to 96. Its shadow falls from
    // roughly 0.9 to 2.5 m on the wall, columns 92 to 113, so 102 is inside it and 135 clear of
    // it.
    const int row = kHeight / 2;
    const int sunny = picture.At(135, row).r, shaded = picture.At(102, row).r;
    // Ambient 0.2 plus 0.6 x 0.87 gives 0.72, or 184 of 255. In the shadow just the ambient 0.2 is
    // left, which is 51.
    EXPECT_NEAR(sunny, 184, 6) << "ambient and the slanting sun";
    EXPECT_NEAR(shaded, 51, 6) << "ambient only";
    EXPECT_NEAR(picture.At(80, row).r, 184, 6) << "the cube's lit face does not shadow itself";

    sun->shadowStrength = 0.5f;
    // Strength blends between the two values already seen: at 0.5 the pixel lies midway, (184 +
    // 51) / 2 = 117, and at 0 it equals the sunny wall.
    EXPECT_NEAR(renderer->Render().At(102, row).r, (sunny + 51) / 2, 8) << "half the shadow";
    sun->shadowStrength = 0.f;
    EXPECT_NEAR(renderer->Render().At(102, row).r, sunny, 3) << "no shadow";
}

TEST_F(SceneFixture, LinesAndParticlesAreDrawnWithTheirColours) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-5.f, 0.f, 4.f}, {5.f, 0.f, 4.f}});
    // A width of 0.4 at 4 m is about 8 rows, so the centre pixel lies inside the line and not on
    // its edge.
    line->startWidth = line->endWidth = 0.4f;
    line->SetColors({1.f, 1.f, 0.f, 1.f}, {1.f, 1.f, 0.f, 1.f});
    Picture picture = renderer->Render();
    ExpectNear(Center(picture), 255, 255, 0, 3, "line");

    // The line runs through the same centre pixel, so it has to be off before the particles are
    // judged.
    line->enabled = false;
    auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->transform()->SetPosition({0.f, 0.f, 5.f});
    sparks->main.startColor = {0.f, 1.f, 0.f, 1.f};
    sparks->main.startSpeed = 0.f;  // every particle stays at the origin
    sparks->main.startSize = 2.f;
    // Emits at once, so there are particles to draw although no frame has been run.
    sparks->Emit(5);
    picture = renderer->Render();
    // The two bounds exclude different things: the sky has a green of just 153, and the yellow
    // line would have a red of 255.
    EXPECT_GT(Center(picture).g, 200) << Describe(Center(picture));
    EXPECT_LT(Center(picture).r, 60) << Describe(Center(picture));
}

// A UI canvas over an empty scene.
class CanvasFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        if (IsSkipped()) return;
        root = RectTransform::Create("Canvas");
        root->gameObject()->AddComponent<Canvas>();
    }
    // Uses one point as both anchor and pivot, so the box keeps its size and lies flush at that
    // point of the canvas. Anchor (0, 1) with size 40 x 20 gives columns 0 to 40 and the top 20
    // rows; for 0.25 across, a width of 40 starts at 40 - 0.25 x 40 = 30.
    RectTransform* Box(const std::string& name, glm::vec2 anchor, glm::vec2 size, Color color) {
        RectTransform* rt = RectTransform::Create(name, root);
        rt->SetAnchors(anchor, anchor);
        rt->SetPivot(anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition({0.f, 0.f});
        rt->gameObject()->AddComponent<engine::Image>()->color = color;
        // Brings the layout up to date by hand, because these tests render without running a frame
        // first.
        Canvas::ForceUpdateCanvases();
        return rt;
    }
    RectTransform* root = nullptr;
};

// Anchors count y upwards while picture rows count down from the top, so anchor y 1 has to appear
// at row 0. The pixel near the bottom left would catch a flipped axis.
TEST_F(CanvasFixture, ImageAnchoredTopLeftAppearsTopLeft) {
    Box("Badge", {0.f, 1.f}, {40.f, 20.f}, {0.f, 1.f, 0.f, 1.f});
    const Picture picture = renderer->Render();
    ExpectNear(picture.At(5, 5), 0, 255, 0, 1, "top-left");
    ExpectNear(picture.At(38, 18), 0, 255, 0, 1, "inside the badge");
    ExpectNear(picture.At(45, 5), 51, 153, 230, 2, "right of the badge");
    ExpectNear(picture.At(5, kHeight - 5), 51, 153, 230, 2, "bottom-left");

    RenderOptions withoutUI;
    withoutUI.includeUI = false;
    ExpectNear(renderer->Render(withoutUI).At(5, 5), 51, 153, 230, 2, "top-left without the UI");
}

TEST_F(CanvasFixture, WidgetTintAndGroupAlphaReachThePicture) {
    RectTransform* box = Box("Button", {1.f, 0.f}, {30.f, 30.f}, {1.f, 1.f, 1.f, 1.f});
    auto* image = box->GetComponent<engine::Image>();
    image->SetTransitionTint({0.5f, 0.5f, 0.5f, 1.f});  // what a pressed state colour does
    // The tint multiplies the image's own colour: white times 0.5 is 128. The pixel is 5 in from
    // the bottom right corner, inside the 30 x 30 box.
    ExpectNear(renderer->Render().At(kWidth - 5, kHeight - 5), 128, 128, 128, 2, "tinted");
    // The group sits on the canvas root, not on the box, so this also shows that alpha passes down
    // to children. At 0 the sky appears again.
    root->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.f;
    ExpectNear(renderer->Render().At(kWidth - 5, kHeight - 5), 51, 153, 230, 2, "group alpha 0");
}

TEST_F(CanvasFixture, TextIsDrawnInsideItsRectangle) {
    RectTransform* rt = RectTransform::Create("Label", root);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta({100.f, 40.f});
    auto* label = rt->gameObject()->AddComponent<TextLabel>();
    label->SetText("<b>HEY</b>");
    label->SetFontSize(30.f);
    label->alignment = TextAlignment::Center;
    label->color = {1.f, 1.f, 1.f, 1.f};
    Canvas::ForceUpdateCanvases();
    const Picture picture = renderer->Render();
    int bright = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const auto p = picture.At(x, y);
            // The sky has a red of 51, so a pixel this bright in red and blue can only come from
            // the white glyphs. Glyph edges that blend with the sky are not counted.
            if (p.r < 240 || p.b < 240) continue;
            const bool inRect = x >= 30 && x < 130 && y >= 25 && y < 65;
            (inRect ? bright : outside)++;
        }
    EXPECT_GT(bright, 30);
    // Also guards the markup: the tags are part of the text given to the label, and the 100 x 40
    // rectangle has to hold whatever is drawn.
    EXPECT_EQ(outside, 0);
}

// A text longer than its box (a longer translation) is drawn smaller until
// it fits, on one line or wrapped, rather than standing out of the box; a
// text that fits keeps its size.
TEST_F(CanvasFixture, ATextTooLongForItsBoxShrinksToFitIt) {
    RectTransform* rt = RectTransform::Create("Label", root);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta({100.f, 40.f});
    auto* label = rt->gameObject()->AddComponent<TextLabel>();
    label->SetFontSize(24.f);
    label->alignment = TextAlignment::Center;
    label->color = {1.f, 1.f, 1.f, 1.f};
    RenderOptions sampling;
    sampling.sampleLabels = true;
    // Sets the text, updates the layout, renders and returns the one sample, in that order. It
    // uses EXPECT and a default sample because ASSERT cannot be used in a lambda that returns a
    // value.
    auto drawn = [&](const std::string& text, bool wrap) {
        label->SetText(text);
        label->SetWordWrapping(wrap);
        Canvas::ForceUpdateCanvases();
        renderer->Render(sampling);
        EXPECT_EQ(renderer->stats().labels.size(), 1u) << text;
        return renderer->stats().labels.empty() ? LabelSample{} : renderer->stats().labels.front();
    };
    // The box spans x 30..130, y 25..65 of the 160 x 90 picture.
    const LabelSample fits = drawn("OK", false);
    for (const auto& [text, wrap] :
         {std::pair{std::string("Эпический кейс"), false}, std::pair{std::string("Загрузка рекламы..."), true}}) {
        SCOPED_TRACE(text);
        const LabelSample sample = drawn(text, wrap);
        EXPECT_GE(sample.x, 29);  // a pixel of rounding either side
        EXPECT_LE(sample.x + sample.width, 131);
        EXPECT_GE(sample.y, 24);
        EXPECT_LE(sample.y + sample.height, 66);
    }
    // Measured again after the long texts on the same label, so a reduced size that stuck to the
    // label would show as a smaller height.
    EXPECT_EQ(drawn("OK", false).height, fits.height) << "a text that fits keeps its size";
}

// A canvas that sorts above another draws above it; a nested canvas that
// overrides sorting draws by its own order (as it takes pointer hits), one
// that does not stays in its parent's.
TEST_F(CanvasFixture, ANestedCanvasThatOverridesSortingDrawsByItsOwnOrder) {
    root->gameObject()->GetComponent<Canvas>()->SetSortingOrder(0);
    RectTransform* popup = Box("Popup", {0.5f, 0.5f}, {60.f, 40.f}, {1.f, 0.f, 0.f, 1.f});
    auto* nested = popup->gameObject()->AddComponent<Canvas>();
    // Created without a parent, so this canvas is separate from the first. Its order of 1 puts the
    // blue cover above everything in the first canvas, which has order 0.
    RectTransform* over = RectTransform::Create("Over");
    over->gameObject()->AddComponent<Canvas>()->SetSortingOrder(1);
    RectTransform* cover = RectTransform::Create("Cover", over);
    // Anchors from corner to corner with a size delta of 0 stretch the cover over its whole
    // parent.
    cover->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    cover->SetSizeDelta({0.f, 0.f});
    cover->gameObject()->AddComponent<engine::Image>()->color = {0.f, 0.f, 1.f, 1.f};
    Canvas::ForceUpdateCanvases();
    const struct {
        bool overrides;
        int order;
        int r, b;
    } cases[] = {{false, 5, 0, 255}, {true, 5, 255, 0}, {true, 0, 0, 255}};
    for (const auto& c : cases) {
        nested->SetOverrideSorting(c.overrides);
        nested->SetSortingOrder(c.order);
        const Picture picture = renderer->Render();
        SCOPED_TRACE(std::to_string(c.overrides) + " " + std::to_string(c.order));
        ExpectNear(Center(picture), c.r, 0, c.b, 1, "the popup's middle");
        // The popup spans columns 50 to 110 and rows 25 to 65, so this corner lies outside it and
        // stays blue in all three cases.
        ExpectNear(picture.At(5, 5), 0, 0, 255, 1, "beside the popup");
    }
}

// A label over a button: the sample names the label, covers its glyphs and
// reads the button's colour under them, so white on white shows as no
// contrast and white on a dark button as plenty.
TEST_F(CanvasFixture, ASampledLabelReportsTheColourUnderItsGlyphs) {
    struct Case {
        Color button;
        Color text;
        float minContrast, maxContrast;
    };
    const Case cases[] = {
        {{1.f, 1.f, 1.f, 1.f}, {1.f, 1.f, 1.f, 1.f}, 1.f, 1.05f},        // white on white
        {{0.15f, 0.45f, 0.85f, 1.f}, {1.f, 1.f, 1.f, 1.f}, 4.f, 6.f},    // white on blue
        {{1.f, 1.f, 1.f, 1.f}, {0.1f, 0.1f, 0.15f, 1.f}, 15.f, 21.f},    // dark on white
        {{0.15f, 0.45f, 0.85f, 1.f}, {1.f, 1.f, 1.f, 0.f}, 1.f, 1.01f},  // invisible text
    };
    RectTransform* button = Box("Button", {0.5f, 0.5f}, {120.f, 60.f}, {});
    // A child of the button and stretched over it, so the label is drawn after the button's image
    // and has that colour under its glyphs.
    RectTransform* rt = RectTransform::Create("Label", button);
    rt->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rt->SetSizeDelta({0.f, 0.f});
    auto* label = rt->gameObject()->AddComponent<TextLabel>();
    label->SetText("OK");
    label->SetFontSize(30.f);
    label->alignment = TextAlignment::Center;
    Canvas::ForceUpdateCanvases();
    RenderOptions sampling;
    sampling.sampleLabels = true;
    for (const Case& c : cases) {
        button->GetComponent<engine::Image>()->color = c.button;
        label->color = c.text;
        renderer->Render(sampling);
        const std::vector<LabelSample>& labels = renderer->stats().labels;
        // Handled before the sample is read, because calling front on an empty list is undefined.
        if (c.text.a <= 0.f) {
            EXPECT_TRUE(labels.empty()) << "a label that draws nothing is not sampled";
            continue;
        }
        ASSERT_EQ(labels.size(), 1u);
        const LabelSample& sample = labels.front();
        EXPECT_EQ(sample.text, "OK");
        // The glyphs sit inside the button (60..100 x 30..60 of 160 x 90).
        EXPECT_GE(sample.x, 20);
        // The button is 120 wide in the middle of 160 columns, so it spans 20 to 140, and the
        // sample must stay within that.
        EXPECT_LE(sample.x + sample.width, 140);
        EXPECT_GT(sample.width, 10);
        EXPECT_GT(sample.height, 10);
        // The background has to be the button's colour without the glyphs mixed in; otherwise
        // white text on blue would report a lighter background and too little contrast.
        EXPECT_NEAR(sample.background.r, c.button.r, 0.02f);
        EXPECT_NEAR(sample.background.b, c.button.b, 0.02f);
        EXPECT_GE(sample.Contrast(), c.minContrast);
        EXPECT_LE(sample.Contrast(), c.maxContrast);
    }
    // Rendered once more without the option, after renders that did sample: the list must come
    // back empty and not keep the labels of the render before.
    renderer->Render();
    EXPECT_TRUE(renderer->stats().labels.empty()) << "without sampleLabels nothing is read back";
}

// A sampled label knows whether its text fits its box: too wide on one line,
// or wrapped into more lines than the box is high, it overflows.
TEST_F(CanvasFixture, ASampledLabelSaysWhenItsTextOverflowsItsBox) {
    struct Case {
        const char* text;
        glm::vec2 box;
        bool wrap;
        bool overflows;
    };
    // The overflowing ones stay too big for their boxes even drawn at half the size.
    const Case cases[] = {
        {"OK", {120.f, 60.f}, true, false},
        {"Two words", {150.f, 40.f}, true, false},
        {"Overflowing caption words", {40.f, 20.f}, false, true},  // one line, wider than its box
        {"Overflowing caption words", {40.f, 20.f}, true, true},   // wrapped, words wider than the box
        {"Epic case count", {80.f, 120.f}, true, false},           // wrapped into a box that holds it
    };
    RectTransform* rt = RectTransform::Create("Label", root);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto* label = rt->gameObject()->AddComponent<TextLabel>();
    label->SetFontSize(20.f);
    label->color = {1.f, 1.f, 1.f, 1.f};
    RenderOptions sampling;
    sampling.sampleLabels = true;
    // One label serves all the cases, so its box, text and wrapping are all set anew in each
    // round, before the update that lays it out.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.wrap ? " wrapped" : "") + " in " + std::to_string(c.box.x) + "x" +
                     std::to_string(c.box.y));
        rt->SetSizeDelta(c.box);
        label->SetText(c.text);
        label->SetWordWrapping(c.wrap);
        Canvas::ForceUpdateCanvases();
        renderer->Render(sampling);
        ASSERT_EQ(renderer->stats().labels.size(), 1u);
        EXPECT_EQ(renderer->stats().labels.front().Overflows(), c.overflows);
    }
}

// Tab's focus is framed just outside the button it went to, in a light
// colour with dark edges; a pointer's selection shows no frame.
TEST_F(CanvasFixture, TheFocusFrameShowsAroundTheButtonNavigationSelected) {
    RectTransform* first = Box("First", {0.25f, 0.5f}, {40.f, 30.f}, {1.f, 1.f, 1.f, 1.f});
    RectTransform* second = Box("Second", {0.75f, 0.5f}, {40.f, 30.f}, {1.f, 1.f, 1.f, 1.f});
    // The navigation moves between Button components; an image alone would not take part in it.
    for (RectTransform* b : {first, second}) b->gameObject()->AddComponent<Button>();
    EventSystem* events = EventSystem::current();
    ASSERT_NE(events, nullptr);
    // The first spans x 30..70, the second 90..130; both y 30..60.
    const auto framed = [&](int x) {
        const Picture::Pixel p = renderer->Render().At(x, 45);
        return p.r > 200 && p.g > 170 && p.b < 80;
    };
    EXPECT_FALSE(framed(26)) << "nothing selected";
    // With nothing selected, a step forward picks the first button, and the next step goes on to
    // the second.
    events->MoveSelection(1);
    ASSERT_EQ(events->currentSelectedGameObject(), first->gameObject());
    // Columns 26 and 74 lie 4 outside the first button, 86 and 134 the same distance outside the
    // second. The gap between the buttons is 20 wide, so 74 and 86 tell whose frame is drawn.
    EXPECT_TRUE(framed(26)) << "left of the first";
    EXPECT_TRUE(framed(74)) << "right of the first";
    EXPECT_FALSE(framed(86)) << "left of the second";
    ExpectNear(renderer->Render().At(50, 45), 245, 245, 245, 12, "inside the first");
    events->MoveSelection(1);
    ASSERT_EQ(events->currentSelectedGameObject(), second->gameObject());
    EXPECT_FALSE(framed(26));
    EXPECT_TRUE(framed(86));
    EXPECT_TRUE(framed(134));
    // Selects the first button directly and not by navigation. It is selected exactly as after the
    // first step, yet no frame may show.
    events->SetSelectedGameObject(first->gameObject());  // as a press of the pointer does
    EXPECT_FALSE(framed(26));
    EXPECT_FALSE(framed(86));
}

TEST_F(SceneFixture, TransparentScreenshotHasAlphaZeroWhereNothingIsDrawn) {
    Thing("Cube", {0.f, 0.f, 3.f})->AddComponent<MeshFilter>()->primitive = PrimitiveType::Cube;
    enginetest::ScratchFolder folder("render");
    const std::string path = folder.str() + "/shot.png";
    CaptureRequest request;
    request.transparentBackground = true;
    ASSERT_TRUE(ScreenCapture::CaptureToFile(path, request));
    // The file is read back from disk, so the checks cover the PNG's own alpha channel as well as
    // the render.
    Picture read;
    std::string error;
    ASSERT_TRUE(engine::render::ReadPng(path, read, error)) << error;
    ASSERT_EQ(read.width, kWidth);
    EXPECT_EQ(read.At(2, 2).a, 0);
    EXPECT_EQ(read.At(kWidth - 3, kHeight - 3).a, 0);
    EXPECT_EQ(Center(read).a, 255);
    ExpectNear(Center(read), 255, 0, 0, 8, "centre");

    // Same path and no request: the second capture must overwrite the first, and its corner alpha
    // goes from 0 to 255 because the sky is drawn again.
    ASSERT_TRUE(ScreenCapture::CaptureToFile(path));  // replaces the file, opaque sky now
    ASSERT_TRUE(engine::render::ReadPng(path, read, error)) << error;
    EXPECT_EQ(read.At(2, 2).a, 255);
}

// Uses no fixture, so it needs no renderer and runs even where the rendering tests are skipped.
TEST(ScreenCaptureTest, WithoutARendererACaptureIsRefusedAndLogged) {
    enginetest::LogCapture log;
    // Drops whatever provider an earlier test may have registered, so the result does not depend
    // on the order of the tests.
    ScreenCapture::ClearProvider();
    EXPECT_FALSE(ScreenCapture::CaptureToFile("/tmp/never.png"));
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("no renderer"), std::string::npos);
}

TEST_F(SceneFixture, AWriteThatFailsLeavesNoFileAndSaysWhy) {
    enginetest::LogCapture log;
    EXPECT_FALSE(ScreenCapture::CaptureToFile("/nonexistent-folder/shot.png"));
    // A failed write is logged as an error, while a capture without a renderer is logged as a
    // warning. The message must contain the path, so that the reader knows which file is meant.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("/nonexistent-folder/shot.png"), std::string::npos);
}

}  // namespace

namespace {

using ContentTest = rendertest::RenderFixture;

// Content names the drawn components: a scene file alone makes a picture.
TEST_F(ContentTest, ASceneFileWithCameraShapeAndColourIsDrawn) {
    // The fixture here brings no camera, sun or material of its own, so what the picture shows
    // comes from this text alone.
    engine::LoadSceneObjects(nlohmann::json::parse(R"({"objects": [
        {"name": "Camera", "components": [{"type": "Camera", "backgroundColor": [0, 0, 1, 1]}]},
        {"name": "Box", "position": [0, 0, 4], "components": [
            {"type": "MeshFilter", "primitive": "Cube"},
            {"type": "MeshRenderer", "color": [0, 1, 0, 1]}]},
        {"name": "Sun", "components": [{"type": "Light", "intensity": 1}]},
        {"name": "Lamp", "components": [{"type": "Light", "lightType": "Spot", "range": 7, "spotAngle": 45}]}]})"));
    const engine::render::Picture picture = renderer->Render();
    const auto centre = picture.At(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.g, 240) << rendertest::Describe(centre);
    EXPECT_LT(centre.r, 10) << rendertest::Describe(centre);
    const auto corner = picture.At(1, 1);
    // The corner shows the camera's own background colour, blue, as no skybox is set by this test.
    EXPECT_EQ(corner.b, 255) << rendertest::Describe(corner);
    std::vector<engine::Light*> lights;
    engine::Scene::Active()->FindObjectsOfType(lights);
    // The count must be exact before the list is indexed. Entry 1 is the spot because the lights
    // are expected in the order in which the file lists them.
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_EQ(lights[1]->type, engine::LightType::Spot);
    // Compared exactly: 7 and 45 are whole numbers that a float holds without rounding.
    EXPECT_EQ(lights[1]->range, 7.f);
    EXPECT_EQ(lights[1]->spotAngle, 45.f);
    // An unknown primitive name must stop the loading with an exception instead of giving an
    // object with some default shape.
    EXPECT_THROW(engine::LoadSceneObjects(nlohmann::json::parse(
                     R"({"objects": [{"name": "Bad", "components": [{"type": "MeshFilter", "primitive": "Cone"}]}]})")),
                 std::runtime_error);
}

}  // namespace
