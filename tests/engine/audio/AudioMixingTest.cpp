// Clips synthesized from their descriptions, and the mixer that turns the
// sources' play into samples: volume, groups, mute, the global pause, stops,
// one-shots and loops heard in the mixed buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixing.h"
#include "engine/driver/Engine.h"

namespace {

using namespace engine;
using nlohmann::json;

// The name "clip" is what the mixer's voice list reports later, and "test" is the origin that
// error messages must mention.
std::unique_ptr<AudioClip> Synth(const std::string& description) {
    return AudioClip::Synthesize("clip", json::parse(description), "test");
}

// Sign changes of the first channel: twice the frequency per second of a tone.
int Crossings(const std::vector<float>& samples, int channels) {
    // Samples are interleaved, so each is compared with the one a whole frame earlier, in the same
    // channel. Zero counts as positive, so silence has no crossings. A 440 Hz tone crosses twice a
    // cycle: 880 times in one second.
    int count = 0;
    for (std::size_t i = static_cast<std::size_t>(channels); i < samples.size();
         i += static_cast<std::size_t>(channels))
        count += (samples[i - static_cast<std::size_t>(channels)] < 0.f) != (samples[i] < 0.f) ? 1 : 0;
    return count;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(AudioSynthTest, NotesBecomeTonesOfTheirPitchAndLength) {
    // One second of A4 and half a second of rest make 1.5 s, or 12000 samples at 8000 per second;
    // the split below at 8000 is where the rest begins.
    const auto clip = Synth(R"({"rate": 8000, "voices": [{"wave": "sine", "volume": 0.5, "notes": "A4:1 -:0.5"}]})");
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_NEAR(clip->length(), 1.5f, 1e-3f);
    const std::vector<float> samples = clip->DecodeSamples();
    ASSERT_EQ(samples.size(), 12000u);
    const std::vector<float> tone(samples.begin(), samples.begin() + 8000), rest(samples.begin() + 8000, samples.end());
    EXPECT_NEAR(Crossings(tone, 1), 880, 4) << "A4 is 440 Hz";
    EXPECT_NEAR(Peak(tone), 0.5f, 0.01f);
    EXPECT_EQ(Peak(rest), 0.f);
    // An octave up is twice as many crossings; voices of different lengths
    // make a clip as long as the longest, repeated as asked.
    const auto high = Synth(R"({"rate": 8000, "voices": [{"wave": "square", "notes": "A5:1"}]})");
    EXPECT_NEAR(Crossings(high->DecodeSamples(), 1), 1760, 4);
    // The longer voice lasts 0.5 s and is repeated twice, so the clip lasts 1 s. Neither voice
    // gives a wave or a volume, so both are optional.
    const auto two = Synth(R"({"rate": 8000, "repeat": 2, "voices": [{"notes": "C4:0.5"}, {"notes": "C5:0.25"}]})");
    EXPECT_NEAR(two->length(), 1.f, 1e-3f);
}

TEST(AudioSynthTest, AWrongDescriptionIsRefusedNamingWhatIsWrong) {
    // Each description is wrong in one way, and says is a fragment that the message must contain,
    // so the rest of the wording may change.
    const struct {
        const char* description;
        const char* says;
    } cases[] = {
        {R"({})", "no \"voices\""},
        {R"({"voices": [{"notes": ""}]})", "without notes"},
        {R"({"voices": [{"notes": "H4:0.1"}]})", "\"H4\" is not a note"},
        {R"({"voices": [{"notes": "C4"}]})", "PITCH:SECONDS"},
        {R"({"voices": [{"notes": "C4:0"}]})", "above 0"},
        {R"({"voices": [{"notes": "C:0.1"}]})", "octave"},
        {R"({"voices": [{"wave": "organ", "notes": "C4:0.1"}]})", "unknown wave \"organ\""},
        {R"({"voices": [{"volume": 2, "notes": "C4:0.1"}]})", "\"volume\""},
        {R"({"rate": 100, "voices": [{"notes": "C4:0.1"}]})", "\"rate\""},
        {R"({"voices": [{"notes": "C4:100 C4:100"}]})", "longer than"},
    };
    for (const auto& c : cases) {
        try {
            Synth(c.description);
            // ADD_FAILURE does not leave the function, so the remaining cases still run after one
            // is wrongly accepted.
            ADD_FAILURE() << c.description << " was taken";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("test"), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << c.description << ": " << what;
        }
    }
}

// Lets tests hear what sources play by mixing into a buffer, with no sound device. The engine is
// declared first and so destroyed last, after the mixer and the clips; TearDown resets Audio while
// all of them still exist.
class AudioMixingTest : public ::testing::Test {
protected:
    void SetUp() override { Audio::SetBackend(mixer); }
    void TearDown() override { Audio::Reset(); }
    AudioSource* Source(AudioClip* clip) {
        auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->clip = clip;
        return source;
    }
    // A tenth of a second mixed after one frame of the game.
    std::vector<float> Heard() {
        // The frame comes first because changes to sources reach the mixer with it. Game time and
        // mixed time advance by the same 0.1 s, which keeps the two in step: 8000 / 10 = 800
        // frames, or 1600 floats in stereo.
        engine.RunFrame(0.1f);
        std::vector<float> out(static_cast<std::size_t>(mixer->outputRate() / 10) * 2);
        // Mix takes a count of frames, so the size is halved for the two channels.
        mixer->Mix(out.data(), static_cast<int>(out.size() / 2));
        return out;
    }

    Engine engine;
    // The rate equals that of the synthesized clips.
    std::shared_ptr<MixingBackend> mixer = std::make_shared<MixingBackend>(8000);
    std::unique_ptr<AudioClip> tone =
        Synth(R"({"rate": 8000, "voices": [{"wave": "square", "volume": 0.5, "notes": "A4:2"}]})");
    std::unique_ptr<AudioClip> shortTone =
        Synth(R"({"rate": 8000, "voices": [{"wave": "square", "volume": 0.5, "notes": "A4:0.5"}]})");
};

TEST_F(AudioMixingTest, APlayingSourceIsHeardAtItsVolumeAndGroupsAndUntilItStops) {
    AudioSource* source = Source(tone.get());
    EXPECT_EQ(Peak(Heard()), 0.f) << "nothing plays";
    source->Play();
    const std::vector<float> heard = Heard();
    EXPECT_NEAR(Peak(heard), 0.5f, 0.02f);
    // 440 Hz for 0.1 s is 44 cycles and so 88 crossings, counted in the first channel.
    EXPECT_NEAR(Crossings(heard, 2), 88, 3) << "440 Hz, in both channels";
    ASSERT_EQ(mixer->Voices().size(), 1u);
    EXPECT_EQ(mixer->Voices().front().clip, "clip");

    AudioMixer groups("mixer");
    groups.AddGroup("Master");
    AudioMixerGroup* music = groups.AddGroup("Music");
    source->outputAudioMixerGroup = music;
    source->volume = 0.5f;
    music->volume = 0.5f;
    // 0.5 from the wave, times 0.5 from the source and 0.5 from the group, is 0.125.
    EXPECT_NEAR(Peak(Heard()), 0.125f, 0.01f) << "source and group volumes multiply";
    // "Music" was added without naming a parent, yet muting "Master" silences it: the first group
    // is the root of the others.
    groups.FindGroup("Master")->mute = true;
    EXPECT_EQ(Peak(Heard()), 0.f) << "a muted parent group silences it";
    groups.FindGroup("Master")->mute = false;
    source->mute = true;
    EXPECT_EQ(Peak(Heard()), 0.f) << "a muted source";
    source->mute = false;
    Audio::SetVolume(0.f);
    EXPECT_EQ(Peak(Heard()), 0.f) << "the global volume";
    Audio::SetVolume(1.f);
    // Six tenths of the 2 s tone have been mixed by now, the silent ones included, so the clip has
    // not run out.
    EXPECT_GT(Peak(Heard()), 0.1f);
    source->Stop();
    EXPECT_EQ(Peak(Heard()), 0.f) << "stopped";
    EXPECT_TRUE(mixer->Voices().empty());
    // The groups are local and are destroyed before the fixture's source, so the source lets go of
    // its group first.
    source->outputAudioMixerGroup = nullptr;
}

TEST_F(AudioMixingTest, TheGlobalPauseAndASourcesPauseHoldItsSoundWhereItWas) {
    AudioSource* source = Source(shortTone.get());
    AudioSource* menu = Source(tone.get());
    menu->ignoreListenerPause = true;
    source->Play();
    Heard();
    Audio::SetPause(true);
    Heard();  // the pause reaches the mix with the frame
    // This holds for a full second, twice the clip's length; a clip that ran on silently would
    // have nothing left to play afterwards.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Peak(Heard()), 0.f) << "held under the global pause";
    menu->Play();
    EXPECT_GT(Peak(Heard()), 0.1f) << "a source that ignores the pause is heard";
    // Stopped before the pause is lifted, so that the count below hears the held source alone.
    menu->Stop();
    Audio::SetPause(false);
    // About 0.1 s of the 0.5 s clip was heard before the pause: the rest follows.
    int heard = 0;
    while (heard < 20 && Peak(Heard()) > 0.1f) ++heard;
    // 0.5 s less the 0.1 s already heard leaves four blocks, give or take one at the edges. The
    // limit of 20 ends the loop if the sound does not stop.
    EXPECT_NEAR(heard, 4, 1);
    source->Play();
    // No frame runs between Play and Pause, so the mixer must not let out even a short start of
    // the sound.
    source->Pause();
    EXPECT_EQ(Peak(Heard()), 0.f) << "a paused source";
    source->UnPause();
    EXPECT_GT(Peak(Heard()), 0.1f);
}

TEST_F(AudioMixingTest, OneShotsPlayOverTheClipAndALoopKeepsSounding) {
    AudioSource* source = Source(tone.get());
    source->loop = true;
    source->Play();
    const float alone = Peak(Heard());
    source->PlayOneShot(shortTone.get(), 0.5f);
    // The first block held 44 whole cycles, so both square waves are in phase and their peaks add:
    // 0.5 + 0.5 * 0.5 = 0.75, one and a half times the clip alone.
    EXPECT_GT(Peak(Heard()), alone * 1.3f) << "the one-shot adds to the clip";
    EXPECT_EQ(mixer->Voices().size(), 2u);
    for (int i = 0; i < 10; ++i) EXPECT_GT(Peak(Heard()), 0.1f) << "the loop goes on at " << i;
    // Over a second has been mixed since the one-shot began, and it lasts 0.5 s, so the loop's
    // voice is the one left.
    EXPECT_EQ(mixer->Voices().size(), 1u) << "the one-shot ended";
    // A destroyed source leaves the mix.
    Object::Destroy(source->gameObject());
    // Heard runs a frame before it mixes, so the destruction has taken effect by the time the
    // buffer is filled.
    EXPECT_EQ(Peak(Heard()), 0.f);
    EXPECT_TRUE(mixer->Voices().empty());
}

}  // namespace
