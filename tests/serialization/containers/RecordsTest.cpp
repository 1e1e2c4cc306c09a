// Records beyond the wire bytes: animator state, vectors, the union, hooks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ZEMTGenerated/Resolvers/AnimatorStateComponentResolver.h"
#include "ZEMTGenerated/Resolvers/PlayerPointsComponentResolver.h"
#include "ZEMTGenerated/Resolvers/TransformComponentResolver.h"
#include "components/transform/TransformComponent.h"
#include "serialization/containers/AnimatorState.h"
#include "serialization/containers/ResolverDataContainer.h"
#include "serialization/entities/IDataUnion.h"
#include "serialization/wire/MessagePackSerializer.h"
#include "serialization/wire/SerializableVectors.h"

using namespace ZEMTFramework::Core;
using namespace ZEMTFramework::Serialize;
using Bytes = std::vector<std::uint8_t>;

namespace {

TEST(AnimatorStateRecords, SetGetSaveAndMergingLoad) {
    AnimatorState state;
    state.SetBool(7, true);
    state.SetFloat(3, 0.5f, 0.016f, 0.2f);  // damped on the animator, recorded as the target
    bool b = false;
    float f = 0;
    EXPECT_TRUE(state.TryGetBool(7, b));
    EXPECT_TRUE(b);
    EXPECT_FALSE(state.TryGetBool(8, b));
    EXPECT_TRUE(state.TryGetFloat(3, f));
    EXPECT_EQ(f, 0.5f);

    // Save replaces bools and floats, leaves ints; In always starts empty.
    AnimatorStateResolver record;
    // The record is filled with old entries first. Ids 1 and 2 must be gone after Save, which
    // shows that the bool map is replaced and not merged, while int 9 must survive.
    record.BoolStates = {{1, {true}}, {2, {true}}};
    record.IntStates = {{9, {4}}};
    state.Save(record);
    EXPECT_EQ(record.BoolStates, (std::map<int, BoolParameterResolver>{{7, {true}}}));
    EXPECT_EQ(record.IntStates.size(), 1u);
    EXPECT_TRUE(AnimatorStateResolver{}.In(state).IntStates.empty());

    // Load merges: ids the record lacks stay.
    AnimatorState target;
    target.SetBool(1, true);
    target.SetBool(2, true);
    AnimatorStateResolver partial;
    // Only id 1 is in the record, and with the opposite value, so one load shows both an overwrite
    // and an id left alone.
    partial.BoolStates = {{1, {false}}};
    partial.AnimatorID = 5;
    partial.Out(target);
    EXPECT_TRUE(target.TryGetBool(1, b));
    EXPECT_FALSE(b);
    EXPECT_TRUE(target.TryGetBool(2, b));
    EXPECT_TRUE(b);
    EXPECT_EQ(target.GetAnimatorID(), 5);
}

TEST(AnimatorStateRecords, ComponentRecordRoundTripsThroughBytes) {
    Strategies::AnimatorStateComponent component;
    component.State.SetBool(10, true);
    component.State.SetFloat(-3, 1.0f, 0, 0);
    const Bytes bytes = MessagePackSerializer::Serialize(AnimatorStateComponentResolver{}.In(component));
    // Compares the exact wire form. A reordered field or a different integer encoding would still
    // pass the round trip below, but would make data written earlier unreadable.
    EXPECT_EQ(bytes,
              (Bytes{0x91, 0x94, 0x81, 0x0A, 0x91, 0xC3, 0x80, 0x81, 0xFD, 0x91, 0xCA, 0x3F, 0x80, 0x00, 0x00, 0x00}));
    Strategies::AnimatorStateComponent copy;
    MessagePackSerializer::Deserialize<AnimatorStateComponentResolver>(bytes).Out(copy);
    float f = 0;
    EXPECT_TRUE(copy.State.TryGetFloat(-3, f));
    EXPECT_EQ(f, 1.0f);
}

TEST(AnimatorStateRecords, ParametersPushAtOnce) {
    BoolParameter p(4);
    p.Set(true, false);
    EXPECT_TRUE(p.IsDirty);
    EXPECT_TRUE(p.Value);
    // A value given at construction does not mark the parameter dirty; Set does.
    FloatParameter f(5, 2.0f);
    EXPECT_EQ(f.Value, 2.0f);
    EXPECT_FALSE(f.IsDirty);
}

TEST(SerializableVectors, EqualityHashAndConversions) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Vector2Serialize::One().X, 0.0f);
    EXPECT_EQ(Vector3Serialize::One().Z, 0.0f);
    // The hashes are fixed numbers, so a change of formula shows up here. Zero and negative zero
    // compare equal as floats and therefore have to hash alike.
    EXPECT_EQ(Vector2Serialize(0, 0).GetHashCode(), -393098621);
    EXPECT_EQ(Vector2Serialize(-0.0f, 0).GetHashCode(), -393098621);
    EXPECT_EQ(Vector3Serialize(0, 0, 0).GetHashCode(), 934029912);
    EXPECT_EQ(Vector3Serialize(nan, 0, 0).GetHashCode(), Vector3Serialize(inf, 0, 0).GetHashCode());
    // NaN is not equal to itself under ==, so these lines fix what Equals does with it: the
    // two-component type accepts a matching NaN, the three-component type does not.
    EXPECT_TRUE(Vector2Serialize(nan, 1).Equals(Vector2Serialize(nan, 1)));
    EXPECT_FALSE(Vector3Serialize(nan, 1, 1).Equals(Vector3Serialize(nan, 1, 1)));

    struct Case {
        Vector3Serialize a, b;
        bool equal;
    };
    // The rows bracket an absolute tolerance of about 0.0001 per component. A difference of
    // 0.00005 is equal. The float nearest 1.0001 lies about 0.00010002 above 1 and is not. The
    // float nearest 0.0001 is slightly below 0.0001, so against zero it still counts as equal.
    for (const Case& c : {Case{{1, 2, 3}, {1.00005f, 2, 3}, true}, Case{{1, 2, 3}, {1.0001f, 2, 3}, false},
                          Case{{0, 0, 0}, {0.0001f, 0, 0}, true}}) {
        EXPECT_EQ(c.a.Equals(c.b), c.equal) << c.b.ToString();
    }

    const Vector2Serialize v2(3, 4);
    // The second component of a flat vector is depth: (3, 4) becomes (3, 0, 4). Going the other
    // way drops the height, so (1, 2, 3) becomes (1, 3).
    EXPECT_EQ(v2.AsNumericsVector3(), glm::vec3(3, 0, 4));
    EXPECT_EQ(Vector3Serialize(v2).AsVector(), glm::vec3(3, 0, 4));
    EXPECT_EQ(Vector3Serialize(1, 2, 3).AsNumericsVector2(), glm::vec2(1, 3));
    // The first of the four arguments ends up as w and the second as x.
    const glm::quat q = QuaternionSerialize(1, 2, 3, 4).AsQuaternion();
    EXPECT_EQ(q.x, 2);
    EXPECT_EQ(q.w, 1);
    EXPECT_TRUE(std::isinf((Vector3Serialize(1, 0, 0) / 0.0f).X));

    EXPECT_EQ(MessagePackSerializer::Serialize(Vector3Serialize(1, 0, 0)),
              (Bytes{0x93, 0xCA, 0x3F, 0x80, 0, 0, 0xCA, 0, 0, 0, 0, 0xCA, 0, 0, 0, 0}));
}

TEST(TransformHooks, RotationTravelsAsNonNegativeEulerDegrees) {
    Components::TransformComponent t;
    t.Position = {1, 2, 3};
    t.Rotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0));
    const TransformComponentResolver record = TransformComponentResolver{}.In(t);
    EXPECT_TRUE(record.PositionSave.Equals({1, 2, 3}));
    // A turn of -90 degrees is stored as 360 - 90 = 270. The comparison is approximate because the
    // angle has been through float trigonometry.
    EXPECT_NEAR(record.RotationSave.Y, 270.0f, 1e-3);
    EXPECT_NEAR(record.RotationSave.X, 0.0f, 1e-3);

    Components::TransformComponent back;
    // Out is called on a copy, since record is const.
    TransformComponentResolver{record}.Out(back);
    EXPECT_EQ(back.Position, glm::vec3(1, 2, 3));
    // A quaternion and its negation describe the same rotation, so the dot product may be 1 or -1;
    // its absolute value tests the rotation alone.
    EXPECT_NEAR(std::fabs(glm::dot(back.Rotation, t.Rotation)), 1.0f, 1e-5);

    // A rotation about all three axes comes back the same.
    Components::TransformComponent mixed;
    // Composes Y * X * Z with three different angles. A turn about one axis would pass even if the
    // Euler angles were applied in the wrong order; this one would not.
    mixed.Rotation = glm::angleAxis(0.3f, glm::vec3(0, 0, 1)) * glm::angleAxis(0.7f, glm::vec3(1, 0, 0));
    mixed.Rotation = glm::angleAxis(1.1f, glm::vec3(0, 1, 0)) * mixed.Rotation;
    Components::TransformComponent mixedBack;
    TransformComponentResolver{}.In(mixed).Out(mixedBack);
    EXPECT_NEAR(std::fabs(glm::dot(mixedBack.Rotation, mixed.Rotation)), 1.0f, 1e-5);
}

TEST(IDataUnionFormat, KeysNilAndUnknownMembers) {
    MessagePackWriter w;
    const PlayerPointsComponentResolver points{.value = 1500};
    IDataFormatter::Serialize(w, &points);
    EXPECT_EQ(w.Bytes(), (Bytes{0x92, 0xD2, 0x00, 0x00, 0x00, 0x82, 0x91, 0xCD, 0x05, 0xDC}));

    // Nil, and a type outside the union, write nil.
    MessagePackWriter nils;
    // The cast gives the null pointer a record type, which a bare nullptr lacks.
    IDataFormatter::Serialize(nils, static_cast<const PlayerPointsComponentResolver*>(nullptr));
    const ResolverDataContainer container;
    IDataFormatter::Serialize(nils, &container);
    EXPECT_EQ(nils.Bytes(), (Bytes{0xC0, 0xC0}));

    const auto read = [](const Bytes& bytes, std::size_t* consumed = nullptr) {
        return MessagePackSerializer::Deserialize<IDataUnion>(bytes, consumed);
    };
    const IDataUnion points1500 = read(w.Bytes());
    ASSERT_NE(points1500.Get<PlayerPointsComponentResolver>(), nullptr);
    EXPECT_EQ(points1500.Get<PlayerPointsComponentResolver>()->value, 1500);
    EXPECT_EQ(points1500.Get<AnimatorStateComponentResolver>(), nullptr);
    // The union writes back what it read.
    MessagePackWriter again;
    IDataFormatter::Serialize(again, points1500);
    EXPECT_EQ(again.Bytes(), w.Bytes());
    EXPECT_TRUE(read({0xC0}).IsNil());
    // A short key form is accepted; an unknown key skips the body.
    EXPECT_NE(read({0x92, 0x07, 0x91, 0x94, 0x80, 0x80, 0x80, 0x00}).Get<AnimatorStateComponentResolver>(), nullptr);
    std::size_t consumed = 0;
    // The key is unknown, yet all 7 bytes of input are consumed, so a reader of a longer stream
    // would be standing at the start of the next value.
    EXPECT_TRUE(read({0x92, 0xCD, 0x03, 0xE7, 0x92, 0x01, 0x02}, &consumed).IsNil());
    EXPECT_EQ(consumed, 7u);
    try {
        // A union value is a pair of key and body, so an array of three is rejected before any
        // member is chosen.
        read({0x93, 0x01, 0x02, 0x03});
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Invalid Union data was detected. Type:global::IData");
    }
}

}  // namespace
