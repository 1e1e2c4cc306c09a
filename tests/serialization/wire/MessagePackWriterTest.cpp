// The writer's primitives against msgpack-cxx's packer, and its room kept
// beyond the written bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>
#include <msgpack.hpp>

#include "core/base/Guid.h"
#include "serialization/wire/MessagePackWriter.h"

using ZEMTFramework::Core::Guid;
using ZEMTFramework::Serialize::MessagePackWriter;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The packer's buffer holds plain chars; this copies them as unsigned bytes so the two outputs can
// be compared directly.
Bytes Of(const msgpack::sbuffer& buffer) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(buffer.data());
    return Bytes(data, data + buffer.size());
}

// Writer and packer get the same calls in the same order and are compared once at the end, so a
// new write needs its twin on the other side.
TEST(MessagePackWriter, EveryFormAtItsBoundariesIsThePackersOwn) {
    msgpack::sbuffer expected;
    msgpack::packer<msgpack::sbuffer> packer(expected);
    MessagePackWriter w;  // no room at the start: every size grows it

    // The values sit on both sides of each change of width: -32 takes one byte and -33 two, 127
    // one and 128 two, 65535 three and 65536 five.
    for (const std::int32_t v : {std::numeric_limits<std::int32_t>::min(), -32769, -32768, -129, -128, -33, -32, -1, 0,
                                 1, 127, 128, 255, 256, 65535, 65536, std::numeric_limits<std::int32_t>::max()}) {
        w.Write(v);
        packer.pack_int32(v);
        w.WriteInt32Fixed(v);
        packer.pack_fix_int32(v);
    }
    // Strings change form after 31, 255 and 65535 bytes, arrays and maps after 15 and 65535
    // elements. The headers are written without elements, which is enough for comparing bytes.
    for (const std::uint32_t length : {0u, 1u, 15u, 16u, 31u, 32u, 255u, 256u, 65535u, 65536u}) {
        const std::string text(length, 'x');
        w.Write(std::string_view(text));
        packer.pack_str(length).pack_str_body(text.data(), length);
        const Bytes blob(length, 0xAB);
        w.WriteBytes(blob);
        packer.pack_bin(length).pack_bin_body(reinterpret_cast<const char*>(blob.data()), length);
        w.WriteArrayHeader(length);
        packer.pack_array(length);
        w.WriteMapHeader(length);
        packer.pack_map(length);
    }
    w.WriteNil();
    packer.pack_nil();
    w.Write(true);
    packer.pack_true();
    w.Write(false);
    packer.pack_false();
    const Guid guid = Guid::NewGuid();
    w.Write(guid);
    const std::string text = guid.ToString();
    packer.pack_str(36).pack_str_body(text.data(), 36);

    EXPECT_EQ(w.WrittenCount(), expected.size());
    EXPECT_EQ(w.Bytes(), Of(expected));
}

TEST(MessagePackWriter, ReadingOrClearingMidwayKeepsEveryLaterWriteWhole) {
    MessagePackWriter w(4);
    w.WriteArrayHeader(2);
    // 1500 takes three bytes, which with the header fills the starting room of 4 exactly.
    w.Write(std::int32_t{1500});
    EXPECT_EQ(w.Bytes(), (Bytes{0x92, 0xCD, 0x05, 0xDC}));
    w.Write(1.0f);  // past the first room, after a read trimmed it
    EXPECT_EQ(w.Bytes(), (Bytes{0x92, 0xCD, 0x05, 0xDC, 0xCA, 0x3F, 0x80, 0x00, 0x00}));
    EXPECT_EQ(w.WrittenCount(), 9u);

    w.Clear();
    EXPECT_EQ(w.WrittenCount(), 0u);
    EXPECT_TRUE(w.Bytes().empty());
    w.Write(true);
    // An empty raw write must add nothing.
    w.WriteRaw(Bytes{});
    w.WriteRaw(Bytes{0xC0});
    EXPECT_EQ(w.TakeBytes(), (Bytes{0xC3, 0xC0}));

    // Taken, the writer starts again from nothing.
    EXPECT_EQ(w.WrittenCount(), 0u);
    w.Write(std::int32_t{-1});
    EXPECT_EQ(w.TakeBytes(), (Bytes{0xFF}));
}

}  // namespace
