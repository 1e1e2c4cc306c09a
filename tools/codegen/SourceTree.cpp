// The scan's input: the headers under the system's folders, those git knows.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>

#include "tools/codegen/Generator.h"
#include "tools/codegen/TextHelpers.h"

namespace ZEMTFramework::Core::Generator {

namespace fs = std::filesystem;

namespace {

// The files git knows (committed or added), or nothing when git cannot tell.
std::optional<std::set<std::string>> TrackedFiles(const std::string& root) {
    if (root.find('\'') != std::string::npos) return std::nullopt;
    const std::string cmd = "git -C '" + root + "' ls-files --cached 2>/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::set<std::string> files;
    std::string line;
    char buf[4096];
    while (fgets(buf, sizeof buf, pipe)) {
        line += buf;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            files.insert(line);
            line.clear();
        }
    }
    if (pclose(pipe) != 0 || files.empty()) return std::nullopt;
    return files;
}

// A bare tree without the folder list (a test's, say): every folder directly under it.
std::vector<std::string> TopFolders(const std::string& root) {
    std::vector<std::string> folders;
    for (const auto& e : fs::directory_iterator(root))
        if (e.is_directory() && e.path().filename().string().front() != '.')
            folders.push_back(e.path().filename().string());
    std::sort(folders.begin(), folders.end());
    return folders;
}

}  // namespace

void CodeGenerator::AddSource(const std::string& text, const std::string& relativePath) {
    for (auto& c : ScanText(text, relativePath)) classes.push_back(std::move(c));
}

void CodeGenerator::AddSourceTree(const std::string& sourceRoot, bool trackedOnly) {
    if (!systemFoldersLoaded && fs::exists(fs::path(sourceRoot) / kSystemFoldersFile))
        LoadSystemFolders(ReadFile((fs::path(sourceRoot) / kSystemFoldersFile).string()));
    const auto folders = systemFoldersLoaded ? systemFolders : TopFolders(sourceRoot);
    std::optional<std::set<std::string>> tracked;
    if (trackedOnly) tracked = TrackedFiles(sourceRoot);
    std::vector<std::string> files;
    for (const auto& dir : folders) {
        // The generator never reads what it writes.
        if (dir == kOutputFolder) continue;
        const fs::path base = fs::path(sourceRoot) / dir;
        if (!fs::is_directory(base)) continue;
        for (const auto& e : fs::recursive_directory_iterator(base)) {
            if (!e.is_regular_file()) continue;
            const auto ext = e.path().extension().string();
            if (ext != ".h" && ext != ".hpp") continue;
            auto rel = fs::relative(e.path(), sourceRoot).generic_string();
            if (tracked && !tracked->count(rel)) continue;
            files.push_back(std::move(rel));
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) AddSource(ReadFile((fs::path(sourceRoot) / f).string()), f);
}

}  // namespace ZEMTFramework::Core::Generator
