// The plain content fields every reader shares: each refusal names the field.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/ContentFields.h"

namespace {

using nlohmann::json;
namespace Fields = engine::ContentFields;

std::string Refusal(const std::function<void()>& read) {
    try {
        read();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(ContentFieldsTest, OnlyRefusesTheFirstUnknownFieldByName) {
    EXPECT_EQ(Refusal([] { Fields::Only(json{{"type", "X"}, {"speed", 1}}, {"speed"}); }), "");
    EXPECT_EQ(Refusal([] { Fields::Only(json{{"sped", 1}}, {"speed"}); }), "unknown field \"sped\"");
    EXPECT_EQ(Refusal([] { Fields::Only(json::array(), {"speed"}); }), "expected an object");
    static constexpr const char* kOwn[] = {"a"};
    static constexpr const char* kMore[] = {"b"};
    EXPECT_EQ(Refusal([] { Fields::Only(json{{"a", 1}, {"b", 2}}, kOwn, kMore); }), "");
    EXPECT_EQ(Refusal([] { Fields::Only(json{{"c", 1}}, kOwn, kMore); }), "unknown field \"c\"");
}

TEST(ContentFieldsTest, NumbersAreReadOnlyInTheirRange) {
    struct Case {
        const char* name;
        json value;
        long long min, max;
        bool read;
    };
    const Case cases[] = {
        {"in range", 7, 0, 10, true},
        {"the lowest", 0, 0, 10, true},
        {"below", -1, 0, 10, false},
        {"above", 11, 0, 10, false},
        {"a fraction", 1.5, 0, 10, false},
        {"a text", "7", 0, 10, false},
        {"past any int", json(9223372036854775807ULL + 1ULL), INT_MIN, INT_MAX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int out = -5;
        const std::string why = Refusal([&] { Fields::Read(json{{"count", c.value}}, "count", out, c.min, c.max); });
        if (c.read) {
            EXPECT_EQ(why, "");
            EXPECT_EQ(out, c.value.get<int>());
        } else {
            EXPECT_EQ(why, "field \"count\" must be a whole number from " + std::to_string(c.min) + " to " +
                               std::to_string(c.max));
            EXPECT_EQ(out, -5);
        }
    }
    float f = 2.f;
    EXPECT_EQ(Refusal([&] {
                  Fields::Read(json{{"speed", 1e300}}, "speed", f);
              }),
              "field \"speed\" must be a finite number");
    EXPECT_EQ(f, 2.f);
    Fields::Read(json::object(), "speed", f);  // absent: unchanged
    EXPECT_EQ(f, 2.f);
}

}  // namespace
