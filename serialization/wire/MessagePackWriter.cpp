#include "serialization/wire/MessagePackWriter.h"

#include <msgpack.hpp>

namespace ZEMTFramework::Serialize {

namespace {

// The packer's stream: appends to the writer's bytes.
struct Sink {
    std::vector<std::uint8_t>& bytes;
    void write(const char* data, std::size_t size) {
        bytes.insert(bytes.end(), reinterpret_cast<const std::uint8_t*>(data),
                     reinterpret_cast<const std::uint8_t*>(data) + size);
    }
};

// A packer only holds a reference to its stream, so one per call is free.
template <typename Pack>
void PackInto(std::vector<std::uint8_t>& bytes, Pack&& pack) {
    Sink sink{bytes};
    msgpack::packer<Sink> packer(sink);
    pack(packer);
}

}  // namespace

void MessagePackWriter::WriteNil() {
    PackInto(bytes_, [](auto& packer) { packer.pack_nil(); });
}

void MessagePackWriter::Write(bool value) {
    PackInto(bytes_, [value](auto& packer) { value ? packer.pack_true() : packer.pack_false(); });
}

void MessagePackWriter::Write(std::int32_t value) {
    PackInto(bytes_, [value](auto& packer) { packer.pack_int32(value); });
}

void MessagePackWriter::WriteInt32Fixed(std::int32_t value) {
    PackInto(bytes_, [value](auto& packer) { packer.pack_fix_int32(value); });
}

void MessagePackWriter::Write(std::string_view text) {
    const auto size = static_cast<std::uint32_t>(text.size());
    PackInto(bytes_, [&](auto& packer) { packer.pack_str(size).pack_str_body(text.data(), size); });
}

void MessagePackWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    const auto size = static_cast<std::uint32_t>(bytes.size());
    PackInto(bytes_, [&](auto& packer) {
        packer.pack_bin(size).pack_bin_body(reinterpret_cast<const char*>(bytes.data()), size);
    });
}

void MessagePackWriter::WriteArrayHeader(std::uint32_t count) {
    PackInto(bytes_, [count](auto& packer) { packer.pack_array(count); });
}

void MessagePackWriter::WriteMapHeader(std::uint32_t count) {
    PackInto(bytes_, [count](auto& packer) { packer.pack_map(count); });
}

}  // namespace ZEMTFramework::Serialize
