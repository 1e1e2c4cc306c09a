// libFuzzer target over the key-value save's reader ("/vrkqnd.json"): any
// text is refused or read pair by pair, and what was read writes out as a
// record that reads back to the same text. Never a crash, a leak or a
// sanitizer report.
//
// Built by tests/fuzz/system/CMakeLists.txt (ZEMT_FUZZ, clang); the
// extension keeps it out of the test build.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "MorvaneFramework/variables/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    MorvaneFramework::SaveData record;
    std::string error;
    std::vector<std::string> problems;
    if (!MorvaneFramework::FromJson(text, record, error, problems)) return 0;
    // What was kept is a whole record: written and read again it is the same.
    const std::string written = MorvaneFramework::ToJson(record);
    MorvaneFramework::SaveData again;
    problems.clear();
    if (!MorvaneFramework::FromJson(written, again, error, problems) || !problems.empty() ||
        MorvaneFramework::ToJson(again) != written)
        std::abort();
    return 0;
}
