// A folder's Fwd.h declares classes that its own headers define: a name that
// was renamed or moved away, or declared with the other class-key than its
// definition (struct for class), is found here rather than by the first file
// that needs the complete type.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// A namespace of its own: the layout tests are compiled as one unity batch.
namespace FwdHeadersTest {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = ZEMT_SOURCE_DIR;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Declared {
    std::string key, name;
};

// The class declarations of a Fwd.h: "class Name;" or "struct Name;", each on
// its own line (a template head on the line before).
std::vector<Declared> Declarations(const std::string& text) {
    static const std::regex decl(R"re(^\s*(class|struct)\s+(\w+)\s*;\s*(//.*)?$)re");
    std::vector<Declared> found;
    std::istringstream lines(text);
    std::string line;
    std::smatch m;
    while (std::getline(lines, line))
        if (std::regex_match(line, m, decl)) found.push_back({m[1], m[2]});
    return found;
}

// Class-keys of the definitions of every class in the folder's headers, by name.
std::map<std::string, std::vector<std::string>> Definitions(const fs::path& folder) {
    static const std::regex def(
        R"re(^\s*(?:template\s*<.*>\s*)?(class|struct)\s+(?:alignas\(\w+\)\s+)?(\w+)(?:\s+final)?\s*(?::[^:]|\{|$))re");
    std::map<std::string, std::vector<std::string>> keys;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h" || entry.path().filename() == "Fwd.h")
            continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, def)) keys[m[2]].push_back(m[1]);
    }
    return keys;
}

TEST(FwdHeaders, DeclareClassesTheirFolderDefinesWithTheSameKey) {
    int headers = 0;
    for (const auto& entry : fs::directory_iterator(kRoot)) {
        const fs::path fwd = entry.path() / "Fwd.h";
        if (!entry.is_directory() || !fs::exists(fwd)) continue;
        ++headers;
        const std::string folder = entry.path().filename().string();
        const std::vector<Declared> declared = Declarations(ReadFile(fwd));
        EXPECT_FALSE(declared.empty()) << folder << "/Fwd.h declares nothing";
        const auto definitions = Definitions(entry.path());
        for (const Declared& d : declared) {
            const auto found = definitions.find(d.name);
            if (found == definitions.end()) {
                ADD_FAILURE() << folder << "/Fwd.h declares " << d.name << ", which no header of " << folder
                              << "/ defines";
                continue;
            }
            bool same = false;
            for (const std::string& key : found->second) same = same || key == d.key;
            EXPECT_TRUE(same) << folder << "/Fwd.h declares " << d.key << " " << d.name << ", defined as "
                              << found->second.front();
        }
    }
    EXPECT_GE(headers, 2) << "engine/Fwd.h and MorvaneFramework/Fwd.h at least";
}

}  // namespace
}  // namespace FwdHeadersTest
