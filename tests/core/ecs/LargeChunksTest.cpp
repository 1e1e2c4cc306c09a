// Large worlds' memory: chunks of huge pages come aligned and zeroed and are
// counted while they live; a table moves into them only past its threshold;
// and a world big enough that its stores and entity table grow by chunks
// keeps every component and entity where it was, and gives every chunk back
// when it goes.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/ecs/ComponentProvider-inl.h"
#include "core/ecs/LargeChunks.h"
#include "support/EcsTestTypes.h"

namespace EcsTest {
namespace {

using ZEMTFramework::Core::LargeChunks::Allocator;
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
    Chunks::Free(chunk, bytes);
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

TEST_F(LargeWorldTest, StoresAndEntitiesGrownIntoChunksStayPutAndWhole) {
    // Past both thresholds: the entity table's and the Fat store's.
    const std::size_t entityCount = 2 * Chunks::Threshold / sizeof(Entity) + 1000;
    const std::size_t fatCount = 3 * Chunks::Threshold / sizeof(Fat);
    std::vector<Entity*> entities;
    std::vector<Fat*> fats;
    for (std::size_t i = 0; i < entityCount; ++i) {
        Entity* e = Make<>();
        if (i < fatCount) {
            Fat* fat = e->AddComponent<Fat>();
            fat->value = static_cast<int>(i);
            fat->payload[sizeof(fat->payload) - 1] = static_cast<unsigned char>(i);
            fats.push_back(fat);
        }
        entities.push_back(e);
    }
    EXPECT_GT(Chunks::MappedBytes(), mappedBefore);
    EndFrame();
    // A shared one from a chunk outlives its removal; its block is reused.
    std::shared_ptr<Fat> held = StandartEntitiesExtentions::GetComponentShared<Fat>(entities[fatCount - 1]);
    entities[fatCount - 1]->RemoveComponent<Fat>();
    EXPECT_EQ(held->value, static_cast<int>(fatCount - 1));
    held.reset();
    entities[fatCount - 1]->AddComponent<Fat>()->value = static_cast<int>(fatCount - 1);
    fats[fatCount - 1] = entities[fatCount - 1]->GetComponent<Fat>();
    for (std::size_t i = 0; i < entityCount; ++i) {
        Entity* e = entities[i];
        ASSERT_EQ(world->GetEntities()[static_cast<std::size_t>(e->GetIndex())], e) << i;
        ASSERT_TRUE(e->IsInited()) << i;
        Fat* fat = e->GetComponent<Fat>();
        if (i >= fatCount) {
            ASSERT_EQ(fat, nullptr) << i;
            continue;
        }
        ASSERT_EQ(fat, fats[i]) << i;
        ASSERT_EQ(fat->value, static_cast<int>(i));
        ASSERT_EQ(fat->GetOwner(), e) << i;
        if (i != fatCount - 1) {
            ASSERT_EQ(fat->payload[sizeof(fat->payload) - 1], static_cast<unsigned char>(i)) << i;
        }
    }
}

}  // namespace
}  // namespace EcsTest
