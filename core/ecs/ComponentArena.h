#pragma once
// The memory of one store's components: blocks of one size, carved in
// address order from chunks that double up to a cap (and, once the store is
// large, from LargeChunks), so components made in slot order lie side by
// side in slot order and a walk reads them in order.
// A component made by its store has no control block of its own: the store
// knows it through a raw pointer and destroys it when it is removed and not
// pooled, and its block goes back to the free list for the next one.
//
// A component that code asks to share gets an owner of its own whose
// deleter gives the block back here, possibly on another thread and after
// the store is gone; the arena is therefore held by shared_ptr, by its store
// and by every such owner, and frees its chunks when the last one lets go.
//
// Under AddressSanitizer a free block is poisoned, so a pointer kept past
// its component's removal is caught at its first use.
#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ZEMT_ARENA_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEMT_ARENA_POISON 1
#endif
#endif

namespace ZEMTFramework::Core {

class ComponentArena {
public:
    ComponentArena(std::size_t blockSize, std::size_t blockAlign);
    ~ComponentArena();
    ComponentArena(const ComponentArena&) = delete;
    ComponentArena& operator=(const ComponentArena&) = delete;

    // Room for one component. On the owning store's thread only.
    void* Allocate() {
        if (FreeBlock* block = freeBlocks) {
            Unpoison(block);
            freeBlocks = block->next;
            return block;
        }
        if (hasReturned.load(std::memory_order_acquire)) return TakeReturned();
        if (next == end) [[unlikely]]
            Grow();
        void* block = next;
        next += blockSize;
        Unpoison(block);
        return block;
    }
    // A block whose component the store has destroyed. On the store's thread.
    void Deallocate(void* block) {
        // The list runs through the free blocks themselves: freeing writes
        // only the block it frees.
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = freeBlocks;
        freeBlocks = freed;
        Poison(block);
    }
    // A block whose shared owner let its component go, from any thread.
    void Return(void* block);
    // Gives back the end of the last large chunk past the blocks carved
    // from it so far. On the store's thread.
    void ReleaseSpare();

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr std::size_t FirstChunkBlocks = 8;
    static constexpr std::size_t MaxChunkBlocks = 4096;

    void Grow();
    void* TakeReturned();
    void Poison(void* block) const;
    void Unpoison(void* block) const;

    std::size_t blockSize;
    std::size_t blockAlign;
    unsigned char* next = nullptr;
    unsigned char* end = nullptr;
    std::size_t nextChunkBlocks = FirstChunkBlocks;
    struct Chunk {
        void* bytes;
        std::size_t size;
        bool large;
    };
    std::vector<Chunk> chunks;
    std::size_t chunkedBytes = 0;
    FreeBlock* freeBlocks = nullptr;
    std::atomic<bool> hasReturned{false};
    std::mutex returnedLock;
    std::vector<void*> returned;
};

#if !defined(ZEMT_ARENA_POISON)
inline void ComponentArena::Poison(void*) const {}
inline void ComponentArena::Unpoison(void*) const {}
#endif

}  // namespace ZEMTFramework::Core
