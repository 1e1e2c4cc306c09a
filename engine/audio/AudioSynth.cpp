/*
 * Turns a JSON description of voices and notes into a mono clip computed sample by sample.
 * Synthesize checks the description, then for each voice reads its settings through Number and
 * WaveNamed and its note string through ParseNotes, which gets frequencies from PitchHz. Voices
 * are rendered one after another, each from sample 0, into one shared buffer, so they sound
 * together and the longest voice sets the length. The checks here fail through SynthFail, a
 * std::runtime_error, before FromSamples is reached.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// from and to differ only for a glide. A rest keeps both at 0, which PitchHz never returns, so the
// render loop can tell a rest by from alone.
struct SynthNote {
    double from = 0.0, to = 0.0;  // Hz; 0 for a rest
    double seconds = 0.0;
};

// Bounds that keep a description from asking for a clip nobody wants.
constexpr double kMaxSeconds = 120.0;
// Together with kMaxSeconds these bound the mix buffer: 120 s at 48000 is about 5.76 million
// floats, or 23 MB.
constexpr int kMinRate = 8000, kMaxRate = 48000;
constexpr double kNoteFade = 0.008;  // seconds at each note's end

// [[noreturn]] lets callers such as WaveNamed end on this call without returning a value.
[[noreturn]] void SynthFail(const std::string& where, const std::string& why) {
    throw std::runtime_error((where.empty() ? std::string() : where + ": ") + "synth: " + why);
}

// "A4" 440 Hz, "C#5", "Bb3", or a number of Hz.
double PitchHz(const std::string& text, const std::string& where) {
    if (text.empty()) SynthFail(where, "a note without a pitch");
    if (std::isdigit(static_cast<unsigned char>(text[0]))) {
        char* end = nullptr;
        const double hz = std::strtod(text.c_str(), &end);
        // Zero is refused because 0 Hz marks a rest; *end catches trailing text, as in "440x".
        if (*end != '\0' || !(hz > 0.0) || hz > 20000.0) SynthFail(where, "\"" + text + "\" is not a frequency");
        return hz;
    }
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'G') SynthFail(where, "\"" + text + "\" is not a note (C4, F#5, Bb3 or Hz)");
    int semitone = kSemitone[letter - 'A'];
    std::size_t at = 1;
    // An accidental may cross the octave: "Cb4" gives semitone -1, which is B3.
    if (at < text.size() && (text[at] == '#' || text[at] == 'b')) semitone += text[at++] == '#' ? 1 : -1;
    if (at + 1 != text.size() || !std::isdigit(static_cast<unsigned char>(text[at])))
        SynthFail(where, "\"" + text + "\" needs one octave digit");
    const int octave = text[at] - '0';
    // Semitones from A4, whose own semitone is 9. "C#5" is 1 - 9 + 12 = 4, so 440 * 2^(4/12),
    // about 554.4 Hz.
    const int fromA4 = semitone - 9 + (octave - 4) * 12;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

// Splits on whitespace into PITCH:SECONDS tokens: "C4:0.2 -:0.1 C4>C5:0.3" is a note, a rest and a
// glide.
std::vector<SynthNote> ParseNotes(const std::string& text, const std::string& where) {
    std::vector<SynthNote> notes;
    std::istringstream in(text);
    for (std::string token; in >> token;) {
        const std::size_t colon = token.rfind(':');
        if (colon == std::string::npos) SynthFail(where, "\"" + token + "\" is not PITCH:SECONDS");
        const std::string pitch = token.substr(0, colon);
        char* end = nullptr;
        const std::string length = token.substr(colon + 1);
        SynthNote note;
        note.seconds = std::strtod(length.c_str(), &end);
        // Written as !(x > 0) so that a NaN, which strtod accepts as text, is refused too.
        if (length.empty() || *end != '\0' || !(note.seconds > 0.0) || note.seconds > kMaxSeconds)
            SynthFail(where, "\"" + token + "\": the seconds must be a number above 0");
        if (pitch != "-") {
            const std::size_t arrow = pitch.find('>');
            note.from = PitchHz(pitch.substr(0, arrow), where);
            note.to = arrow == std::string::npos ? note.from : PitchHz(pitch.substr(arrow + 1), where);
        }
        notes.push_back(note);
    }
    if (notes.empty()) SynthFail(where, "a voice without notes");
    return notes;
}

Wave WaveNamed(const std::string& name, const std::string& where) {
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "saw") return Wave::Saw;
    if (name == "noise") return Wave::Noise;
    SynthFail(where, "unknown wave \"" + name + "\" (sine, square, triangle, saw, noise)");
}

// A missing field gives the fallback unchecked; a present one must be a number within lo..hi, both
// ends included.
double Number(const nlohmann::json& j, const char* field, double fallback, double lo, double hi,
              const std::string& where) {
    if (!j.contains(field)) return fallback;
    const nlohmann::json& v = j.at(field);
    if (!v.is_number() || v.get<double>() < lo || v.get<double>() > hi)
        SynthFail(where, std::string("\"") + field + "\" must be a number from " + std::to_string(lo) + " to " +
                             std::to_string(hi));
    return v.get<double>();
}

// Phase counts cycles, not radians, and only its fraction matters. Output lies in -1..1: the
// triangle runs -1, 0, 1, 0 at p = 0, 0.25, 0.5, 0.75. Noise ignores the phase and advances the
// caller's state instead.
double WaveAt(Wave wave, double phase, std::uint32_t& noise) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(2.0 * std::numbers::pi * p);
        case Wave::Square: return p < 0.5 ? 1.0 : -1.0;
        case Wave::Triangle: return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
        case Wave::Saw: return 2.0 * p - 1.0;
        case Wave::Noise:
            noise = noise * 1664525u + 1013904223u;  // a fixed sequence: the same clip every load
            // The top 24 bits divided by 2^23 span 0 to just under 2, so the result is in [-1, 1).
            return static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1.0;
    }
    return 0.0;
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Synthesize(std::string name, const nlohmann::json& d, const std::string& where) {
    if (!d.is_object()) SynthFail(where, "expected an object");
    if (!d.contains("voices") || !d.at("voices").is_array() || d.at("voices").empty())
        SynthFail(where, "no \"voices\" list");
    // The range check comes before the cast, so the double always fits an int; a fraction is
    // dropped.
    const int rate = static_cast<int>(Number(d, "rate", 22050, kMinRate, kMaxRate, where));
    const int repeat = static_cast<int>(Number(d, "repeat", 1, 1, 64, where));
    std::vector<float> mix;
    std::size_t index = 0;
    for (const nlohmann::json& v : d.at("voices")) {
        const std::string at = (where.empty() ? std::string() : where + " ") + "voice " + std::to_string(index++);
        if (!v.is_object() || !v.contains("notes") || !v.at("notes").is_string())
            SynthFail(at, "a voice needs \"notes\" (a string)");
        const Wave wave = WaveNamed(v.value("wave", std::string("sine")), at);
        const double volume = Number(v, "volume", 0.5, 0.0, 1.0, at);
        const double attack = Number(v, "attack", 0.005, 0.0, 10.0, at);
        const double decay = Number(v, "decay", 0.0, 0.0, 60.0, at);
        const std::vector<SynthNote> notes = ParseNotes(v.at("notes").get<std::string>(), at);
        double total = 0.0;
        for (const SynthNote& n : notes) total += n.seconds;
        // Checked before any sample of this voice is rendered, so the repeats cannot grow mix past
        // the limit.
        if (total * repeat > kMaxSeconds) SynthFail(at, "longer than " + std::to_string(kMaxSeconds) + " seconds");
        std::size_t sample = 0;
        // Noise state and phase start afresh for each voice but run on through its notes and
        // repeats, so the waveform does not jump back to its start at a note boundary.
        std::uint32_t noise = 0x2545F491u;
        double phase = 0.0;
        for (int r = 0; r < repeat; ++r)
            for (const SynthNote& n : notes) {
                // Each note is rounded to whole samples by itself: 0.1 s at 22050 is 2205. The
                // last t still stays below n.seconds, so the fade below never goes negative.
                const auto count = static_cast<std::size_t>(std::llround(n.seconds * rate));
                if (mix.size() < sample + count) mix.resize(sample + count, 0.f);
                for (std::size_t i = 0; i < count; ++i) {
                    const double t = static_cast<double>(i) / rate;
                    // A rest adds nothing and leaves phase and noise where they were; sample still
                    // moves past it.
                    if (n.from <= 0.0) continue;
                    const double hz = n.from + (n.to - n.from) * (t / n.seconds);
                    // Summing the step per sample keeps the pitch right while hz changes; hz * t
                    // would not in a glide. At 440 Hz and rate 22050 the step is about 0.02
                    // cycles.
                    phase += hz / rate;
                    double level = volume;
                    if (attack > 0.0 && t < attack) level *= t / attack;
                    // After `decay` seconds the level is down to 1/e, about 0.37; 0 turns the
                    // decay off.
                    if (decay > 0.0) level *= std::exp(-t / decay);
                    const double left = n.seconds - t;
                    // Ramps the end towards zero so that the cut does not click. A note shorter
                    // than kNoteFade is inside the ramp from its start.
                    if (left < kNoteFade) level *= left / kNoteFade;
                    mix[sample + i] += static_cast<float>(level * WaveAt(wave, phase, noise));
                }
                sample += count;
            }
    }
    return FromSamples(std::move(name), mix, 1, rate);
}

}  // namespace engine
