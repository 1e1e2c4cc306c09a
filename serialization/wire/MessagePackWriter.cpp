/*
 * Encodes values by running a msgpack packer over a Sink that appends to the writer's own buffer,
 * and lends out one reusable writer per thread. Each write builds a short-lived packer, so the
 * only state between calls is the buffer. Headers and their contents are separate calls, and the
 * caller must keep them matched.
 */
#include "serialization/wire/MessagePackWriter.h"

#include <algorithm>
#include <msgpack.hpp>

namespace ZEMTFramework::Serialize {

// Appends what the packer gives to the writer's room.
struct MessagePackWriter::Sink {
    // Held by reference, so a copied Sink still appends to the same writer.
    MessagePackWriter& writer;
    void write(const char* data, std::size_t size) {
        // An empty text may have a null data pointer, which memcpy must not be given even for zero
        // bytes.
        if (size) std::memcpy(writer.Room(size), data, size);
    }
};

namespace {

// A packer only holds a reference to its stream, so one per call is free.
template <typename Sink, typename Pack>
void PackInto(Sink sink, Pack&& pack) {
    msgpack::packer<Sink> packer(sink);
    pack(packer);
}

// The thread's scratch writer, and whether a lease holds it.
struct KeptWriter {
    MessagePackWriter writer;
    bool lent = false;
};

KeptWriter& ThreadKeptWriter() {
    thread_local KeptWriter kept;
    return kept;
}

}  // namespace

// A lease taken while another is alive on the same thread gets its own writer, so nested encodings
// do not mix their bytes.
ScratchWriter::ScratchWriter() {
    KeptWriter& kept = ThreadKeptWriter();
    if (kept.lent) {
        own = std::make_unique<MessagePackWriter>();
        writer = own.get();
    } else {
        kept.lent = true;
        writer = &kept.writer;
    }
}

// Must run on the thread that took the lease, because the flag is looked up per thread. A lease
// with its own writer leaves the flag alone, as it belongs to the outer lease.
ScratchWriter::~ScratchWriter() {
    if (own) return;
    writer->Clear();
    // A buffer grown past KeptRoom is dropped instead of staying with the thread.
    if (writer->Capacity() > KeptRoom) (void)writer->TakeBytes();
    ThreadKeptWriter().lent = false;
}

void MessagePackWriter::Grow(std::size_t count) {
    // Twice the room, at least; a trimmed writer first takes back its capacity.
    bytes_.resize(std::max({size_ + count, bytes_.capacity(), bytes_.size() * 2, std::size_t{64}}));
}

void MessagePackWriter::WriteNil() {
    PackInto(Sink{*this}, [](auto& packer) { packer.pack_nil(); });
}

void MessagePackWriter::Write(bool value) {
    PackInto(Sink{*this}, [value](auto& packer) { value ? packer.pack_true() : packer.pack_false(); });
}

void MessagePackWriter::Write(std::int32_t value) {
    PackInto(Sink{*this}, [value](auto& packer) { packer.pack_int32(value); });
}

// Takes five bytes whatever the value, where Write picks the shortest form: 7 is one byte there.
void MessagePackWriter::WriteInt32Fixed(std::int32_t value) {
    PackInto(Sink{*this}, [value](auto& packer) { packer.pack_fix_int32(value); });
}

void MessagePackWriter::Write(std::string_view text) {
    const auto size = static_cast<std::uint32_t>(text.size());
    PackInto(Sink{*this}, [&](auto& packer) { packer.pack_str(size).pack_str_body(text.data(), size); });
}

void MessagePackWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    const auto size = static_cast<std::uint32_t>(bytes.size());
    PackInto(Sink{*this}, [&](auto& packer) {
        packer.pack_bin(size).pack_bin_body(reinterpret_cast<const char*>(bytes.data()), size);
    });
}

void MessagePackWriter::WriteArrayHeader(std::uint32_t count) {
    PackInto(Sink{*this}, [count](auto& packer) { packer.pack_array(count); });
}

// Counts entries, so a count of 2 must be followed by four values: key, value, key, value.
void MessagePackWriter::WriteMapHeader(std::uint32_t count) {
    PackInto(Sink{*this}, [count](auto& packer) { packer.pack_map(count); });
}

}  // namespace ZEMTFramework::Serialize
