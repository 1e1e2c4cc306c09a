// The trail's texture: the gradient sampled across the width with its alpha
// scaled, a new texture every call, and an authored texture used as is.
#include <gtest/gtest.h>

#include "game/data/GameStaticData.h"

namespace {

using Game::TrailConfig;

void ExpectColour(const engine::Color& got, const engine::Color& want) {
    const float step = 1.f / 255.f;  // RGBA32 keeps 8 bits a channel
    EXPECT_NEAR(got.r, want.r, step);
    EXPECT_NEAR(got.g, want.g, step);
    EXPECT_NEAR(got.b, want.b, step);
    EXPECT_NEAR(got.a, want.a, step);
}

TEST(TrailTextureTest, BlackToWhiteAtHalfAlphaGivesHalfAlphaAtBothEnds) {
    TrailConfig trail;
    trail.Gradient = {{0, 0, 0, 1}, {1, 1, 1, 1}};
    trail._colorAlpha = 0.5f;
    const auto texture = trail.GenerateTrailTexture(128);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 128);
    EXPECT_EQ(texture->height(), 1);
    EXPECT_EQ(texture->format(), engine::TextureFormat::RGBA32);
    EXPECT_EQ(texture->mipmapCount(), 1);
    EXPECT_FALSE(texture->hasUnappliedChanges());
    const auto& pixels = texture->uploadedPixels();
    ASSERT_EQ(pixels.size(), 128u);
    ExpectColour(pixels[0], {0, 0, 0, 0.5f});
    ExpectColour(pixels[127], {1, 1, 1, 0.5f});
    ExpectColour(pixels[64], {64.f / 127.f, 64.f / 127.f, 64.f / 127.f, 0.5f});
    // The texture the player's trail asks for is a new one each time.
    EXPECT_NE(trail.TrailTexture(), trail.TrailTexture());
}

TEST(TrailTextureTest, TheGradientsOwnAlphaIsScaledAndAnAuthoredTextureWins) {
    TrailConfig trail;
    trail.Gradient = {{1, 0, 0, 1}, {0, 0, 1, 0}};
    trail._colorAlpha = 0.5f;
    const auto texture = trail.GenerateTrailTexture(3);
    ExpectColour(texture->uploadedPixels()[1], {0.5f, 0, 0.5f, 0.25f});

    TrailConfig empty;  // no colours: opaque white scaled
    ExpectColour(empty.GenerateTrailTexture(2)->uploadedPixels()[1], {1, 1, 1, 0.5f});

    // One pixel wide: the gradient's start, not a division by zero.
    ExpectColour(trail.GenerateTrailTexture(1)->uploadedPixels()[0], {1, 0, 0, 0.5f});

    trail.AuthoredTexture = std::make_shared<engine::Texture2D>(4, 4);
    EXPECT_EQ(trail.GenerateTrailTexture(128), trail.AuthoredTexture);
}

}  // namespace
