// Large worlds' memory: chunks of huge pages come aligned and zeroed and are
// counted while they live, and give back their unused ends; a table and a
// store's cell pages move into them only past the threshold; and a world big
// enough that its stores and entity table grow by chunks keeps every
// component and entity where it was, gives back what a burst left unused
// once it is quiet, grows on after that, and gives every chunk back when it
// goes.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/ecs/ComponentCells.h"
#include "core/ecs/ComponentProvider-inl.h"
#include "core/ecs/LargeChunks.h"
#include "support/EcsTestTypes.h"

namespace EcsTest {
namespace {

using ZEMTFramework::Core::LargeChunks::Allocator;
namespace CellPages = ZEMTFramework::Core::CellPages;
namespace Chunks = ZEMTFramework::Core::LargeChunks;

TEST(LargeChunksTest, AChunkIsAlignedZeroedWritableAndCountedWhileItLives) {
    const std::size_t before = Chunks::MappedBytes();
    const std::size_t bytes = 2 * Chunks::Size;
    auto* chunk = static_cast<unsigned char*>(Chunks::Allocate(bytes));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(chunk) % Chunks::Size, 0u);
    EXPECT_EQ(Chunks::MappedBytes(), before + bytes);
    const std::vector<unsigned char> zeros(4096, 0);
    for (std::size_t at : {std::size_t{0}, Chunks::Size - 4096, bytes - 4096})
        EXPECT_EQ(std::memcmp(chunk + at, zeros.data(), zeros.size()), 0) << at;
    chunk[0] = 1;
    chunk[bytes - 1] = 2;
    EXPECT_EQ(chunk[0] + chunk[bytes - 1], 3);
    // Its unused end goes back; what it keeps is still there.
    const std::size_t kept = Chunks::Shrink(chunk, bytes, Chunks::Size + 1);
    EXPECT_GT(kept, Chunks::Size);
    EXPECT_LT(kept, bytes);
    EXPECT_EQ(Chunks::MappedBytes(), before + kept);
    EXPECT_EQ(chunk[0], 1);
    Chunks::Free(chunk, kept);
    EXPECT_EQ(Chunks::MappedBytes(), before);
}

TEST(LargeChunksTest, CellPagesComeFromChunksPastTheThresholdAndGoBackWithTheirStore) {
    const std::size_t before = Chunks::MappedBytes();
    const std::size_t pageBytes = CellPages::PageSize * sizeof(std::uintptr_t);
    const std::size_t heapPages = Chunks::Threshold / pageBytes;
    const std::size_t perChunk = Chunks::Size / pageBytes;
    std::vector<std::uintptr_t*> pages;
    {
        CellPages::Source source;
        for (std::size_t i = 0; i < heapPages; ++i) pages.push_back(source.NewPage());
        EXPECT_EQ(Chunks::MappedBytes(), before);
        for (std::size_t i = 0; i < perChunk + 3; ++i) pages.push_back(source.NewPage());
        EXPECT_EQ(Chunks::MappedBytes(), before + 2 * Chunks::Size);
        for (std::uintptr_t* page : pages) {
            ASSERT_EQ(page[0] | page[CellPages::PageSize - 1], 0u);
            page[0] = page[CellPages::PageSize - 1] = reinterpret_cast<std::uintptr_t>(page);
        }
        // The last chunk keeps its three pages; the next page takes a new one.
        source.ReleaseSpare();
        EXPECT_EQ(Chunks::MappedBytes(), before + Chunks::Size + 3 * pageBytes);
        pages.push_back(source.NewPage());
        EXPECT_EQ(Chunks::MappedBytes(), before + 2 * Chunks::Size + 3 * pageBytes);
        for (std::size_t i = 0; i + 1 < pages.size(); ++i)
            ASSERT_EQ(pages[i][CellPages::PageSize - 1], reinterpret_cast<std::uintptr_t>(pages[i])) << i;
        source.FreeAll(pages);
    }
    EXPECT_EQ(Chunks::MappedBytes(), before);
}

TEST(LargeChunksTest, ATableMovesIntoChunksPastItsThresholdAndKeepsItsEntries) {
    const std::size_t before = Chunks::MappedBytes();
    std::vector<std::uint64_t, Allocator<std::uint64_t>> table;
    const std::size_t small = Chunks::Threshold / sizeof(std::uint64_t) - 1;
    for (std::size_t i = 0; i < small; ++i) table.push_back(i);
    table.shrink_to_fit();
    EXPECT_EQ(Chunks::MappedBytes(), before) << "below the threshold the heap holds it";
    // Past it: storage in whole chunks, the entries copied across.
    for (std::size_t i = small; i < 3 * small; ++i) table.push_back(i);
    const std::size_t mapped = Chunks::MappedBytes() - before;
    EXPECT_GE(mapped, table.capacity() * sizeof(std::uint64_t));
    EXPECT_EQ(mapped % Chunks::Size, 0u);
    for (std::size_t i = 0; i < table.size(); ++i) ASSERT_EQ(table[i], i);
    table.clear();
    table.shrink_to_fit();
    EXPECT_EQ(Chunks::MappedBytes(), before);
}

// Big enough that a store of it crosses the threshold with a few thousand.
struct Fat : BaseComponent {
    int value = 0;
    unsigned char payload[240] = {};
};

class LargeWorldTest : public EcsFixture {
protected:
    void SetUp() override {
        mappedBefore = Chunks::MappedBytes();
        EcsFixture::SetUp();
    }
    void TearDown() override {
        EcsFixture::TearDown();
        EXPECT_EQ(Chunks::MappedBytes(), mappedBefore) << "a chunk outlived its world";
    }
    std::size_t mappedBefore = 0;
};

TEST_F(LargeWorldTest, StoresAndEntitiesGrownIntoChunksStayPutWholeAndGiveBackTheirSpare) {
    std::vector<Entity*> entities;
    // Each entity's Fat, or null; a Fat's value is its entity's number.
    std::vector<Fat*> fats;
    const auto add = [&](bool withFat) {
        Entity* e = Make<>();
        Fat* fat = nullptr;
        if (withFat) {
            fat = e->AddComponent<Fat>();
            fat->value = static_cast<int>(entities.size());
            fat->payload[sizeof(fat->payload) - 1] = static_cast<unsigned char>(entities.size());
        }
        entities.push_back(e);
        fats.push_back(fat);
    };
    // Past both thresholds: the entity table's and the Fat store's.
    const std::size_t entityCount = 2 * Chunks::Threshold / sizeof(Entity) + 1000;
    const std::size_t fatCount = 3 * Chunks::Threshold / sizeof(Fat);
    for (std::size_t i = 0; i < entityCount; ++i) add(i < fatCount);
    EXPECT_GT(Chunks::MappedBytes(), mappedBefore);
    EndFrame();
    // Quiet frames: the ends of the last chunks go back, and the world grows
    // on into new ones.
    const std::size_t afterBurst = Chunks::MappedBytes();
    for (int frame = 0; frame < 31; ++frame) EndFrame();
    EXPECT_LT(Chunks::MappedBytes(), afterBurst);
    for (int i = 0; i < 2000; ++i) add(i % 2 == 0);
    EndFrame();
    // A shared one from a chunk outlives its removal.
    const std::size_t last = fatCount - 1;
    std::shared_ptr<Fat> held = StandartEntitiesExtentions::GetComponentShared<Fat>(entities[last]);
    entities[last]->RemoveComponent<Fat>();
    EXPECT_EQ(held->value, static_cast<int>(last));
    held.reset();
    fats[last] = entities[last]->AddComponent<Fat>();
    fats[last]->value = static_cast<int>(last);
    fats[last]->payload[sizeof(fats[last]->payload) - 1] = static_cast<unsigned char>(last);
    for (std::size_t i = 0; i < entities.size(); ++i) {
        Entity* e = entities[i];
        ASSERT_EQ(world->GetEntities()[static_cast<std::size_t>(e->GetIndex())], e) << i;
        ASSERT_TRUE(e->IsInited()) << i;
        Fat* fat = e->GetComponent<Fat>();
        ASSERT_EQ(fat, fats[i]) << i;
        if (!fat) continue;
        ASSERT_EQ(fat->value, static_cast<int>(i));
        ASSERT_EQ(fat->GetOwner(), e) << i;
        ASSERT_EQ(fat->payload[sizeof(fat->payload) - 1], static_cast<unsigned char>(i)) << i;
    }
}

}  // namespace
}  // namespace EcsTest
