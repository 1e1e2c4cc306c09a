#pragma once
// The encoded bytes of one record, as a snapshot keeps them per component.
// Most component records are a number or two, a few bytes, and a snapshot of
// many entities holds one per component: bytes up to InPlace sit in the
// object itself, and only a longer record takes a heap array. The bytes are
// set whole and never grow.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <vector>

namespace ZEMTFramework::Serialize {

class RecordBytes {
public:
    static constexpr std::size_t InPlace = 20;
    using value_type = std::uint8_t;
    using const_iterator = const std::uint8_t*;

    RecordBytes() = default;
    // Implicit, so a record's bytes read and compare like the byte arrays
    // they are.
    RecordBytes(std::span<const std::uint8_t> bytes) { Assign(bytes); }
    RecordBytes(const std::vector<std::uint8_t>& bytes) { Assign(bytes); }
    RecordBytes(std::initializer_list<std::uint8_t> bytes) { Assign({bytes.begin(), bytes.size()}); }
    RecordBytes(const RecordBytes& other) { Assign(other.Span()); }
    RecordBytes(RecordBytes&& other) noexcept { Take(other); }
    RecordBytes& operator=(const RecordBytes& other) {
        if (this != &other) {
            Release();
            Assign(other.Span());
        }
        return *this;
    }
    RecordBytes& operator=(RecordBytes&& other) noexcept {
        if (this != &other) {
            Release();
            Take(other);
        }
        return *this;
    }
    ~RecordBytes() { Release(); }

    const std::uint8_t* data() const { return OnHeap() ? Heap() : room; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const std::uint8_t* begin() const { return data(); }
    const std::uint8_t* end() const { return data() + size_; }
    std::span<const std::uint8_t> Span() const { return {data(), size_}; }
    operator std::span<const std::uint8_t>() const { return Span(); }

    friend bool operator==(const RecordBytes& a, const RecordBytes& b) {
        return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    bool OnHeap() const { return size_ > InPlace; }
    // The heap array's address sits in the room (copied: the room is only
    // byte-aligned in the type's eyes).
    std::uint8_t* Heap() const {
        std::uint8_t* heap;
        std::memcpy(&heap, room, sizeof heap);
        return heap;
    }
    void Assign(std::span<const std::uint8_t> bytes) {
        size_ = static_cast<std::uint32_t>(bytes.size());
        std::uint8_t* to = room;
        if (OnHeap()) {
            to = new std::uint8_t[bytes.size()];
            std::memcpy(room, &to, sizeof to);
        }
        if (!bytes.empty()) std::memcpy(to, bytes.data(), bytes.size());
    }
    // Moves other's bytes here and leaves it empty; this holds none.
    void Take(RecordBytes& other) {
        std::memcpy(room, other.room, sizeof room);
        size_ = other.size_;
        other.size_ = 0;
    }
    void Release() {
        if (OnHeap()) delete[] Heap();
        size_ = 0;
    }

    alignas(std::uint8_t*) std::uint8_t room[InPlace]{};
    std::uint32_t size_ = 0;
};
static_assert(sizeof(std::uint8_t*) <= RecordBytes::InPlace, "the room holds the heap array's address");
static_assert(sizeof(RecordBytes) == 24, "a record's bytes take no more room than a vector");

}  // namespace ZEMTFramework::Serialize
