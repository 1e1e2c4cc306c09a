#include "core/ecs/LargeChunks.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <new>

namespace ZEMTFramework::Core::LargeChunks {

namespace {
std::atomic<std::size_t> mapped{0};
}  // namespace

void* Allocate(std::size_t bytes) {
    // Over-map by one chunk, then give back what lies outside the aligned
    // range: the kernel backs a range with huge pages only where it is
    // aligned to them.
    const std::size_t span = bytes + Size;
    void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + Size - 1) & ~(std::uintptr_t{Size} - 1);
    if (aligned > start) munmap(raw, aligned - start);
    const std::uintptr_t tail = start + span - (aligned + bytes);
    if (tail > 0) munmap(reinterpret_cast<void*>(aligned + bytes), tail);
    auto* chunk = reinterpret_cast<void*>(aligned);
    // Advice only: without it the range still works, in small pages.
    madvise(chunk, bytes, MADV_HUGEPAGE);
    mapped.fetch_add(bytes, std::memory_order_relaxed);
    return chunk;
}

void Free(void* chunk, std::size_t bytes) noexcept {
    if (!chunk) return;
    munmap(chunk, bytes);
    mapped.fetch_sub(bytes, std::memory_order_relaxed);
}

std::size_t Shrink(void* chunk, std::size_t bytes, std::size_t keep) noexcept {
    static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    keep = std::max(page, (keep + page - 1) / page * page);
    if (keep >= bytes) return bytes;
    munmap(static_cast<unsigned char*>(chunk) + keep, bytes - keep);
    mapped.fetch_sub(bytes - keep, std::memory_order_relaxed);
    return keep;
}

std::size_t MappedBytes() noexcept { return mapped.load(std::memory_order_relaxed); }

}  // namespace ZEMTFramework::Core::LargeChunks
