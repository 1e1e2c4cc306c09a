/*
 * Checks the play state of audio sources against game time, the volume they work out, the calls
 * they make to a back end, and the loading of clips and mixers. Most source tests create a clip
 * from a name and a length, start it, run the engine for a known number of frames and compare the
 * source's time with the sum. Sources and global settings live in the static Audio class, so an
 * Engine is alive wherever sources are used. The WAV tests build their files byte by byte, and the
 * last test loads such a file through a catalogue.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/driver/Engine.h"
#include "support/EngineTestKit.h"

namespace {

using namespace engine;
using enginetest::LogCapture;
using enginetest::ScratchFolder;

class AudioTest : public ::testing::Test {
protected:
    AudioSource* NewSource(const char* name = "speaker") {
        return GameObject::Create(name)->AddComponent<AudioSource>();
    }
    Engine engine;
    // A length is all that these tests need: play state and time are followed without sample data.
    std::unique_ptr<AudioClip> twoSeconds = AudioClip::Create("theme", 2.f);
};

TEST_F(AudioTest, ClipPlaysForItsLengthOfGameTimeAndStandsStillUnderTheGlobalPause) {
    AudioSource* source = NewSource();
    source->clip = twoSeconds.get();
    source->Play();
    // Ten frames of 0.1 s bring the time to 1.0 s. The clip was started between frames, so the
    // first frame counts in full.
    engine.RunFrames(10, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 1.0f, 1e-4);

    Audio::SetPause(true);
    // Five seconds is far more than the 1 s left, so a clip that ran on under the pause would have
    // ended.
    engine.RunFor(5.0, 0.1f);
    EXPECT_TRUE(source->isPlaying()) << "the global pause keeps the play state";
    EXPECT_NEAR(source->time(), 1.0f, 1e-4) << "and holds the time";
    Audio::SetPause(false);

    engine.RunFrames(9, 0.1f);
    EXPECT_TRUE(source->isPlaying()) << "1.9 s played";
    // The twentieth frame reaches the 2 s length. The clip then ends by itself, and its time goes
    // back to 0 instead of staying at the end.
    engine.RunFrame(0.1f);
    EXPECT_FALSE(source->isPlaying()) << "2 s played";
    EXPECT_EQ(source->time(), 0.f);
    EXPECT_EQ(Audio::playingCount(), 0);
}

TEST_F(AudioTest, LoopingSourceNeverStopsAndWrapsItsTime) {
    AudioSource* source = NewSource();
    source->clip = twoSeconds.get();
    source->loop = true;
    source->Play();
    engine.RunFor(10.5, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    // 10.5 s is five laps of 2 s and 0.5 s more. The laps do not count as new plays, so the play
    // count stays at 1.
    EXPECT_NEAR(source->time(), 0.5f, 1e-3);
    EXPECT_EQ(source->playCount(), 1);
}

TEST_F(AudioTest, PausedWhileOthersPlay_IgnoringTheListenerPauseKeepsTime) {
    AudioSource* menu = NewSource("menu");
    AudioSource* level = NewSource("level");
    for (AudioSource* s : {menu, level}) {
        s->clip = twoSeconds.get();
        s->Play();
    }
    menu->ignoreListenerPause = true;
    Audio::SetPause(true);
    engine.RunFrames(5, 0.1f);
    EXPECT_NEAR(menu->time(), 0.5f, 1e-4);
    // Under the global pause the menu source moves on to 5 * 0.1 = 0.5 s, while the level source
    // stays playing but does not advance.
    EXPECT_EQ(level->time(), 0.f);

    // A source's own pause is separate from the global one: lifting the global pause below does
    // not start the level source again.
    level->Pause();
    Audio::SetPause(false);
    engine.RunFrames(5, 0.1f);
    EXPECT_FALSE(level->isPlaying());
    EXPECT_TRUE(level->isPaused());
    EXPECT_EQ(level->time(), 0.f);
    level->Play();  // resumes, does not restart
    EXPECT_TRUE(level->isPlaying());
    // A restart would have made this 2, so the count tells resuming from restarting; the time
    // cannot, since it is 0 either way.
    EXPECT_EQ(level->playCount(), 1);
}

// The expected time is seconds * timeScale * pitch, with products below zero held at 0. seconds is
// unscaled time.
struct RateCase {
    const char* name;
    float timeScale;
    float pitch;
    double seconds;
    float expectedTime;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }

class AudioRateTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(AudioRateTest, TimeAdvancesWithScaledTimeTimesPitch) {
    const RateCase c = GetParam();
    Engine engine;
    // The clip is far longer than any case runs, so reaching its end cannot reset the time.
    auto clip = AudioClip::Create("long", 100.f);
    auto* source = GameObject::Create("s")->AddComponent<AudioSource>();
    source->clip = clip.get();
    source->pitch = c.pitch;
    source->Play();
    Time::SetTimeScale(c.timeScale);
    engine.RunFor(c.seconds, 0.05f);
    EXPECT_NEAR(source->time(), c.expectedTime, 1e-3);
}

// HalfTimeScale runs 2 s at half speed and so plays 1 s. With a time scale of 0 the run still
// ends, because RunFor counts unscaled seconds. A pitch of -1 holds the time at 0 and does not
// play backwards.
INSTANTIATE_TEST_SUITE_P(Cases, AudioRateTest,
                         ::testing::Values(RateCase{"Plain", 1.f, 1.f, 1.0, 1.f},
                                           RateCase{"HalfTimeScale", 0.5f, 1.f, 2.0, 1.f},
                                           RateCase{"DoublePitch", 1.f, 2.f, 1.0, 2.f},
                                           RateCase{"ZeroTimeScaleHolds", 0.f, 1.f, 1.0, 0.f},
                                           RateCase{"NegativePitchHolds", 1.f, -1.f, 1.0, 0.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, StartedDuringAFrameCountsFromTheNextFrame) {
    struct Starter : Behaviour {
        AudioSource* source = nullptr;
        void Update() override {
            // Plays in the middle of the first frame, from a component's Update, unlike the other
            // tests, which call Play between frames.
            if (Time::frameCount() == 1) source->Play();
        }
    };
    AudioSource* source = NewSource();
    source->clip = twoSeconds.get();
    source->gameObject()->AddComponent<Starter>()->source = source;
    engine.RunFrame(0.5f);
    EXPECT_TRUE(source->isPlaying());
    // The frame in which the clip started adds nothing, although it lasted 0.5 s; the next one
    // adds its full 0.5 s.
    EXPECT_EQ(source->time(), 0.f);
    engine.RunFrame(0.5f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-5);
}

TEST_F(AudioTest, DisabledSourceStopsAndRefusesToStart) {
    LogCapture log;
    AudioSource* source = NewSource();
    source->clip = twoSeconds.get();
    source->Play();
    // Deactivating the object stops the clip at once, with no frame in between.
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->PlayOneShot(twoSeconds.get());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotsPlaying(), 0);
    // One warning for the refused Play and one for the refused PlayOneShot; the stop caused by
    // SetActive gives none.
    EXPECT_EQ(log.warnings.size(), 2u);

    source->gameObject()->SetActive(true);
    // The object is active again here, so it is the empty clip alone that keeps Play from
    // starting.
    source->clip = nullptr;
    source->Play();  // no clip: nothing
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapBesideTheClipAndStopWithTheSource) {
    auto blip = AudioClip::Create("blip", 0.3f);
    AudioSource* source = NewSource();
    // The source has no clip of its own; a one-shot needs just the clip that is passed to it.
    source->PlayOneShot(blip.get());
    source->PlayOneShot(blip.get(), 0.5f);
    EXPECT_EQ(source->oneShotsPlaying(), 2);
    EXPECT_FALSE(source->isPlaying()) << "one-shots leave the clip alone";
    // Three frames of 0.1 s cover the 0.3 s clip, so both one-shots end by themselves.
    engine.RunFrames(3, 0.1f);
    EXPECT_EQ(source->oneShotsPlaying(), 0);

    source->PlayOneShot(blip.get());
    // Stop ends one-shots too, even though the source's own clip was not playing.
    source->Stop();
    EXPECT_EQ(source->oneShotsPlaying(), 0);
}

TEST_F(AudioTest, EffectiveVolumeMultipliesSourceGroupsGlobalAndDistance) {
    AudioMixer mixer("mixer");
    AudioMixerGroup* master = mixer.AddGroup("Master");
    AudioMixerGroup* music = mixer.AddGroup("Music");
    ASSERT_TRUE(master && music);
    EXPECT_EQ(music->parent.Get(), master) << "groups without a parent hang under the root";
    // A name already in use and a parent that does not exist are both answered with null, so
    // callers have to check the result.
    EXPECT_EQ(mixer.AddGroup("Music"), nullptr);
    EXPECT_EQ(mixer.AddGroup("Sfx", "Nowhere"), nullptr);
    master->volume = 0.5f;
    // Decibels turn into a factor as 10^(dB / 20): -6.0206 / 20 is about -0.301, which gives 0.5.
    music->SetVolumeDecibels(-6.0206f);  // half

    AudioSource* source = NewSource();
    source->volume = 0.8f;
    source->outputAudioMixerGroup = music;
    // 0.8 from the source, 0.5 from "Music" and 0.5 from its parent "Master" multiply to 0.2; the
    // global volume of 0.5 then halves that to 0.1.
    EXPECT_NEAR(source->EffectiveVolume(), 0.2f, 1e-4);
    Audio::SetVolume(0.5f);
    EXPECT_NEAR(source->EffectiveVolume(), 0.1f, 1e-4);
    master->mute = true;
    EXPECT_EQ(source->EffectiveVolume(), 0.f);
    master->mute = false;
    Audio::SetVolume(1.f);

    // The listener stays at the origin, so the source's x position is its distance. Group and
    // source volume are set to neutral below, which leaves distance as the one factor.
    GameObject::Create("ears")->AddComponent<AudioListener>();
    source->outputAudioMixerGroup = nullptr;
    source->volume = 1.f;
    source->spatialBlend = 1.f;
    source->minDistance = 1.f;
    source->maxDistance = 11.f;
    source->transform()->SetPosition({6.f, 0.f, 0.f});
    // Volume falls in a straight line between the two distances: (11 - 6) / (11 - 1) = 0.5.
    EXPECT_NEAR(source->EffectiveVolume(), 0.5f, 1e-4) << "halfway between min and max distance";
    source->spatialBlend = 0.5f;
    // The blend mixes the volume without distance and the one with it: 0.5 * 1 + 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(source->EffectiveVolume(), 0.75f, 1e-4);
    source->transform()->SetPosition({20.f, 0.f, 0.f});
    source->spatialBlend = 1.f;
    EXPECT_EQ(source->EffectiveVolume(), 0.f);
    source->mute = true;
    // With no spatial part the distance of 20 would no longer silence the source, so the 0 below
    // comes from mute alone.
    source->spatialBlend = 0.f;
    EXPECT_EQ(source->EffectiveVolume(), 0.f);
}

TEST_F(AudioTest, BackEndHearsPlaysStopsAndOneShots) {
    // Writes each call down as text, so that the comparison at the end checks order and number
    // together. Plays and shots are noted by the clip's name, stops by the object's.
    struct Recorder : AudioBackend {
        std::vector<std::string> events;
        void OnPlay(const AudioSource&, const AudioClip& c) override { events.push_back("play " + c.name()); }
        void OnOneShot(const AudioSource&, const AudioClip& c, float) override { events.push_back("shot " + c.name()); }
        void OnStop(const AudioSource& s) override { events.push_back("stop " + s.gameObject()->name()); }
        void OnPause(const AudioSource&, bool p) override { events.push_back(p ? "pause" : "resume"); }
    };
    // The test keeps its own shared pointer so that it can read the events after handing the
    // recorder to Audio.
    auto recorder = std::make_shared<Recorder>();
    Audio::SetBackend(recorder);
    AudioSource* source = NewSource();
    source->clip = twoSeconds.get();
    source->Play();
    source->Pause();
    source->UnPause();
    source->PlayOneShot(twoSeconds.get());
    // Four frames of 0.5 s bring the clip to its end, and that raises the one "stop speaker". The
    // one-shot, just as long, ends without an event.
    engine.RunFor(2.0, 0.5f);
    source->Stop();  // already stopped: nothing more
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"play theme", "pause", "resume", "shot theme", "stop speaker"}));
}

TEST_F(AudioTest, ClonedSourceStartsStoppedWithTheSameSettings) {
    AudioSource* source = NewSource();
    source->clip = twoSeconds.get();
    source->volume = 0.3f;
    source->loop = true;
    source->Play();
    GameObject* copy = Instantiate(*source->gameObject());
    auto* cloned = copy->GetComponent<AudioSource>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_FALSE(cloned->isPlaying());
    // The copy refers to the same clip object. Settings carry over, while the play state does not.
    EXPECT_EQ(cloned->clip.Get(), twoSeconds.get());
    EXPECT_FLOAT_EQ(cloned->volume, 0.3f);
    EXPECT_EQ(Audio::sources().size(), 2u);
    Object::Destroy(copy);
    // The destroyed copy has left the list of sources after one frame.
    engine.RunFrame(0.1f);
    EXPECT_EQ(Audio::sources().size(), 1u);
}

// ---- WAV and content ----

std::string Wav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                std::uint32_t dataBytes, std::uint32_t declaredDataBytes) {
    // Builds a WAV file in memory. The data size written in the header is a separate argument from
    // the number of bytes appended, so a truncated file can be made.
    std::string b;
    // The bytes are shifted out lowest first, as RIFF requires, so the result does not depend on
    // the byte order of the machine.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](std::uint16_t v) {
        b.push_back(static_cast<char>(v & 0xff));
        b.push_back(static_cast<char>(v >> 8));
    };
    // Bytes in one frame across all channels: 2 channels of 16 bits make 4.
    const std::uint16_t block = static_cast<std::uint16_t>(channels * (bits / 8));
    b += "RIFF";
    // Everything after this field: "WAVE", then the format chunk with its 8-byte header, the LIST
    // chunk with 3 bytes and a pad byte, and the data chunk.
    u32(4 + 8 + 16 + 8 + 3 + 1 + 8 + dataBytes);
    b += "WAVE";
    b += "LIST";  // an odd-sized chunk before the format: skipped with its pad byte
    // The size leaves out the pad byte, as RIFF prescribes. A reader that steps over 3 bytes and
    // not 4 misses the start of "fmt ".
    u32(3);
    b += "abc";
    b.push_back('\0');
    b += "fmt ";
    u32(16);
    u16(format);
    u16(channels);
    u32(rate);
    u32(rate * block);
    u16(block);
    u16(bits);
    b += "data";
    u32(declaredDataBytes);
    b.append(dataBytes, '\x01');
    return b;
}

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(AudioClipTest, WavHeaderGivesLengthAndFormat) {
    // 4000 stereo 16-bit frames at 8 kHz: half a second.
    auto clip = AudioClip::FromWav("hit", Bytes(Wav(1, 2, 8000, 16, 16000, 16000)));
    EXPECT_EQ(clip->name(), "hit");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->samples(), 4000);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->data().size(), 16000u);
    // Format 3 is floating point: 4000 bytes of 4-byte mono samples are 1000 frames, one second at
    // 1000 Hz.
    EXPECT_FLOAT_EQ(AudioClip::FromWav("f", Bytes(Wav(3, 1, 1000, 32, 4000, 4000)))->length(), 1.f);
}

struct BadWav {
    const char* name;
    std::string bytes;
    const char* reason;
};
void PrintTo(const BadWav& c, std::ostream* os) { *os << c.name; }

class BadWavTest : public ::testing::TestWithParam<BadWav> {};

TEST_P(BadWavTest, IsRefusedWithItsReason) {
    try {
        AudioClip::FromWav("x", Bytes(GetParam().bytes));
        // FAIL records the failure and returns without throwing, so the catch below does not
        // swallow it. An exception of another type passes the catch and fails the test as well.
        FAIL() << "accepted";
    } catch (const AudioClipFormatError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().reason), std::string::npos) << e.what();
    }
}

// TruncatedData declares 2000 bytes and holds 100. HeaderOnly is cut at byte 30: the RIFF header
// and the LIST chunk take 12 bytes each, so "fmt " is there but its size field is cut after two
// bytes, and the chunk counts as absent.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadWavTest,
    ::testing::Values(BadWav{"NotRiff", "hello world, not a wave", "not a RIFF/WAVE"},
                      BadWav{"TruncatedData", Wav(1, 1, 8000, 16, 100, 2000), "truncated"},
                      BadWav{"Compressed", Wav(2, 1, 8000, 16, 100, 100), "unsupported sample format"},
                      BadWav{"ZeroRate", Wav(1, 1, 0, 16, 100, 100), "zero field"},
                      BadWav{"HeaderOnly", Wav(1, 1, 8000, 16, 0, 0).substr(0, 30), "no \"fmt \""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioContentTest, CatalogueClipsAndMixersLoadFromContent) {
    ScratchFolder content("audio");
    content.Write("catalogue.json", R"({"assets": [
        {"key": "Sounds/Hit", "type": "AudioClip", "path": "Sounds/Hit.json"},
        {"key": "Sounds/Theme", "type": "AudioClip", "path": "Sounds/Theme.json"},
        {"key": "Sounds/Broken", "type": "AudioClip", "path": "Sounds/Broken.json"},
        {"key": "Mixer", "type": "AudioMixer", "path": "Mixer.json"}]})");
    // Two kinds of clip description are covered: this one points to a WAV file, while "Theme"
    // gives just a name and a length.
    content.Write("Sounds/Hit.json", R"({"wav": "Sounds/hit.wav"})");
    content.Write("Sounds/hit.wav", Wav(1, 1, 8000, 8, 2000, 2000));
    content.Write("Sounds/Theme.json", R"({"name": "Main theme", "length": 93.5})");
    content.Write("Sounds/Broken.json", R"({"wav": "Sounds/missing.wav"})");
    content.Write("Mixer.json",
                  R"({"groups": [{"name": "Master"}, {"name": "Music", "volume": 0.6, "parent": "Master"}]})");

    Engine engine;
    Application::SetContentPath(content.str());
    ASSERT_TRUE(engine.assets().LoadCatalogue("catalogue"));
    auto hit = engine.assets().LoadAsync<AudioClip>("Sounds/Hit");
    auto theme = engine.assets().LoadAsync<AudioClip>("Sounds/Theme");
    auto broken = engine.assets().LoadAsync<AudioClip>("Sounds/Broken");
    auto mixer = engine.assets().LoadAsync<AudioMixer>("Mixer");
    // Loads are asked for first and read after one frame, which is enough for all four to finish.
    engine.RunFrame(0.02f);
    ASSERT_NE(hit.Result(), nullptr) << hit.Error();
    EXPECT_EQ(hit.Result()->name(), "Hit");
    // 2000 bytes of 8-bit mono are 2000 frames, a quarter of a second at 8000 Hz. The description
    // gives no name, so the clip is called "Hit", like the last part of its key.
    EXPECT_FLOAT_EQ(hit.Result()->length(), 0.25f);
    ASSERT_NE(theme.Result(), nullptr) << theme.Error();
    EXPECT_EQ(theme.Result()->name(), "Main theme");
    EXPECT_FLOAT_EQ(theme.Result()->length(), 93.5f);
    // A WAV file that does not exist fails its own handle and names the path, while the other
    // assets from the same catalogue still load.
    EXPECT_EQ(broken.Status(), AsyncStatus::Failed);
    EXPECT_NE(broken.Error().find("Sounds/missing.wav"), std::string::npos) << broken.Error();
    ASSERT_NE(mixer.Result(), nullptr) << mixer.Error();
    // "Master" gives no volume and counts as 1, so the product is the 0.6 of "Music".
    EXPECT_NEAR(mixer.Result()->FindGroup("Music")->EffectiveVolume(), 0.6f, 1e-6);
}

}  // namespace
