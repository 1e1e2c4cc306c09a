/*
 * Carves equal blocks out of growing chunks and recycles freed ones. Allocate tries the free list
 * first, then blocks returned from other threads, and only then fresh space between next and end,
 * calling Grow when that is used up. Just the returned list and its flag are shared between
 * threads; the rest belongs to the store's thread.
 */
#include "core/ecs/ComponentArena.h"

#include <algorithm>
#include <new>

#include "core/ecs/LargeChunks.h"

#if defined(ZEMT_ARENA_POISON)
#include <sanitizer/asan_interface.h>
#endif

namespace ZEMTFramework::Core {

// The size is rounded up to a multiple of the alignment so that each block in a chunk starts
// aligned: 20 bytes at alignment 8 become 24.
ComponentArena::ComponentArena(std::size_t blockSize, std::size_t blockAlign)
    : blockSize(blockSize), blockAlign(std::max(blockAlign, alignof(FreeBlock))) {
    // A free block holds the list's link.
    this->blockSize =
        (std::max(blockSize, sizeof(FreeBlock)) + this->blockAlign - 1) / this->blockAlign * this->blockAlign;
}

// Frees memory only; no component destructor runs here.
ComponentArena::~ComponentArena() {
    for (const Chunk& chunk : chunks) {
#if defined(ZEMT_ARENA_POISON)
        ASAN_UNPOISON_MEMORY_REGION(chunk.bytes, chunk.size);
#endif
        if (chunk.large) LargeChunks::Free(chunk.bytes, chunk.size);
        else ::operator delete(chunk.bytes, std::align_val_t(blockAlign));
    }
}

void ComponentArena::Grow() {
    // A large store grows by large chunks: its next components are faulted
    // in by huge pages.
    const bool large = chunkedBytes >= LargeChunks::Threshold && blockSize <= LargeChunks::Size;
    // Ordinary chunks hold 8, 16, 32 and so on up to 4096 blocks. A large chunk holds as many
    // whole blocks as fit, and any remainder at its end stays unused.
    const std::size_t blocks = large ? LargeChunks::Size / blockSize : nextChunkBlocks;
    if (!large && nextChunkBlocks < MaxChunkBlocks) nextChunkBlocks *= 2;
    const std::size_t size = large ? LargeChunks::Size : blocks * blockSize;
    auto* chunk = static_cast<unsigned char*>(large ? LargeChunks::Allocate(size)
                                                    : ::operator new(size, std::align_val_t(blockAlign)));
    chunks.push_back({chunk, size, large});
    chunkedBytes += size;
    next = chunk;
    end = chunk + blocks * blockSize;
#if defined(ZEMT_ARENA_POISON)
    ASAN_POISON_MEMORY_REGION(chunk, size);
#endif
}

void ComponentArena::ReleaseSpare() {
    if (chunks.empty() || !chunks.back().large || next == end) return;
    Chunk& chunk = chunks.back();
    auto* start = static_cast<unsigned char*>(chunk.bytes);
#if defined(ZEMT_ARENA_POISON)
    ASAN_UNPOISON_MEMORY_REGION(next, start + chunk.size - next);
#endif
    const std::size_t kept = LargeChunks::Shrink(start, chunk.size, static_cast<std::size_t>(next - start));
    chunkedBytes -= chunk.size - kept;
    chunk.size = kept;
    // Allocate detects a full chunk by next == end, so end must lie a whole number of blocks from
    // start: 4096 bytes kept with 24-byte blocks put it at 4080.
    end = start + kept / blockSize * blockSize;
#if defined(ZEMT_ARENA_POISON)
    ASAN_POISON_MEMORY_REGION(next, start + kept - next);
#endif
}

void ComponentArena::Return(void* block) {
    // Poisoning comes before the block is listed; afterwards the store's thread could already have
    // handed it out again.
    Poison(block);
    std::lock_guard guard(returnedLock);
    returned.push_back(block);
    hasReturned.store(true, std::memory_order_release);
}

void* ComponentArena::TakeReturned() {
    {
        std::lock_guard guard(returnedLock);
        for (void* block : returned) {
            // Deallocate writes the list link into the block, so it must be accessible first.
            Unpoison(block);
            Deallocate(block);
        }
        returned.clear();
        // Cleared under the lock, so a concurrent Return sets the flag again after this and its
        // block is not missed.
        hasReturned.store(false, std::memory_order_relaxed);
    }
    return Allocate();
}

#if defined(ZEMT_ARENA_POISON)
void ComponentArena::Poison(void* block) const { ASAN_POISON_MEMORY_REGION(block, blockSize); }
void ComponentArena::Unpoison(void* block) const { ASAN_UNPOISON_MEMORY_REGION(block, blockSize); }
#endif

}  // namespace ZEMTFramework::Core
