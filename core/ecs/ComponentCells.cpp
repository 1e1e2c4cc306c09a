/*
 * Hands out zeroed cell pages, singly from the heap at first, then cut in order from large chunks.
 * Only the last chunk has pages left to give, and chunkPagesLeft counts them back from its end.
 * Freeing tells the two kinds apart by address.
 */
#include "core/ecs/ComponentCells.h"

#include "core/ecs/LargeChunks.h"

namespace ZEMTFramework::Core::CellPages {

namespace {
constexpr std::size_t PageBytes = PageSize * sizeof(std::uintptr_t);
constexpr std::size_t PagesPerChunk = LargeChunks::Size / PageBytes;
}  // namespace

std::uintptr_t* Source::NewPage() {
    if (heapPages * PageBytes < LargeChunks::Threshold) {
        ++heapPages;
        return new std::uintptr_t[PageSize]();
    }
    if (chunkPagesLeft == 0) {
        chunks.push_back({static_cast<std::uintptr_t*>(LargeChunks::Allocate(LargeChunks::Size)), LargeChunks::Size});
        chunkPagesLeft = PagesPerChunk;
    }
    const Chunk& chunk = chunks.back();
    // With 64 pages in the chunk and 61 left, this is page 3.
    std::uintptr_t* page = chunk.start + (chunk.bytes / PageBytes - chunkPagesLeft) * PageSize;
    --chunkPagesLeft;
    return page;
}

bool Source::InChunk(const std::uintptr_t* page) const {
    for (const Chunk& chunk : chunks)
        if (page >= chunk.start && page < chunk.start + chunk.bytes / sizeof(std::uintptr_t)) return true;
    return false;
}

void Source::FreeAll(const std::vector<std::uintptr_t*>& pages) {
    // Runs before the chunks go, since InChunk needs their list to keep delete[] off their pages.
    for (std::uintptr_t* page : pages)
        if (page != EmptyPage && !InChunk(page)) delete[] page;
    for (const Chunk& chunk : chunks) LargeChunks::Free(chunk.start, chunk.bytes);
    chunks.clear();
    heapPages = 0;
    chunkPagesLeft = 0;
}

void Source::ReleaseSpare() {
    if (chunkPagesLeft == 0) return;
    Chunk& chunk = chunks.back();
    const std::size_t used = chunk.bytes - chunkPagesLeft * PageBytes;
    chunk.bytes = LargeChunks::Shrink(chunk.start, chunk.bytes, used);
    // Counted from the size Shrink reports, so whole pages kept beyond the used ones can still be
    // handed out.
    chunkPagesLeft = (chunk.bytes - used) / PageBytes;
}

}  // namespace ZEMTFramework::Core::CellPages
