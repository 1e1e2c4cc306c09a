// The layering of the tree, read from the sources: the engine and the SDKs
// include nothing of the system; a system file includes only folders at or
// below its own; inside a folder with a room order (tests/layout/*-rooms.txt)
// a room includes only itself and the rooms listed before it, and nothing
// lies beside the rooms but what the order names. A room may have sub-rooms
// ("windows/stack"), each its own room in the order. The declared interfaces
// and the pending upward includes are the exceptions. The generated tables
// may include anything, but a hand-written file that includes one of their
// headers is charged with what that header includes (followed through the
// generated headers it includes in turn). No header is part of an include
// cycle, no room holds over 40 files. A failure names the file and the
// include.
#include <unistd.h>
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

// The platform layer, below every system folder, lowest first.
const std::vector<std::string> kPlatform = {"engine", "sdk"};
// The generator's output folder.
const std::string kGenerated = "ZEMTGenerated";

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

bool IsSource(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".inc";
}

// Every quoted include of every source under the folders, by file path
// relative to the root.
std::map<std::string, std::vector<std::string>> ReadIncludes(const fs::path& root,
                                                             const std::vector<std::string>& folders) {
    static const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
    std::map<std::string, std::vector<std::string>> result;
    for (const std::string& folder : folders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
            std::ifstream in(entry.path());
            std::vector<std::string>& includes = result[fs::relative(entry.path(), root).generic_string()];
            std::string line;
            std::smatch m;
            while (std::getline(in, line))
                if (std::regex_search(line, m, include)) includes.push_back(m[1]);
        }
    }
    return result;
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

// The folder of `path` that has a room order, with the part of the path
// below it; false when none has.
bool InRoomedFolder(const std::map<std::string, std::vector<std::string>>& rooms, const std::string& path,
                    std::string& folder, std::string& rest) {
    for (const auto& [name, order] : rooms)
        if (path.rfind(name + "/", 0) == 0 && (folder.empty() || name.size() > folder.size())) folder = name;
    if (folder.empty()) return false;
    rest = path.substr(folder.size() + 1);
    return true;
}

std::string FirstPart(const std::string& path) { return path.substr(0, path.find('/')); }

bool IsGenerated(const std::string& path) { return FirstPart(path) == kGenerated; }

// The room of `rest` (a path below a roomed folder): the longest room of the
// order it lies in, or that it is (an umbrella header named as a room);
// empty when there is none.
std::string RoomOf(const std::vector<std::string>& order, const std::string& rest) {
    std::string room;
    for (const std::string& r : order) {
        const bool in =
            rest == r || (rest.size() > r.size() && rest.compare(0, r.size(), r) == 0 && rest[r.size()] == '/');
        if (in && r.size() > room.size()) room = r;
    }
    return room;
}

struct Layout {
    explicit Layout(const fs::path& root) : root(root) {
        const fs::path lists = root / "tests" / "layout";
        folders = ReadList(root / "cmake" / "system-folders.txt");
        interfaces = ReadList(lists / "interfaces.txt");
        pending = ReadList(lists / "pending-upward.txt");
        // "<folder>-rooms.txt" orders the rooms of <folder>.
        for (const auto& entry : fs::directory_iterator(lists)) {
            const std::string name = entry.path().filename().string();
            const std::string suffix = "-rooms.txt";
            if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                rooms[name.substr(0, name.size() - suffix.size())] = ReadList(entry.path());
        }
        std::vector<std::string> all = kPlatform;
        all.insert(all.end(), folders.begin(), folders.end());
        folderRank = Ranks(all);
        includes = ReadIncludes(root, all);
    }

    // What a file may not include, as a message; empty when the include is fine.
    std::string Violation(const std::string& file, const std::string& included) const {
        const std::string own = FirstPart(file), target = FirstPart(included);
        // The generated tables tie every type together.
        if (own == kGenerated) return {};
        const auto ownRank = folderRank.find(own), targetRank = folderRank.find(target);
        if (ownRank == folderRank.end() || targetRank == folderRank.end()) return {};
        if (Declared(interfaces, file, included) || Declared(pending, file, included)) return {};
        if (targetRank->second > ownRank->second) return "includes the higher folder " + target + "/";
        std::string folder, rest, targetFolder, targetRest;
        if (!InRoomedFolder(rooms, file, folder, rest) || !InRoomedFolder(rooms, included, targetFolder, targetRest) ||
            folder != targetFolder)
            return {};
        const std::vector<std::string>& order = rooms.at(folder);
        const std::map<std::string, int> rank = Ranks(order);
        const std::string ownRoom = RoomOf(order, rest), targetRoom = RoomOf(order, targetRest);
        // A file beside the rooms is named once, as a stray.
        if (ownRoom.empty() || targetRoom.empty()) return {};
        const auto a = rank.find(ownRoom), b = rank.find(targetRoom);
        if (b->second > a->second) return "includes the higher room " + folder + "/" + targetRoom + "/";
        return {};
    }

    // Every file beside the rooms and every upward include, as "file: why".
    std::vector<std::string> Violations() const {
        std::vector<std::string> found;
        for (const auto& [file, list] : includes) {
            std::string folder, rest;
            if (InRoomedFolder(rooms, file, folder, rest)) {
                const std::string where = fs::path(rest).parent_path().generic_string();
                if (RoomOf(rooms.at(folder), rest).empty())
                    found.push_back(file + " lies in " + folder + "/" + (where.empty() ? rest : where) + ", which " +
                                    folder + "-rooms.txt does not name");
            }
            for (const std::string& included : list) {
                const std::string why = Violation(file, included);
                if (!why.empty()) found.push_back(file + ": #include \"" + included + "\" " + why);
                if (IsGenerated(file) || !IsGenerated(included)) continue;
                for (const Charge& charge : ChargedThrough(included)) {
                    const std::string through = Violation(file, charge.header);
                    if (!through.empty())
                        found.push_back(file + ": #include \"" + included + "\" " + through + " (it brings in " +
                                        charge.header + " through " + charge.chain + ")");
                }
            }
        }
        return found;
    }

    // A header a hand-written file is charged with through the generated
    // header it includes, and the chain of generated headers it came by.
    struct Charge {
        std::string header, chain;
    };

    // Every hand-written header that `generated` includes, directly or through
    // the generated headers it includes, each once.
    std::vector<Charge> ChargedThrough(const std::string& generated) const {
        std::vector<Charge> charges;
        std::set<std::string> seen{generated};
        std::function<void(const std::string&, const std::string&)> walk = [&](const std::string& header,
                                                                               const std::string& chain) {
            const auto found = includes.find(header);
            if (found == includes.end()) return;
            for (const std::string& next : found->second) {
                if (!seen.insert(next).second) continue;
                if (IsGenerated(next)) walk(next, chain + " -> " + next);
                else charges.push_back({next, chain});
            }
        };
        walk(generated, generated);
        return charges;
    }

    // Whether `file` includes `header` itself or is charged with it.
    bool Reaches(const std::string& file, const std::string& header) const {
        const auto found = includes.find(file);
        if (found == includes.end()) return false;
        for (const std::string& included : found->second) {
            if (included == header) return true;
            if (IsGenerated(file) || !IsGenerated(included)) continue;
            for (const Charge& charge : ChargedThrough(included))
                if (charge.header == header) return true;
        }
        return false;
    }

    // Every include cycle among the headers, as "a -> b -> a".
    std::vector<std::string> Cycles() const {
        std::map<std::string, std::vector<std::string>> graph;
        for (const auto& [file, list] : includes) {
            if (file.size() > 4 && file.substr(file.size() - 4) == ".cpp") continue;
            for (const std::string& included : list)
                if (includes.count(included)) graph[file].push_back(included);
        }
        // Depth-first search; a grey node met again closes a cycle.
        std::map<std::string, int> colour;  // 0 white, 1 grey, 2 black
        std::vector<std::string> stack, cycles;
        std::set<std::string> reported;
        std::function<void(const std::string&)> visit = [&](const std::string& node) {
            colour[node] = 1;
            stack.push_back(node);
            for (const std::string& next : graph[node]) {
                if (colour[next] == 1) {
                    std::string cycle;
                    for (auto it = std::find(stack.begin(), stack.end(), next); it != stack.end(); ++it)
                        cycle += *it + " -> ";
                    if (reported.insert(next).second) cycles.push_back(cycle + next);
                } else if (colour[next] == 0) {
                    visit(next);
                }
            }
            stack.pop_back();
            colour[node] = 2;
        };
        for (const auto& [file, list] : graph)
            if (colour[file] == 0) visit(file);
        return cycles;
    }

    fs::path root;
    std::vector<std::string> folders, interfaces, pending;
    std::map<std::string, std::vector<std::string>> rooms;
    std::map<std::string, int> folderRank;
    std::map<std::string, std::vector<std::string>> includes;
};

const Layout& TheLayout() {
    static const Layout layout(kRoot);
    return layout;
}

TEST(Layering, ListsNameTheTreesOwnFoldersAndRooms) {
    const Layout& layout = TheLayout();
    EXPECT_EQ(layout.folders.front(), "core");
    EXPECT_EQ(layout.folders.back(), "DunroFramework");
    for (const char* folder : {"core", "engine", "sdk"}) EXPECT_TRUE(layout.rooms.count(folder)) << folder;
    for (const auto& [folder, order] : layout.rooms) {
        EXPECT_FALSE(order.empty()) << folder << "-rooms.txt";
        for (const std::string& room : order)
            EXPECT_TRUE(fs::exists(kRoot / folder / room)) << folder << "-rooms.txt names " << folder << "/" << room;
    }
}

TEST(Layering, NoFileIncludesAFolderOrRoomAboveItsOwn) {
    for (const std::string& violation : TheLayout().Violations()) ADD_FAILURE() << violation;
}

// A pending upward include that is gone from its file is struck from the list,
// so the list only shrinks.
TEST(Layering, PendingListHoldsOnlyLiveIncludes) {
    const Layout& layout = TheLayout();
    for (const std::string& pair : layout.pending) {
        std::istringstream words(pair);
        std::string from, to;
        words >> from >> to;
        const bool live = layout.Reaches(from, to);
        EXPECT_TRUE(live) << "pending-upward.txt: " << from << " no longer includes " << to << "; strike the line";
    }
}

TEST(Layering, NoHeaderIsPartOfAnIncludeCycle) {
    for (const std::string& cycle : TheLayout().Cycles()) ADD_FAILURE() << "include cycle: " << cycle;
}

// A room past 40 files wants splitting along its seams.
TEST(Layering, NoRoomHoldsOverFortyFiles) {
    const Layout& layout = TheLayout();
    std::map<std::string, int> counts;
    for (const auto& [file, list] : layout.includes)
        if (!IsGenerated(file)) ++counts[fs::path(file).parent_path().generic_string()];
    for (const auto& [folder, count] : counts) EXPECT_LE(count, 40) << folder << "/";
}

// The checker itself, on a small tree planted in a temporary folder: each case
// adds one file to a clean engine of two rooms and says what the checker finds.
struct PlantedTree {
    PlantedTree() {
        fs::remove_all(root);
        Write("cmake/system-folders.txt", "core\n");
        Write("tests/layout/interfaces.txt", "");
        Write("tests/layout/pending-upward.txt", "");
        Write("tests/layout/engine-rooms.txt", "base\nscene\n");
        Write("engine/base/Time.h", "#pragma once\n");
        Write("engine/base/Clock.h", "#pragma once\n#include \"engine/base/Time.h\"\n");
        Write("engine/scene/Scene.h", "#pragma once\n#include \"engine/base/Time.h\"\n");
        Write("core/base/Hash.h", "#pragma once\n#include \"engine/scene/Scene.h\"\n");
    }
    ~PlantedTree() { fs::remove_all(root); }

    void Write(const std::string& path, const std::string& text) const {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }

    const fs::path root = fs::temp_directory_path() / ("zemt-layering-" + std::to_string(::getpid()));
};

// The checker's one violation and one cycle over a planted tree, each
// holding the part given; none of either where that part is empty.
void ExpectFindings(const Layout& layout, const std::string& violation, const std::string& cycle) {
    const std::vector<std::string> violations = layout.Violations(), cycles = layout.Cycles();
    ASSERT_EQ(violations.size(), violation.empty() ? 0u : 1u) << (violations.empty() ? "" : violations[0]);
    if (!violations.empty()) {
        EXPECT_NE(violations[0].find(violation), std::string::npos) << violations[0];
    }
    ASSERT_EQ(cycles.size(), cycle.empty() ? 0u : 1u) << (cycles.empty() ? "" : cycles[0]);
    if (!cycles.empty()) {
        EXPECT_NE(cycles[0].find(cycle), std::string::npos) << cycles[0];
    }
}

TEST(Layering, CheckerFindsWhatIsPlantedInTheEngine) {
    struct Case {
        std::string file, text, pending;
        std::string violation, cycle;  // a part of the message expected; empty when none is
        std::string rooms = "base\nscene\n";
    };
    // ui/ has sub-rooms: core below views.
    const std::string subRooms = "base\nscene\nui/core\nui/views\n";
    const std::string includeScene = "#include \"engine/scene/Scene.h\"\n";
    const std::vector<Case> cases = {
        {"engine/scene/Prefab.h", includeScene, "", "", ""},
        {"engine/base/Task.h", includeScene, "", "Task.h: #include \"engine/scene/Scene.h\" includes the higher room",
         ""},
        {"engine/base/Task.h", includeScene, "engine/base/Task.h engine/scene/Scene.h", "", ""},
        {"engine/base/Log.cpp", "#include \"core/base/Hash.h\"\n", "", "includes the higher folder core/", ""},
        {"engine/Loose.h", "", "", "engine/Loose.h lies in engine/Loose.h, which engine-rooms.txt does not name", ""},
        {"engine/audio/Audio.h", "", "", "lies in engine/audio", ""},
        {"engine/base/Time.h", "#include \"engine/base/Clock.h\"\n", "", "",
         "engine/base/Time.h -> engine/base/Clock.h -> engine/base/Time.h"},
        {"engine/ui/views/Panel.h", "#include \"engine/ui/core/Widget.h\"\n" + includeScene, "", "", "", subRooms},
        {"engine/ui/core/Widget.h", "#include \"engine/ui/views/Panel.h\"\n", "",
         "Widget.h: #include \"engine/ui/views/Panel.h\" includes the higher room engine/ui/views/", "", subRooms},
        {"engine/scene/Prefab.h", "#include \"engine/ui/core/Widget.h\"\n", "",
         "includes the higher room engine/ui/core/", "", subRooms},
        {"engine/ui/Loose.h", "", "", "engine/ui/Loose.h lies in engine/ui, which engine-rooms.txt does not name", "",
         subRooms},
        {"engine/ui/other/Odd.h", "", "", "lies in engine/ui/other", "", subRooms},
        {"engine/Engine.h", includeScene, "", "", "", "base\nscene\nEngine.h\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + ": " + c.text);
        const PlantedTree tree;
        tree.Write(c.file, c.text);
        tree.Write("tests/layout/pending-upward.txt", c.pending);
        tree.Write("tests/layout/engine-rooms.txt", c.rooms);
        const Layout layout(tree.root);
        ASSERT_NO_FATAL_FAILURE(ExpectFindings(layout, c.violation, c.cycle));
    }
}

// The generated tables may include anything, but a hand-written file that
// includes one of their headers is charged with what it brings in: each case
// plants files beside the clean engine, with a generated folder between the
// core and two higher folders.
TEST(Layering, CheckerChargesAFileWithWhatAGeneratedHeaderBringsIn) {
    using Files = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        std::string name;
        Files files;
        std::string pending;
        std::string violation, cycle;  // a part of the message expected; empty when none is
    };
    const std::string user = "serialization/Union.h", table = "ZEMTGenerated/Table.h", rows = "ZEMTGenerated/Rows.h";
    const std::string includeTable = "#include \"" + table + "\"\n", includeRows = "#include \"" + rows + "\"\n";
    const std::string includeThing = "#include \"components/Thing.h\"\n";
    const std::vector<Case> cases = {
        {"lower folders only", {{user, includeTable}, {table, "#include \"core/base/Hash.h\"\n"}}, "", "", ""},
        {"a higher folder",
         {{user, includeTable}, {table, includeThing}},
         "",
         "serialization/Union.h: #include \"ZEMTGenerated/Table.h\" includes the higher folder components/ (it brings "
         "in components/Thing.h through ZEMTGenerated/Table.h)",
         ""},
        {"a higher folder through a second generated header",
         {{user, includeTable}, {table, includeRows}, {rows, includeThing}},
         "",
         "(it brings in components/Thing.h through ZEMTGenerated/Table.h -> ZEMTGenerated/Rows.h)",
         ""},
        {"a charged include that is pending",
         {{user, includeTable}, {table, includeRows}, {rows, includeThing}},
         "serialization/Union.h components/Thing.h",
         "",
         ""},
        {"a generated header no hand-written file includes", {{table, includeThing}}, "", "", ""},
        {"generated headers that include each other",
         {{user, includeTable}, {table, includeRows}, {rows, includeTable + includeThing}},
         "",
         "through ZEMTGenerated/Table.h -> ZEMTGenerated/Rows.h)",
         "ZEMTGenerated/Rows.h -> ZEMTGenerated/Table.h -> ZEMTGenerated/Rows.h"},
        {"a higher room of the file's own folder",
         {{"tests/layout/serialization-rooms.txt", "wire\nentities\n"},
          {"serialization/wire/Keys.h", includeTable},
          {"serialization/entities/Union.h", ""},
          {table, "#include \"serialization/entities/Union.h\"\n"}},
         "",
         "serialization/wire/Keys.h: #include \"ZEMTGenerated/Table.h\" includes the higher room "
         "serialization/entities/ (it brings in serialization/entities/Union.h through ZEMTGenerated/Table.h)",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlantedTree tree;
        tree.Write("cmake/system-folders.txt", "core\nZEMTGenerated\nserialization\ncomponents\n");
        for (const auto& [path, text] : c.files) tree.Write(path, text);
        tree.Write("tests/layout/pending-upward.txt", c.pending);
        const Layout layout(tree.root);
        ASSERT_NO_FATAL_FAILURE(ExpectFindings(layout, c.violation, c.cycle));
        // A pending line is live while the file is charged with the include.
        for (const std::string& pair : layout.pending) {
            std::istringstream words(pair);
            std::string from, to;
            words >> from >> to;
            EXPECT_TRUE(layout.Reaches(from, to)) << pair;
        }
    }
}

}  // namespace
