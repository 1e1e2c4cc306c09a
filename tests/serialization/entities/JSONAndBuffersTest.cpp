// The JSON path, separate save file names and the pooled buffers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "components/base/PlayerPointsComponent.h"
#include "components/base/SoundVolumeComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "serialization/entities/JSONResolvers-inl.h"
#include "serialization/entities/ResolversMap.h"
#include "serialization/entities/SaveManager.h"
#include "serialization/wire/PooledBuffers.h"
#include "support/SerializationTestSupport.h"

using namespace ZEMTFramework::Core;
using Components::SoundVolumeComponent;

namespace {

// JSON record for the sound component. In copies the flag and returns the record by value, so it
// can be called on a temporary; Out writes the flag back and leaves the component's other fields
// alone.
struct SoundJSONResolver {
    bool IsSoundOn = false;
    SoundJSONResolver In(SoundVolumeComponent& c) {
        IsSoundOn = c.IsSoundOn;
        return *this;
    }
    void Out(SoundVolumeComponent& c) { c.IsSoundOn = IsSoundOn; }
    // Generates the JSON conversions with the member name as key. Renaming IsSoundOn changes the
    // text, and reading a text without that key throws.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(SoundJSONResolver, IsSoundOn)
};

class JSONPathTest : public SerializationTest::WithWorld {
protected:
    ResolversMap& map() { return *EntityManager::GetResolversMap(); }
    // The points component never gets a JSON provider in these tests, so it is the one that must
    // drop out even after the sound component's provider is registered.
    Entity* MakeEntity() {
        Entity* e = Entity::Get(EntityManager::Default(), "E");
        StandartEntitiesExtentions::AddComponent<SoundVolumeComponent>(e)->IsSoundOn = false;
        StandartEntitiesExtentions::AddComponent<Components::PlayerPointsComponent>(e);
        return e;
    }
};

TEST_F(JSONPathTest, WithoutProvidersNothingIsWrittenOrRead) {
    Entity* e = MakeEntity();
    // An empty text and a null object are the answers for a type without a provider; neither
    // lookup throws.
    EXPECT_EQ(map().GetJSONResolver(*StandartEntitiesExtentions::GetComponent<SoundVolumeComponent>(e)), "");
    EXPECT_EQ(map().GetDeserializedOBjectFromJSONContainer({.TypeIndex = 1, .JSON = "{}"}), nullptr);
    const JSONEntityContainer json = map().GetEntityContainerJSON(*e);
    EXPECT_TRUE(json.Components.empty());
    EXPECT_TRUE(json.Systems.empty());
    // Texts without a provider are left out, with a log line each.
    JSONEntityContainer container;
    container.SerializeEntity(*e);
    EXPECT_TRUE(container.Components.empty());
    // One line for each of the entity's two components. The log is not cleared earlier in this
    // test, so the count also shows that the direct lookups above wrote nothing.
    EXPECT_EQ(log->lines.size(), 2u);
}

TEST_F(JSONPathTest, ARegisteredProviderRoundTripsThroughTheEntityContainer) {
    // The resolver map finds a JSON provider by component type, so this has to come before the
    // entity is packed.
    map().JSONTables().Register<SoundVolumeComponent, SoundJSONResolver>();
    Entity* e = MakeEntity();
    JSONEntityContainer container;
    container.SerializeEntitySavebleOnly(*e);
    ASSERT_EQ(container.Components.size(), 1u);
    // The component's JSON is itself stored as a string inside the entry, hence the escaped
    // quotes. The type index beside it is what picks the provider when the text is read back.
    EXPECT_EQ(container.Components[0], "{\"TypeIndex\":1595419259,\"JSON\":\"{\\\"IsSoundOn\\\":false}\"}");
    container.SerializeEntitySavebleOnly(*e);
    EXPECT_EQ(container.Components.size(), 2u);  // appends

    // Packing the whole container encodes the entries as strings once more; after parsing they
    // must match character for character, the doubled entry included.
    const auto parsed = JSONEntityContainer::Parse(container.ToJSON());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Components, container.Components);

    // Onto an entity lacking it (added) and one holding it (filled in place).
    Entity* fresh = Entity::Get(EntityManager::Default(), "Fresh");
    JSONEntityContainer one;
    // One good text, one that is not JSON, and one that is valid JSON but whose type index 5 has
    // no provider. The good one must load although the others fail.
    one.Components = {container.Components[0], "not json", "{\"TypeIndex\":5,\"JSON\":\"{}\"}"};
    log->lines.clear();
    one.DeserializeToEntity(*fresh);
    ASSERT_TRUE(fresh->HasComponent<SoundVolumeComponent>());
    EXPECT_FALSE(StandartEntitiesExtentions::GetComponent<SoundVolumeComponent>(fresh)->IsSoundOn);
    EXPECT_EQ(log->lines.size(), 2u);  // the two bad texts, skipped

    auto* held = StandartEntitiesExtentions::GetComponent<SoundVolumeComponent>(e);
    // Set to the opposite of the saved value, so a false afterwards can only come from the text.
    // Reading it through the pointer taken before the load shows that the component was filled
    // rather than replaced.
    held->IsSoundOn = true;
    JSONEntityContainer{.Components = {container.Components[0]}}.DeserializeToEntity(*e);
    EXPECT_FALSE(held->IsSoundOn);

    // A provider asked about another type, and a null target.
    const JSONResolverProvider<SoundVolumeComponent, SoundJSONResolver> provider;
    Components::PlayerPointsComponent other;
    log->lines.clear();
    // The provider compares the component's type with its own and returns an empty optional on a
    // mismatch; the name passed in only serves the log line.
    EXPECT_FALSE(provider.SerializeToJSON(other, "PlayerPointsComponent").has_value());
    // A null target is logged and left at that, before the text matters.
    provider.DeserializeJSONTo(nullptr, "{}", "X");
    EXPECT_EQ(log->lines, (std::vector<std::string>{"wrong serialization SoundVolumeComponent to PlayerPointsComponent",
                                                    "object is null"}));
}

TEST_F(JSONPathTest, SeparateSaveFilesTakeOnlyPlainNames) {
    ZEMTFramework::Engine::SaveManager::SetPersistentDataPath("/data");
    struct Case {
        const char* name;
        const char* path;
    };
    // One leading slash is optional, and both spellings give a single slash after the data path. A
    // further slash, a backslash or a parent step is refused, and so is a name with nothing left
    // in it, such as a lone slash.
    for (const Case& c : {Case{"/timers.json", "/data/timers.json"}, Case{"skins.json", "/data/skins.json"},
                          Case{"/../secret", nullptr}, Case{"..", nullptr}, Case{"/a/b.json", nullptr},
                          Case{"a\\b", nullptr}, Case{"", nullptr}, Case{"/", nullptr}}) {
        SCOPED_TRACE(c.name);
        std::string path;
        const bool ok = ZEMTFramework::Engine::SaveManager::TryGetSeparateFilePath(c.name, path);
        EXPECT_EQ(ok, c.path != nullptr);
        if (c.path) {
            // The out parameter is compared on success only; for refused names the test makes no
            // demand on its content.
            EXPECT_EQ(path, c.path);
        }
    }
    // The data path is static and outlives the test, so it is reset here. The checks above are
    // EXPECTs, which do not return early, so a failing case still reaches this line.
    ZEMTFramework::Engine::SaveManager::SetPersistentDataPath("");
}

TEST(PooledBuffers, SizesAndReuse) {
    using namespace ZEMTFramework::Serialize;
    struct Case {
        std::size_t written;
        int asked;
        std::size_t atLeast;
    };
    // The array's storage is at least the largest of 2048 when no size is asked for, the bytes
    // written, and the size asked for: 100 bytes give 2048, 3000 give 3000, and 100 with 500 asked
    // give 500.
    for (const Case& c : {Case{100, 0, 2048}, Case{3000, 0, 3000}, Case{100, 500, 500}}) {
        MessagePackWriter writer;
        writer.WriteRaw(std::vector<std::uint8_t>(c.written, 7));
        PooledArray array = PooledArray::GetPooledArrayCopyFromBuffer(writer, c.asked);
        EXPECT_TRUE(array.IsValid);
        // Length counts the written bytes, not the storage. With 100 written the storage holds
        // 2048 or more, so code reading Data must stop at Length.
        EXPECT_EQ(array.Length, static_cast<int>(c.written));
        EXPECT_GE(array.Data->size(), c.atLeast);
        const auto bytes = array.ToArray();
        EXPECT_EQ(bytes, std::vector<std::uint8_t>(c.written, 7));
        array.Release();  // a second release is harmless
    }

    PooledBuffer buffer;
    MessagePackWriter& first = buffer.GetBufferWriter();
    first.Write(5);
    // Repeated calls on one buffer return the same writer, so a caller can ask again without
    // losing what it has written.
    EXPECT_EQ(&buffer.GetBufferWriter(), &first);
    buffer.Release();
    PooledBuffer next;
    // Whichever writer the second buffer receives, the 5 written through the first must be gone,
    // or it would end up in front of the next user's output.
    EXPECT_EQ(next.GetBufferWriter().WrittenCount(), 0u);  // handed out empty
}

}  // namespace
