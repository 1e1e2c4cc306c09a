// The plain content fields every reader shares: each refusal names the field.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>
#include <string>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/scene/ContentFields.h"

namespace {

using nlohmann::json;
namespace Fields = engine::ContentFields;

// Runs the read and hands back the message of the std::runtime_error it throws. An empty result
// means nothing was thrown, so comparing with "" asserts acceptance; an exception of another kind
// passes through and fails the test.
std::string Refusal(const std::function<void()>& read) {
    try {
        read();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(ContentFieldsTest, OnlyRefusesTheFirstUnknownFieldByName) {
    // "type" is accepted although the list names just "speed".
    EXPECT_EQ(Refusal([] { Fields::Only(json{{"type", "X"}, {"speed", 1}}, {"speed"}); }), "");
    EXPECT_EQ(Refusal([] { Fields::Only(json{{"sped", 1}}, {"speed"}); }), "unknown field \"sped\"");
    EXPECT_EQ(Refusal([] { Fields::Only(json::array(), {"speed"}); }), "expected an object");
    // Static storage lets the captureless lambdas name both arrays. A field may stand in either
    // list: "b" is found through kMore alone, while "c" is in neither.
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
    // The lower bound belongs to the range: 0 passes and -1 does not. The last row is 2^63, one
    // past the largest long long; cut down to int before the check it would become 0 and slip into
    // the range.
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
        // No row holds -5, so finding it after a refusal shows that the target was not written.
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
                  // 1e300 is finite as a double but far beyond the largest float, about 3.4e38, so
                  // the check has to consider the narrower target.
                  Fields::Read(json{{"speed", 1e300}}, "speed", f);
              }),
              "field \"speed\" must be a finite number");
    EXPECT_EQ(f, 2.f);
    Fields::Read(json::object(), "speed", f);  // absent: unchanged
    EXPECT_EQ(f, 2.f);
}

// A record's table names each field once: the fields it lists are read
// (a base's member too), any other is refused before anything is read.
TEST(ContentFieldsTest, ATableReadsItsFieldsAndRefusesTheOthers) {
    struct Base {
        float speed = 1.f;
    };
    struct Record : Base {
        int count = 0;
        std::string name = "none";
        glm::vec3 at{0.f};
    };
    const auto read = [](Record& r, const json& j) {
        // Pairs each JSON name with a member pointer. &Base::speed is a float Base::*, so the
        // table must take pointers to a base's members for a Record.
        Fields::ReadFields(r, j, Fields::Field{"speed", &Base::speed}, Fields::Field{"count", &Record::count},
                           Fields::Field{"name", &Record::name}, Fields::Field{"at", &Record::at});
    };
    Record r;
    read(r, json{{"type", "Record"}, {"speed", 2.5}, {"count", 3}, {"at", {1, 2, 3}}});
    EXPECT_EQ(r.speed, 2.5f);
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(r.name, "none");  // absent: unchanged
    EXPECT_EQ(r.at, glm::vec3(1.f, 2.f, 3.f));

    Record untouched;
    // "count" is valid and would set 4 by itself; its staying 0 shows that the unknown name stops
    // the read first.
    EXPECT_EQ(Refusal([&] { read(untouched, json{{"count", 4}, {"colour", 1}}); }), "unknown field \"colour\"");
    EXPECT_EQ(untouched.count, 0);
    EXPECT_EQ(Refusal([&] { read(untouched, json{{"at", {1, 2}}}); }), "field \"at\" must be an array of 3 numbers");
    EXPECT_EQ(Refusal([&] { read(untouched, json{{"name", 5}}); }), "field \"name\" must be a text");
}

}  // namespace
