#pragma once
// The cells of one component store: one pointer per entity slot, kept in
// pages of PageSize slots. A page is made when the first component of its
// slots is stored, so the store of a rare type pays one page pointer per
// PageSize slots, and growing the world never copies a cell. Pages not made
// yet point at one shared page of empty cells, so a read never tests for a
// missing page.
//
// A store of a large world takes its pages from large chunks once its pages
// hold LargeChunks::Threshold bytes: they are faulted in by huge pages and
// come zeroed from the system.
//
// A cell holds the component's address; its low bit says that the store
// keeps the component through a shared owner (one it was given, or one made
// when code asked to share it) rather than owning it through its arena.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace ZEMTFramework::Core {

namespace CellPages {
inline constexpr int PageShift = 12;
inline constexpr std::size_t PageSize = std::size_t{1} << PageShift;
inline constexpr std::size_t PageMask = PageSize - 1;
// Read by every store's pages that are not made yet; never written.
inline constexpr std::uintptr_t EmptyPage[PageSize] = {};

// Where one store's pages come from: the heap for the first ones, large
// chunks past the threshold. Every page comes zeroed.
class Source {
public:
    Source() = default;
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    std::uintptr_t* NewPage();
    // Gives back every page of the list (EmptyPage aside) and every chunk.
    void FreeAll(const std::vector<std::uintptr_t*>& pages);
    // Gives back the pages of the last chunk not handed out yet.
    void ReleaseSpare();

private:
    bool InChunk(const std::uintptr_t* page) const;

    std::size_t heapPages = 0;
    struct Chunk {
        std::uintptr_t* start;
        std::size_t bytes;
    };
    std::vector<Chunk> chunks;
    // Pages not handed out yet at the end of the last chunk.
    std::size_t chunkPagesLeft = 0;
};
}  // namespace CellPages

template <typename T>
class ComponentCells {
public:
    static constexpr std::uintptr_t SharedBit = 1;
    static_assert(alignof(T) > 1, "a cell keeps a flag in the component address's low bit");

    ComponentCells() = default;
    ComponentCells(const ComponentCells&) = delete;
    ComponentCells& operator=(const ComponentCells&) = delete;
    ~ComponentCells() { FreePages(); }

    // The slots the cells cover: the world's slot count.
    std::size_t size() const { return slots; }
    bool empty() const { return slots == 0; }

    // The component of that slot, or null.
    T* operator[](std::size_t slot) const { return Decode(Raw(slot)); }
    std::uintptr_t Raw(std::size_t slot) const {
        return pages[slot >> CellPages::PageShift][slot & CellPages::PageMask];
    }
    static T* Decode(std::uintptr_t raw) { return reinterpret_cast<T*>(raw & ~SharedBit); }
    static bool IsShared(std::uintptr_t raw) { return (raw & SharedBit) != 0; }

    void Set(std::size_t slot, T* component, bool shared) {
        Cell(slot) = reinterpret_cast<std::uintptr_t>(component) | (shared ? SharedBit : 0);
    }
    void Clear(std::size_t slot) {
        std::uintptr_t* page = pages[slot >> CellPages::PageShift];
        if (page != Empty()) page[slot & CellPages::PageMask] = 0;
    }
    // Covers at least `count` slots; existing cells stay where they are.
    void Resize(std::size_t count) {
        if (count <= slots) return;
        pages.resize((count + CellPages::PageMask) >> CellPages::PageShift, Empty());
        slots = count;
    }
    // Gives back the pages of the last chunk not handed out yet.
    void ReleaseSpare() { source.ReleaseSpare(); }
    // Empties every cell and gives the pages back.
    void Reset() {
        FreePages();
        for (auto& page : pages) page = Empty();
    }

    // The components slot by slot (null where a slot has none).
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T**;
        using reference = T*;

        const_iterator(const ComponentCells* cells, std::size_t slot) : cells(cells), slot(slot) {}
        T* operator*() const { return (*cells)[slot]; }
        const_iterator& operator++() {
            ++slot;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return slot == other.slot; }
        bool operator!=(const const_iterator& other) const { return slot != other.slot; }

    private:
        const ComponentCells* cells;
        std::size_t slot;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, slots); }

private:
    static std::uintptr_t* Empty() { return const_cast<std::uintptr_t*>(CellPages::EmptyPage); }
    std::uintptr_t& Cell(std::size_t slot) {
        std::uintptr_t*& page = pages[slot >> CellPages::PageShift];
        if (page == Empty()) [[unlikely]]
            page = source.NewPage();
        return page[slot & CellPages::PageMask];
    }
    void FreePages() { source.FreeAll(pages); }

    std::vector<std::uintptr_t*> pages;
    std::size_t slots = 0;
    CellPages::Source source;
};

}  // namespace ZEMTFramework::Core
