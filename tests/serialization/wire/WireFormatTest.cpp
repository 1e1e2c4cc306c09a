// Bytes of the wire layer and of the resolver records.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ZEMTGenerated/Resolvers/PlayerPointsComponentResolver.h"
#include "ZEMTGenerated/Resolvers/QuestsStateComponentResolver.h"
#include "ZEMTGenerated/Resolvers/RadiusComponentResolver.h"
#include "ZEMTGenerated/Resolvers/SoundVolumeComponentResolver.h"
#include "ZEMTGenerated/Resolvers/TestSerializationComponentResolver.h"
#include "ZEMTGenerated/Resolvers/ViewReadyTagComponentResolver.h"
#include "serialization/containers/EntityResolver.h"
#include "serialization/wire/MessagePackSerializer.h"

using namespace ZEMTFramework::Core;
using namespace ZEMTFramework::Serialize;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Encodes one value as a complete message, so the expected byte lists in the tests begin at the
// value's own header with nothing in front of it.
template <typename T>
Bytes Pack(const T& value) {
    return MessagePackSerializer::Serialize(value);
}

template <typename T>
T Unpack(const Bytes& bytes) {
    return MessagePackSerializer::Deserialize<T>(bytes);
}

// The expected bytes cover the whole one-field record: 0x91 is the header of a one-element array,
// and the integer's own encoding begins at the second byte.
struct IntCase {
    int value;
    Bytes record;
};

}  // namespace

TEST(WireFormat, IntsTakeTheirShortestFormInsideARecord) {
    // The values sit around the points where the encoding grows. 127 is the single byte 0x7F,
    // while 128 needs the prefix 0xCC. -32 is the last negative that fits in one byte (0xE0), so
    // -33 takes 0xD0 and 0xDF. -129 is below the int8 range and takes 0xD1 with 0xFF7F. 1500 is
    // 0x05DC, above 255, so it takes the 16-bit prefix 0xCD.
    const std::vector<IntCase> cases = {
        {1500, {0x91, 0xCD, 0x05, 0xDC}},
        {127, {0x91, 0x7F}},
        {128, {0x91, 0xCC, 0x80}},
        {-1, {0x91, 0xFF}},
        {-32, {0x91, 0xE0}},
        {-33, {0x91, 0xD0, 0xDF}},
        {-129, {0x91, 0xD1, 0xFF, 0x7F}},
        {65536, {0x91, 0xCE, 0x00, 0x01, 0x00, 0x00}},
        {-2146974248, {0x91, 0xD2, 0x80, 0x07, 0xC5, 0xD8}},
    };
    for (const auto& c : cases) {
        // The checks below do not stop the loop, so the trace tells which value a failure belongs
        // to.
        SCOPED_TRACE(c.value);
        const Bytes bytes = Pack(PlayerPointsComponentResolver{.value = c.value});
        EXPECT_EQ(bytes, c.record);
        EXPECT_EQ(Unpack<PlayerPointsComponentResolver>(bytes).value, c.value);
    }
}

// A whole number stays a float on the wire: 1.0f takes five bytes, 0xCA and 0x3F800000, and is not
// shortened to the one-byte integer 1.
TEST(WireFormat, FloatsAreAlwaysFloat32) {
    const std::vector<std::pair<float, Bytes>> cases = {
        {1.0f, {0xCA, 0x3F, 0x80, 0x00, 0x00}},
        {-0.0f, {0xCA, 0x80, 0x00, 0x00, 0x00}},
        {0.0f, {0xCA, 0x00, 0x00, 0x00, 0x00}},
        {2.0f, {0xCA, 0x40, 0x00, 0x00, 0x00}},
    };
    for (const auto& [value, bytes] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Pack(value), bytes);
        const float back = Unpack<float>(bytes);
        // 0.0f and -0.0f compare equal, so the value check alone would not notice a lost sign.
        EXPECT_EQ(std::signbit(back), std::signbit(value));
        EXPECT_EQ(back, value);
    }
    // Inside a record the float keeps the same five bytes; the record adds only its one-element
    // header 0x91.
    EXPECT_EQ(Pack(RadiusComponentResolver{.Radius = 1.0f}), (Bytes{0x91, 0xCA, 0x3F, 0x80, 0x00, 0x00}));
    // Any number encoding reads back as a single.
    EXPECT_EQ(Unpack<float>({0x05}), 5.0f);
    // 0xCB introduces a 64-bit double. 1.5 has an exact value in both widths, so narrowing it to
    // float loses nothing and an exact comparison is valid.
    EXPECT_EQ(Unpack<float>({0xCB, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}), 1.5f);
}

TEST(WireFormat, GuidIsItsLowercaseTextBehindAStr8Header) {
    // The capitals in the first and last groups must come back in lower case in the text checked
    // below.
    const Guid guid = Guid::Parse("0123ABCD-4567-89ab-cdef-0123456789AB");
    const Bytes bytes = Pack(guid);
    // Two header bytes plus 36 characters make 38. The length byte 0x24 is 36, which is past the
    // 31 characters a one-byte string header can hold, hence the 0xD9 form.
    ASSERT_EQ(bytes.size(), 38u);
    EXPECT_EQ(bytes[0], 0xD9);
    EXPECT_EQ(bytes[1], 0x24);
    EXPECT_EQ(std::string(bytes.begin() + 2, bytes.end()), "0123abcd-4567-89ab-cdef-0123456789ab");
    EXPECT_EQ(Unpack<Guid>(bytes), guid);

    // Exactly 36 characters, else the length error.
    for (const std::string& text : {std::string(32, 'a'), std::string(38, 'a')}) {
        // The text is written as a plain string, so the Guid reader meets a valid string value
        // whose only certain flaw is its length: 32 is the digit count without dashes, 38 is two
        // characters too many.
        MessagePackWriter w;
        w.Write(std::string_view(text));
        try {
            Unpack<Guid>(w.Bytes());
            // Reached only when nothing was thrown. The try block is used in place of EXPECT_THROW
            // because the message text is checked as well.
            ADD_FAILURE() << "accepted " << text.size() << " characters";
        } catch (const MessagePackSerializationException& e) {
            EXPECT_STREQ(e.what(), "Unexpected length of string.");
        }
    }
    // Right length, wrong shape: letters, or a dash where a digit belongs.
    for (const char* text : {"zzzzzzzz-zzzz-zzzz-zzzz-zzzzzzzzzzzz", "00000000-0000-0000-0000-0000-0000000",
                             "00000000000000000000000000000000----"}) {
        SCOPED_TRACE(text);
        // All three texts have 36 characters and so pass the length check; it is the check of
        // digits and dashes that has to refuse them.
        EXPECT_THROW(Unpack<Guid>(Pack(std::string(text))), MessagePackSerializationException);
    }
}

TEST(WireFormat, TagRecordsWriteTheEmptyArrayAndSkipAnyOneValue) {
    EXPECT_EQ(Pack(ViewReadyTagComponentResolver{}), (Bytes{0x90}));
    for (const Bytes& input : {Bytes{0x90}, Bytes{0x93, 0x01, 0x02, 0x03}, Bytes{0x80}, Bytes{0x05}}) {
        // The formatter is called directly on a reader kept by the test, so the reader's position
        // can be examined afterwards.
        MessagePackReader reader(input);
        Formatter<ViewReadyTagComponentResolver>::Deserialize(reader);
        // Being at the end shows that the whole value was consumed, including the three elements
        // of 0x93. A tag that left bytes behind would shift every value read after it.
        EXPECT_TRUE(reader.End());
    }
    // Nil is the one input here that a tag refuses.
    try {
        Unpack<ViewReadyTagComponentResolver>({0xC0});
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "typecode is null, struct not supported");
    }
}

TEST(WireFormat, FieldRecordsSkipExtraElementsKeepDefaultsForMissingOnesAndRefuseNil) {
    // The header 0x93 announces three elements: 1500, the text "x" and true. The record has one
    // field, so it takes the first and must step over the other two.
    EXPECT_EQ(Unpack<PlayerPointsComponentResolver>({0x93, 0xCD, 0x05, 0xDC, 0xA1, 0x78, 0xC3}).value, 1500);
    // An empty array supplies no element for the field, which therefore keeps its default of 0.
    EXPECT_EQ(Unpack<PlayerPointsComponentResolver>({0x90}).value, 0);
    // Nil as a nested record fails like nil at the top.
    EXPECT_THROW(Unpack<EntityResolver>({0x93, 0x91, 0xC0, 0xC0, 0xC0}), InvalidOperationException);
    EXPECT_THROW(Unpack<PlayerPointsComponentResolver>({0xC0}), InvalidOperationException);
    EXPECT_EQ(Pack(SoundVolumeComponentResolver{.IsSoundOn = true}), (Bytes{0x91, 0xC3}));
}

TEST(WireFormat, KeyOrderDiffersFromDeclarationOrderWhereTheLayoutSaysSo) {
    QuestsStateComponentResolver quests;
    quests.QuestIndeces = {{1, 2, 3, 4}};
    quests.ActiveStages = {{5, 6}};
    // After the header 0x93 comes ActiveStages with [5, 6], then an empty list, and QuestIndeces
    // with [1, 2, 3, 4] last, although the test filled QuestIndeces first.
    EXPECT_EQ(Pack(quests), (Bytes{0x93, 0x91, 0x92, 0x05, 0x06, 0x90, 0x91, 0x94, 0x01, 0x02, 0x03, 0x04}));

    // Each field gets a different number, so every byte in the expected list can be traced to one
    // field.
    TestSerializationComponentResolver test;
    test.privateField = 1;
    test.privatePartialCheck.Data = 2;
    test.Array = {3};
    test.Collection = {};
    test.partialCheck = 4;
    test.publicResolverCheck.Data = 5;
    const Bytes bytes = Pack(test);
    // Six elements: privateField 1, Array [3], the empty Collection, privatePartialCheck [2],
    // partialCheck 4 and publicResolverCheck [5]. Swapping two slots would break data already
    // saved in this layout, even if writing and reading still agreed with each other.
    EXPECT_EQ(bytes, (Bytes{0x96, 0x01, 0x91, 0x03, 0x90, 0x91, 0x02, 0x04, 0x91, 0x05}));
    const auto back = Unpack<TestSerializationComponentResolver>(bytes);
    EXPECT_EQ(back.privatePartialCheck.Data, 2);
    EXPECT_EQ(back.Array, std::vector<int>{3});
    EXPECT_EQ(back.publicResolverCheck.Data, 5);
}

TEST(WireFormat, SetsCollapseEqualElements) {
    // The record carries only its first slot, a list of two entries that are both [5, 6]. They
    // collapse into one stage, and the two slots that were not sent stay empty.
    const auto quests = Unpack<QuestsStateComponentResolver>({0x91, 0x92, 0x92, 0x05, 0x06, 0x92, 0x05, 0x06});
    EXPECT_EQ(quests.ActiveStages.size(), 1u);
    EXPECT_TRUE(quests.ActiveGroups.empty());
    EXPECT_TRUE(quests.QuestIndeces.empty());
}

TEST(WireFormat, ContainerAndSnapshotLayouts) {
    ResolverDataContainer system{.Type = 1, .TypeHashCode = 5, .Data = std::nullopt};
    Bytes bytes = Pack(system);
    // Three bytes for the header, Type 1 and TypeHashCode 5, one for the nil of the absent Data,
    // 38 for the Guid text and one for the last field.
    ASSERT_EQ(bytes.size(), 3u + 1 + 38 + 1);
    EXPECT_EQ(bytes[3], 0xC0);
    EXPECT_EQ(Unpack<ResolverDataContainer>(bytes), system);

    // 14722297 is 0x00E0A4F9, too large for 16 bits, so it takes the prefix 0xCE and four bytes.
    // Data is written as a binary: 0xC4, the length 1, then the byte 0x90 itself.
    ResolverDataContainer tag{.Type = 0, .TypeHashCode = 14722297, .Data = Bytes{0x90}};
    bytes = Pack(tag);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 10),
              (Bytes{0x95, 0x00, 0xCE, 0x00, 0xE0, 0xA4, 0xF9, 0xC4, 0x01, 0x90}));

    // Absent and empty lists stay apart.
    EntityResolver absent;
    // Components now holds a list with nothing in it, while Systems is left without a value. On
    // the wire the first becomes 0x90 and the second nil, 0xC0.
    absent.Components = std::vector<ResolverDataContainer>{};
    bytes = Pack(absent);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 5), (Bytes{0x93, 0xC0, 0x90, 0xD9, 0x24}));
    EXPECT_EQ(std::string(bytes.begin() + 5, bytes.end()), "00000000-0000-0000-0000-000000000000");
    const auto back = Unpack<EntityResolver>(bytes);
    EXPECT_FALSE(back.Systems.has_value());
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(back.Components.has_value());
    EXPECT_TRUE(back.Components->empty());
}

// A record's bytes held in place or on the heap: copies, moves and
// assignments between the two keep them, and on the wire they are the same
// binary as a byte array's, each length form included.
TEST(WireFormat, RecordBytesKeepTheirBytesOnEitherSideOfTheInPlaceRoom) {
    // The sizes straddle the in-place room and the steps of the binary header: 255 is the last
    // length that fits in one byte, 256 needs two and 65536 needs four.
    const std::size_t sizes[] = {0, 1, RecordBytes::InPlace, RecordBytes::InPlace + 1, 255, 256, 65536};
    for (const std::size_t size : sizes) {
        Bytes plain(size);
        // The bytes run 7, 38, 69 and so on, and repeat only after 256 steps, so a shifted or
        // partly copied buffer does not compare equal by chance.
        for (std::size_t i = 0; i < size; ++i) plain[i] = static_cast<std::uint8_t>(i * 31 + 7);
        const RecordBytes bytes(plain);
        EXPECT_EQ(bytes, plain) << size;

        RecordBytes copy(bytes);
        RecordBytes moved(std::move(copy));
        EXPECT_EQ(moved, plain) << size;
        EXPECT_TRUE(copy.empty()) << size;  // NOLINT(bugprone-use-after-move): a move leaves it empty
        // The targets begin with 1 and 300 bytes of their own, so an assignment also has to
        // replace old contents that may be shorter or longer than the new ones.
        RecordBytes small{0x01};
        RecordBytes large(Bytes(300, 0x02));
        small = bytes;
        large = moved;
        EXPECT_EQ(small, plain) << size;
        EXPECT_EQ(large, plain) << size;
        const RecordBytes& same = large;
        // This assigns large to itself through a second reference; the bytes must survive being
        // both source and target.
        large = same;
        large = std::move(small);
        EXPECT_EQ(large, plain) << size;

        const Bytes wire = Pack(bytes);
        EXPECT_EQ(wire, Pack(plain)) << size;
        EXPECT_EQ(Unpack<RecordBytes>(wire), plain) << size;
    }
    EXPECT_NE(RecordBytes(Bytes{1, 2}), RecordBytes(Bytes{1, 3}));
    // The shorter value is a prefix of the longer one, so a comparison that ignored the lengths
    // would call them equal.
    EXPECT_NE(RecordBytes(Bytes{1, 2}), RecordBytes(Bytes{1, 2, 0}));
    EXPECT_TRUE(Unpack<std::optional<RecordBytes>>(Bytes{0xC0}) == std::nullopt);
    // The header promises five bytes and only one follows.
    EXPECT_THROW(Unpack<RecordBytes>(Bytes{0xC4, 0x05, 0x01}), MessagePackSerializationException);
}

// A record encoded while the thread's scratch writer is out gets its own
// writer, and neither encoding loses a byte.
TEST(WireFormat, RecordEncodedInsideAnotherKeepsBothWhole) {
    ScratchWriter outer;
    // The outer record is left half written on purpose: its header promises one element, which is
    // added only after the inner record has been encoded.
    outer.Writer().WriteArrayHeader(1);
    const RecordBytes inner = MessagePackSerializer::SerializeRecord(RadiusComponentResolver{.Radius = 2.0f});
    outer.Writer().Write(std::int32_t{5});
    EXPECT_EQ(inner, (Bytes{0x91, 0xCA, 0x40, 0x00, 0x00, 0x00}));
    // The outer bytes hold just the header and the 5. With a shared buffer the six bytes of the
    // inner record could end up between them, or the header could be lost.
    EXPECT_EQ(Bytes(outer.Writer().Written().begin(), outer.Writer().Written().end()), (Bytes{0x91, 0x05}));
}

TEST(WireFormat, HostileLengthsAndDepthFailWithoutAllocating) {
    const std::vector<Bytes> inputs = {
        {0xDD, 0xFF, 0xFF, 0xFF, 0xFF},        // array of 4 billion
        {0xDF, 0x7F, 0xFF, 0xFF, 0xFF},        // map of 2 billion
        {0xC6, 0xFF, 0xFF, 0xFF, 0xF0, 0x00},  // 4 GB binary
        {0xDB, 0xFF, 0xFF, 0xFF, 0xFF},        // 4 GB text
        {0x93, 0xDD, 0x00, 0x10, 0x00, 0x00},  // a million systems
        {0xC1},                                // the never-used code
        {0x92, 0x90},                          // cut short
    };
    for (const auto& input : inputs) {
        MessagePackReader reader(input);
        // Each input goes through two paths, the untyped skip and the typed read. The skip must
        // raise the serialization error, while the typed read may fail with another exception
        // type.
        EXPECT_THROW(reader.Skip(), MessagePackSerializationException);
        EXPECT_THROW(Unpack<EntityResolver>(input), std::exception);
    }
    // 0x80000000 is 2147483648, one more than an int can hold, and must be refused rather than
    // wrapped to a negative number.
    EXPECT_THROW(Unpack<int>({0xCE, 0x80, 0, 0, 0}), MessagePackSerializationException);

    // Skipping is iterative: a deeply nested value cannot exhaust the stack.
    Bytes deep(100000, 0x91);
    // The innermost of the 100000 one-element arrays still needs its element; without it the input
    // would count as cut short.
    deep.push_back(0x00);
    MessagePackReader skipper(deep);
    skipper.Skip();
    EXPECT_TRUE(skipper.End());

    // Reading counts one level per list and record.
    const Bytes nested = {0x91, 0x91, 0x91, 0x01};
    using Nested = std::vector<std::vector<std::vector<int>>>;
    // The three nested lists use up exactly three levels; the integer inside them adds none.
    EXPECT_EQ(MessagePackSerializer::Deserialize<Nested>(nested, nullptr, {.MaxDepth = 3})[0][0][0], 1);
    try {
        // The same bytes with one level less must fail, which pins the limit to the exact level.
        MessagePackSerializer::Deserialize<Nested>(nested, nullptr, {.MaxDepth = 2});
        ADD_FAILURE();
    } catch (const MessagePackSerializationException& e) {
        EXPECT_STREQ(e.what(),
                     "This msgpack sequence has an object graph that exceeds the maximum depth allowed of 2.");
    }
}
