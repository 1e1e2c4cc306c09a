#pragma once
// The allocator under the stores' shared_ptrs: a component and its control
// block come from a free list of equal blocks, one per block type and thread,
// carved from growing chunks. Adding and removing components then costs a
// list push and pop instead of a heap call, and the components of one type
// lie side by side in the order they were made, so walks read them in order.
//
// Blocks go back to the free list of the thread that releases them. Chunks
// are kept for the life of the process (a pool, not a heap): memory given
// back by the components is reused by later ones, never returned. Under
// AddressSanitizer the plain allocator is used so that stale pointers to
// removed components are still caught.
#include <cstddef>
#include <memory>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ZEMT_COMPONENT_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEMT_COMPONENT_POOL_OFF 1
#endif
#endif

namespace ZEMTFramework::Core {

namespace ComponentPoolDetail {
// Keeps every chunk reachable and owned until exit.
void* NewChunk(std::size_t bytes);
}  // namespace ComponentPoolDetail

template <std::size_t Size, std::size_t Align>
class FixedBlockPool {
public:
    static void* Allocate() {
        FreeList& list = List();
        if (!list.head) [[unlikely]]
            Grow(list);
        Node* node = list.head;
        list.head = node->next;
        return node;
    }
    static void Deallocate(void* block) {
        FreeList& list = List();
        Node* node = static_cast<Node*>(block);
        node->next = list.head;
        list.head = node;
    }

private:
    struct Node {
        Node* next;
    };
    static constexpr std::size_t BlockAlign = Align < alignof(Node) ? alignof(Node) : Align;
    static constexpr std::size_t RawSize = Size < sizeof(Node) ? sizeof(Node) : Size;
    static constexpr std::size_t BlockSize = (RawSize + BlockAlign - 1) / BlockAlign * BlockAlign;
    static constexpr std::size_t MaxChunkBlocks = 4096;
    // Trivial, so reaching it costs no guard.
    struct FreeList {
        Node* head;
        std::size_t nextChunkBlocks;
    };
    static FreeList& List() {
        static thread_local FreeList list{nullptr, 32};
        return list;
    }
    static void Grow(FreeList& list) {
        const std::size_t blocks = list.nextChunkBlocks;
        if (list.nextChunkBlocks < MaxChunkBlocks) list.nextChunkBlocks *= 2;
        auto* bytes = static_cast<unsigned char*>(ComponentPoolDetail::NewChunk(blocks * BlockSize));
        // Linked front to back, so blocks are handed out in address order.
        for (std::size_t i = blocks; i-- > 0;) {
            Node* node = reinterpret_cast<Node*>(bytes + i * BlockSize);
            node->next = list.head;
            list.head = node;
        }
    }
};

template <typename T>
class ComponentPoolAllocator {
public:
    using value_type = T;

    ComponentPoolAllocator() noexcept = default;
    template <typename U>
    ComponentPoolAllocator(const ComponentPoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
#if defined(ZEMT_COMPONENT_POOL_OFF)
        return std::allocator<T>().allocate(n);
#else
        if (n != 1 || alignof(T) > alignof(std::max_align_t)) return std::allocator<T>().allocate(n);
        return static_cast<T*>(FixedBlockPool<sizeof(T), alignof(T)>::Allocate());
#endif
    }
    void deallocate(T* p, std::size_t n) noexcept {
#if defined(ZEMT_COMPONENT_POOL_OFF)
        std::allocator<T>().deallocate(p, n);
#else
        if (n != 1 || alignof(T) > alignof(std::max_align_t)) return std::allocator<T>().deallocate(p, n);
        FixedBlockPool<sizeof(T), alignof(T)>::Deallocate(p);
#endif
    }

    template <typename U>
    friend bool operator==(const ComponentPoolAllocator&, const ComponentPoolAllocator<U>&) noexcept {
        return true;
    }
};

}  // namespace ZEMTFramework::Core
