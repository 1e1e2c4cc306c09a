// The layering of the system's folders and of core's rooms, read from the
// sources: a file includes only folders (and, inside core, rooms) at or below
// its own, except through the declared interfaces; no header is part of an
// include cycle. A failure names the file and the include.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = ZEMT_SOURCE_DIR;
const fs::path kHere = kRoot / "tests" / "layout";

// Non-empty lines without their '#' comments, trimmed.
std::vector<std::string> ReadList(const fs::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << "cannot read " << file;
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        lines.push_back(line);
    }
    return lines;
}

std::map<std::string, int> Ranks(const std::vector<std::string>& order) {
    std::map<std::string, int> ranks;
    for (std::size_t i = 0; i < order.size(); ++i) ranks[order[i]] = static_cast<int>(i);
    return ranks;
}

// Every quoted include of every source under the system's folders, by file
// path relative to the root.
std::map<std::string, std::vector<std::string>> ReadIncludes(const std::vector<std::string>& folders) {
    static const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
    std::map<std::string, std::vector<std::string>> result;
    for (const std::string& folder : folders) {
        if (!fs::is_directory(kRoot / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".inc")) continue;
            std::ifstream in(entry.path());
            std::vector<std::string>& includes = result[fs::relative(entry.path(), kRoot).generic_string()];
            std::string line;
            std::smatch m;
            while (std::getline(in, line))
                if (std::regex_search(line, m, include)) includes.push_back(m[1]);
        }
    }
    return result;
}

std::string FirstPart(const std::string& path, std::size_t skip = 0) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < skip; ++i) start = path.find('/', start) + 1;
    return path.substr(start, path.find('/', start) - start);
}

// "from to" pairs: a file whose path starts with `from` may include `to`.
bool Declared(const std::vector<std::string>& pairs, const std::string& file, const std::string& included) {
    for (const std::string& pair : pairs) {
        std::istringstream words(pair);
        std::string from, to;
        words >> from >> to;
        if (file.rfind(from, 0) == 0 && included == to) return true;
    }
    return false;
}

struct Layout {
    std::vector<std::string> folders = ReadList(kRoot / "cmake" / "system-folders.txt");
    std::vector<std::string> rooms = ReadList(kHere / "core-rooms.txt");
    std::vector<std::string> interfaces = ReadList(kHere / "interfaces.txt");
    std::vector<std::string> pending = ReadList(kHere / "pending-upward.txt");
    std::map<std::string, std::vector<std::string>> includes = ReadIncludes(folders);
};

const Layout& TheLayout() {
    static const Layout layout;
    return layout;
}

// What a file may not include, as a message; empty when the include is fine.
std::string Violation(const Layout& layout, const std::string& file, const std::string& included) {
    static const std::map<std::string, int> folderRank = Ranks(layout.folders);
    static const std::map<std::string, int> roomRank = Ranks(layout.rooms);
    const std::string own = FirstPart(file), target = FirstPart(included);
    // The generated tables tie every type together.
    if (own == "ZEMTGenerated") return {};
    const auto ownRank = folderRank.find(own), targetRank = folderRank.find(target);
    if (ownRank == folderRank.end() || targetRank == folderRank.end()) return {};
    if (Declared(layout.interfaces, file, included) || Declared(layout.pending, file, included)) return {};
    if (targetRank->second > ownRank->second) return "includes the higher folder " + target + "/";
    if (own != "core" || target != "core") return {};
    const std::string ownRoom = FirstPart(file, 1), targetRoom = FirstPart(included, 1);
    const auto a = roomRank.find(ownRoom), b = roomRank.find(targetRoom);
    if (a == roomRank.end()) return "lies in core/" + ownRoom + "/, which is not a room of core-rooms.txt";
    if (b == roomRank.end()) return "includes core/" + targetRoom + "/, which is not a room of core-rooms.txt";
    if (b->second > a->second) return "includes the higher room core/" + targetRoom + "/";
    return {};
}

TEST(Layering, FolderListIsTheSystemsOwn) {
    EXPECT_EQ(TheLayout().folders.front(), "core");
    EXPECT_EQ(TheLayout().folders.back(), "DunroFramework");
    EXPECT_FALSE(TheLayout().rooms.empty());
    for (const std::string& room : TheLayout().rooms)
        EXPECT_TRUE(fs::is_directory(kRoot / "core" / room)) << "core-rooms.txt names core/" << room << "/";
}

TEST(Layering, NoFileIncludesAFolderOrRoomAboveItsOwn) {
    const Layout& layout = TheLayout();
    for (const auto& [file, includes] : layout.includes)
        for (const std::string& included : includes) {
            const std::string why = Violation(layout, file, included);
            EXPECT_TRUE(why.empty()) << file << ": #include \"" << included << "\" " << why;
        }
}

// A pending upward include that is gone from its file is struck from the list,
// so the list only shrinks.
TEST(Layering, PendingListHoldsOnlyLiveIncludes) {
    const Layout& layout = TheLayout();
    for (const std::string& pair : layout.pending) {
        std::istringstream words(pair);
        std::string from, to;
        words >> from >> to;
        const auto found = layout.includes.find(from);
        const bool live = found != layout.includes.end() &&
                          std::find(found->second.begin(), found->second.end(), to) != found->second.end();
        EXPECT_TRUE(live) << "pending-upward.txt: " << from << " no longer includes " << to << "; strike the line";
    }
}

TEST(Layering, NoHeaderIsPartOfAnIncludeCycle) {
    const Layout& layout = TheLayout();
    std::map<std::string, std::vector<std::string>> graph;
    for (const auto& [file, includes] : layout.includes) {
        if (file.size() > 4 && file.substr(file.size() - 4) == ".cpp") continue;
        for (const std::string& included : includes)
            if (layout.includes.count(included)) graph[file].push_back(included);
    }
    // Depth-first search; a grey node met again closes a cycle.
    std::map<std::string, int> colour;  // 0 white, 1 grey, 2 black
    std::vector<std::string> stack;
    std::set<std::string> reported;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        colour[node] = 1;
        stack.push_back(node);
        for (const std::string& next : graph[node]) {
            if (colour[next] == 1) {
                std::string cycle;
                for (auto it = std::find(stack.begin(), stack.end(), next); it != stack.end(); ++it)
                    cycle += *it + " -> ";
                cycle += next;
                if (reported.insert(next).second) ADD_FAILURE() << "include cycle: " << cycle;
            } else if (colour[next] == 0) {
                visit(next);
            }
        }
        stack.pop_back();
        colour[node] = 2;
    };
    for (const auto& [file, includes] : graph)
        if (colour[file] == 0) visit(file);
}

}  // namespace
