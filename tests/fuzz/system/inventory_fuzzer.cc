// libFuzzer target over the inventory's saved text: any text is refused
// with std::invalid_argument or read, and what was read writes out as text
// that reads back the same. Never a crash, a leak or a sanitizer report.
//
// Built by tests/fuzz/system/CMakeLists.txt (ZEMT_FUZZ, clang); the
// extension keeps it out of the test build.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "game/data/InventoryData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Game::InventoryData inventory;
    try {
        inventory = Game::InventoryData::FromJson(text);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    const std::string written = inventory.ToJson();
    try {
        if (Game::InventoryData::FromJson(written).ToJson() != written) std::abort();
    } catch (const std::invalid_argument&) {
        std::abort();  // its own text must read back
    }
    return 0;
}
