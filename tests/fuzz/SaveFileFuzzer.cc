// libFuzzer target over the snapshot decoder and the save loader. Any input
// must either decode or fail with an exception; never crash, hang, leak or
// allocate beyond what the input can justify.
//
// Built by tests/fuzz/CMakeLists.txt with clang (scripts/fuzz.sh); the
// extension keeps it out of the normal test build.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <unistd.h>

#include "ZEMTGenerated/Resolvers/PlayerPointsComponentResolver.h"
#include "ZEMTGenerated/Resolvers/QuestsHistoryComponentResolver.h"
#include "ZEMTGenerated/Resolvers/QuestsStateComponentResolver.h"
#include "ZEMTGenerated/Resolvers/SoundVolumeComponentResolver.h"
#include "ZEMTGenerated/Resolvers/TestSerializationComponentResolver.h"
#include "ZEMTGenerated/Resolvers/TransformComponentResolver.h"
#include "core/base/ZEMTDebug.h"
#include "engine/app/Application.h"
#include "serialization/containers/EntityResolver.h"
#include "serialization/entities/SaveManager.h"
#include "serialization/wire/MessagePackSerializer.h"
#include "tests/fuzz/QuietDebug.h"

using namespace ZEMTFramework::Core;
using ZEMTFramework::Serialize::MessagePackSerializer;

namespace {

template <typename R>
void TryRecord(std::span<const std::uint8_t> data) {
    try {
        const R record = MessagePackSerializer::Deserialize<R>(data);
        // What decodes must encode and decode to the same bytes again.
        const auto again = MessagePackSerializer::Serialize(record);
        const auto twice = MessagePackSerializer::Serialize(MessagePackSerializer::Deserialize<R>(again));
        if (again != twice) __builtin_trap();
    } catch (const std::exception&) {
    }
}

void DecodeContainers(const EntityResolver& snapshot) {
    if (!snapshot.Components) return;
    for (const auto& container : *snapshot.Components) {
        const std::span<const std::uint8_t> data =
            container.Data ? container.Data->Span() : std::span<const std::uint8_t>();
        switch (container.TypeHashCode) {
            case 442527377: TryRecord<PlayerPointsComponentResolver>(data); break;
            case 1587554567: TryRecord<QuestsStateComponentResolver>(data); break;
            case -532322788: TryRecord<QuestsHistoryComponentResolver>(data); break;
            case 1595419259: TryRecord<SoundVolumeComponentResolver>(data); break;
            default:
                TryRecord<TestSerializationComponentResolver>(data);
                TryRecord<TransformComponentResolver>(data);
                break;
        }
    }
}

// A folder of the target's own: the loader keeps a copy of every damaged
// input beside it, so it is emptied before each input.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zemt_fuzz_save_" + std::to_string(::getpid()));
    return folder;
}

const std::string& SavePath() {
    static const std::string path = (Folder() / "save.data").string();
    return path;
}

}  // namespace

// The save loader is only given explicit paths here; this stands in for the
// engine's folder so the target links without the engine.
const std::string& engine::Application::persistentDataPath() {
    static const std::string path = Folder().string();
    return path;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ZEMTDebug::Init(std::make_shared<FuzzSupport::QuietDebug>());
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(Folder(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    try {
        const auto snapshot = MessagePackSerializer::Deserialize<EntityResolver>(input);
        DecodeContainers(snapshot);
    } catch (const std::exception&) {
    }

    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
    {
        std::ofstream out(SavePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    EntityResolver loaded;
    if (ZEMTFramework::Engine::SaveManager::TryLoadFromFile(SavePath(), loaded)) DecodeContainers(loaded);
    return 0;
}
