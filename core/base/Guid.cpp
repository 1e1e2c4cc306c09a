#include "core/base/Guid.h"

#include <cstring>
#include <random>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/base/Exceptions.h"

namespace ZEMTFramework::Core {
namespace {

// Text position of each byte: the first three groups are stored little-endian.
constexpr std::array<int, 16> kTextOrder = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

// Text offset of each byte's two digits in the 8-4-4-4-12 form.
constexpr std::array<int, 16> kTextOffset = {0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};

// The value of each hex digit, 0xFF for any other character, for the parse
// on targets without the wide one below: one table load replaces three
// range tests.
[[maybe_unused]] constexpr std::array<std::uint8_t, 256> kHexValue = [] {
    std::array<std::uint8_t, 256> table{};
    for (auto& v : table) v = 0xFF;
    for (int c = '0'; c <= '9'; ++c) table[c] = static_cast<std::uint8_t>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c) table[c] = static_cast<std::uint8_t>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c) table[c] = static_cast<std::uint8_t>(c - 'A' + 10);
    return table;
}();

// The two lowercase digits of each byte value: saves write a guid per
// entity and per component, and one two-byte copy per byte replaces two
// shifts and two lookups.
constexpr std::array<std::array<char, 2>, 256> kHexPair = [] {
    constexpr char digits[] = "0123456789abcdef";
    std::array<std::array<char, 2>, 256> table{};
    for (int v = 0; v < 256; ++v) table[v] = {digits[v >> 4], digits[v & 0xF]};
    return table;
}();

#if defined(__SSE2__)
// The 32 hex digits of a dash-checked text, sixteen at a time: a load
// parses three guids per entity, and the table walk above costs several
// times as much. The digits are gathered in registers straight from the
// text (a copy through memory first would stall the wide reads).
std::optional<Guid> ParseDigitsWide(std::string_view text) {
    const char* at = text.data();
    auto word64 = [at](int offset) {
        std::uint64_t w = 0;
        std::memcpy(&w, at + offset, sizeof(w));
        return w;
    };
    auto word32 = [at](int offset) {
        std::uint32_t w = 0;
        std::memcpy(&w, at + offset, sizeof(w));
        return static_cast<std::uint64_t>(w);
    };
    // Digits 0-15 and 16-31, the dashes at 8, 13, 18 and 23 left out.
    const __m128i first =
        _mm_set_epi64x(static_cast<long long>(word32(9) | word32(14) << 32), static_cast<long long>(word64(0)));
    const __m128i second =
        _mm_set_epi64x(static_cast<long long>(word64(28)), static_cast<long long>(word32(19) | word32(24) << 32));

    // A byte's value as a digit or a letter of either case; `bad` marks a
    // byte that is neither. x <= n, unsigned, is max(x, n) == n.
    __m128i bad = _mm_setzero_si128();
    auto values = [&bad](__m128i c) {
        const __m128i digit = _mm_sub_epi8(c, _mm_set1_epi8('0'));
        const __m128i letter = _mm_sub_epi8(_mm_or_si128(c, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
        const __m128i isDigit = _mm_cmpeq_epi8(_mm_max_epu8(digit, _mm_set1_epi8(9)), _mm_set1_epi8(9));
        const __m128i isLetter = _mm_cmpeq_epi8(_mm_max_epu8(letter, _mm_set1_epi8(5)), _mm_set1_epi8(5));
        bad = _mm_or_si128(bad, _mm_cmpeq_epi8(_mm_or_si128(isDigit, isLetter), _mm_setzero_si128()));
        return _mm_or_si128(_mm_and_si128(isDigit, digit),
                            _mm_andnot_si128(isDigit, _mm_add_epi8(letter, _mm_set1_epi8(10))));
    };
    const __m128i low = values(first);
    const __m128i high = values(second);
    if (_mm_movemask_epi8(bad) != 0) return std::nullopt;

    // Each 16-bit lane holds a byte's high digit below its low one.
    auto join = [](__m128i v) {
        return _mm_or_si128(_mm_slli_epi16(_mm_and_si128(v, _mm_set1_epi16(0x00FF)), 4), _mm_srli_epi16(v, 8));
    };
    const __m128i inTextOrder = _mm_packus_epi16(join(low), join(high));
    auto front = static_cast<std::uint64_t>(_mm_cvtsi128_si64(inTextOrder));
    const auto back = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_srli_si128(inTextOrder, 8)));
    // The first three groups are stored little-endian (kTextOrder).
    const std::uint32_t group1 = __builtin_bswap32(static_cast<std::uint32_t>(front));
    auto groups23 = static_cast<std::uint32_t>(front >> 32);
    groups23 = ((groups23 & 0x00FF00FFu) << 8) | ((groups23 >> 8) & 0x00FF00FFu);
    front = group1 | (static_cast<std::uint64_t>(groups23) << 32);
    Guid::Bytes b;
    std::memcpy(b.data(), &front, sizeof(front));
    std::memcpy(b.data() + sizeof(front), &back, sizeof(back));
    return Guid{b};
}
#endif

}  // namespace

namespace {

// xoshiro256**: a fast generator with a 256-bit state, seeded per thread
// from the system's entropy on first use. Guids need uniqueness, not
// secrecy. The state is trivial so that reaching it costs no guard.
struct GuidEngine {
    std::uint64_t state[4];

    std::uint64_t Next() {
        if ((state[0] | state[1] | state[2] | state[3]) == 0) [[unlikely]]
            Seed();
        const std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
        const std::uint64_t t = state[1] << 17;
        state[2] ^= state[0];
        state[3] ^= state[1];
        state[1] ^= state[2];
        state[0] ^= state[3];
        state[2] ^= t;
        state[3] = Rotl(state[3], 45);
        return result;
    }
    void Seed() {
        std::random_device device;
        std::uint64_t seed = 0;
        for (int i = 0; i < 4; ++i) seed = (seed << 32) ^ device() ^ (seed >> 17);
        for (auto& word : state) word = SplitMix(seed);
    }
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    static std::uint64_t SplitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
};

}  // namespace

Guid Guid::NewGuid() {
    static thread_local GuidEngine engine{};
    Bytes b;
    const std::uint64_t words[2] = {engine.Next(), engine.Next()};
    std::memcpy(b.data(), words, sizeof(words));
    b[7] = static_cast<std::uint8_t>((b[7] & 0x0F) | 0x40);  // version 4 (high byte of group 3)
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);  // variant
    return Guid{b};
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    // Dashes exactly at 8, 13, 18, 23, hex digits everywhere else.
    if (text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') return std::nullopt;
#if defined(__SSE2__)
    return ParseDigitsWide(text);
#else
    Bytes b{};
    unsigned bad = 0;
    for (int byte = 0; byte < 16; ++byte) {
        const std::uint8_t hi = kHexValue[static_cast<unsigned char>(text[kTextOffset[byte]])];
        const std::uint8_t lo = kHexValue[static_cast<unsigned char>(text[kTextOffset[byte] + 1])];
        bad |= hi | lo;
        b[kTextOrder[byte]] = static_cast<std::uint8_t>((hi << 4) | (lo & 0x0F));
    }
    // A digit is at most 0x0F, a non-digit 0xFF.
    if (bad & 0xF0) return std::nullopt;
    return Guid{b};
#endif
}

Guid Guid::Parse(std::string_view text) {
    if (auto g = TryParse(text)) return *g;
    throw ArgumentException("Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).");
}

void Guid::WriteText(char* out) const {
    out[8] = out[13] = out[18] = out[23] = '-';
    for (int byte = 0; byte < 16; ++byte)
        std::memcpy(out + kTextOffset[byte], kHexPair[bytes_[kTextOrder[byte]]].data(), 2);
}

std::string Guid::ToString() const {
    std::string s(TextLength, '-');
    WriteText(s.data());
    return s;
}

int Guid::GetHashCode() const {
    auto word = [&](int at) {
        return static_cast<std::uint32_t>(bytes_[at]) | (static_cast<std::uint32_t>(bytes_[at + 1]) << 8) |
               (static_cast<std::uint32_t>(bytes_[at + 2]) << 16) | (static_cast<std::uint32_t>(bytes_[at + 3]) << 24);
    };
    return static_cast<int>(word(0) ^ word(4) ^ word(8) ^ word(12));
}

}  // namespace ZEMTFramework::Core
