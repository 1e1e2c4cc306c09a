#pragma once
// Memory for the large stores of a big world: chunks of whole huge pages,
// mapped on their own and advised to the kernel as huge pages. A world of a
// million entities touches over a hundred megabytes on its first frames;
// faulted in 4 KiB at a time, that memory took a third of the time of making
// the entities, while one 2 MiB page is cleared and mapped in one step.
//
// A store or a world's entity table grows this way only once it holds
// Threshold bytes, so small and middling worlds pay nothing. When its world
// goes quiet after a burst, a table gives back the part of its last chunk
// that it has not used.
#include <cstddef>
#include <memory>

namespace ZEMTFramework::Core::LargeChunks {

// A chunk's size and alignment.
inline constexpr std::size_t Size = std::size_t{2} << 20;
// What a table holds before it grows by chunks.
inline constexpr std::size_t Threshold = 2 * Size;

// `bytes` (a multiple of Size) of zeroed memory aligned to Size. Throws
// std::bad_alloc when the system has none.
void* Allocate(std::size_t bytes);
// Gives back memory from Allocate, with the size it has now.
void Free(void* chunk, std::size_t bytes) noexcept;
// Gives back the part of a chunk of `bytes` past its first `keep` (rounded
// up to whole small pages, at least one); returns the bytes it has now. A
// table that stopped growing keeps only what it touched.
std::size_t Shrink(void* chunk, std::size_t bytes, std::size_t keep) noexcept;
// The bytes of the chunks that are live now, for whoever counts the heap.
std::size_t MappedBytes() noexcept;

// For a table that lives as long as its world and grows with it to
// megabytes: past Threshold bytes its storage comes from chunks, before
// that from the heap. (A buffer that a burst fills and then empties keeps
// its capacity for the next burst, so a chunk pays only for the first one.)
template <typename T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <typename U>
    Allocator(const Allocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        const std::size_t bytes = Bytes(n);
        if (bytes < Threshold) return std::allocator<T>().allocate(n);
        return static_cast<T*>(Allocate(Rounded(bytes)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        const std::size_t bytes = Bytes(n);
        if (bytes < Threshold) std::allocator<T>().deallocate(p, n);
        else Free(p, Rounded(bytes));
    }
    template <typename U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }

private:
    // NOLINTNEXTLINE(bugprone-sizeof-expression): T may be a pointer, and its own size is the one meant.
    static std::size_t Bytes(std::size_t n) { return n * sizeof(T); }
    static std::size_t Rounded(std::size_t bytes) { return (bytes + Size - 1) / Size * Size; }
};

}  // namespace ZEMTFramework::Core::LargeChunks
