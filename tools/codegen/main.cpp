// zemt_codegen: scans the system's headers and rewrites ZEMTGenerated/.
//   zemt_codegen --source <root> [--out <dir>] [--manifests <dir>] [--folders <file>]
//                [--check] [--all-files] [--docs]
// --folders names the list of the system's folders to scan (by default the
// root's cmake/system-folders.txt). Only files whose text changed are
// written. With --check nothing is written and the exit code tells whether
// the output is up to date. Only headers git knows are read (git add a new
// header first), unless --all-files is given or the tree is no git checkout.
// With --docs nothing is written: the documentation registry of the tree
// (every ZEMT_DOC mark) is printed as Markdown.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/codegen/Generator.h"

namespace fs = std::filesystem;
using namespace ZEMTFramework::Core::Generator;

namespace {

const char* const kUsage =
    "usage: zemt_codegen --source <root> [--out <dir>] [--manifests <dir>] [--folders <file>] [--check] [--all-files]"
    " [--docs]\n";

std::string Read(const fs::path& p) { return ReadFile(p.string()); }

}  // namespace

int main(int argc, char** argv) {
    fs::path source, out, manifests, folders;
    bool check = false;
    bool allFiles = false;
    bool docs = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw GeneratorError(a + " needs a value");
            return argv[++i];
        };
        try {
            if (a == "--source") source = value();
            else if (a == "--out") out = value();
            else if (a == "--manifests") manifests = value();
            else if (a == "--folders") folders = value();
            else if (a == "--check") check = true;
            else if (a == "--all-files") allFiles = true;
            else if (a == "--docs") docs = true;
            else throw GeneratorError("unknown argument " + a);
        } catch (const GeneratorError& e) {
            std::cerr << "zemt_codegen: " << e.what() << "\n";
            return 2;
        }
    }
    if (source.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    if (out.empty()) out = source / kOutputFolder;
    if (manifests.empty()) manifests = source / "tools" / "codegen";
    if (folders.empty()) folders = source / kSystemFoldersFile;
    try {
        CodeGenerator generator;
        generator.LoadComponentIndices(Read(manifests / "component_indices.txt"));
        generator.LoadBinderOrder(Read(manifests / "binder_order.txt"));
        generator.LoadResolverManifest(Read(manifests / "resolvers.txt"));
        generator.LoadSystemFolders(Read(folders));
        generator.AddSourceTree(source.string(), !allFiles);
        generator.GatherAssembly();
        if (docs) {
            std::cout << generator.DocumentationMarkdown();
            return 0;
        }
        int changed = 0;
        fs::create_directories(out);
        const auto files = generator.GenerateFiles();
        // A record header whose component lost its record, a blueprint whose
        // type went, or a table no longer written goes.
        fs::path outName = fs::weakly_canonical(out);
        if (outName.filename().empty()) outName = outName.parent_path();
        for (const std::string folder : kGeneratedSubfolders) {
            if (!fs::is_directory(out / folder)) continue;
            // Only a generated folder of that name is pruned at its top, and only of sources.
            if (folder.empty() && outName.filename() != kOutputFolder) continue;
            for (const auto& entry : fs::directory_iterator(out / folder)) {
                if (!entry.is_regular_file()) continue;
                const std::string ext = entry.path().extension().string();
                if (folder.empty() && ext != ".h" && ext != ".cpp" && ext != ".inc") continue;
                const std::string name = (folder.empty() ? "" : folder + "/") + entry.path().filename().string();
                if (files.count(name)) continue;
                ++changed;
                if (check) {
                    std::cerr << "zemt_codegen: " << entry.path().string() << " is no longer generated\n";
                    continue;
                }
                fs::remove(entry.path());
                std::cout << "zemt_codegen: removed " << entry.path().string() << "\n";
            }
        }
        for (const auto& [name, text] : files) {
            const fs::path path = out / name;
            fs::create_directories(path.parent_path());
            std::string old;
            if (fs::exists(path)) old = Read(path);
            if (old == text) continue;
            ++changed;
            if (check) {
                std::cerr << "zemt_codegen: " << path.string() << " is out of date\n";
                continue;
            }
            std::ofstream f(path, std::ios::binary | std::ios::trunc);
            f << text;
            if (!f) throw GeneratorError(path.string() + ": cannot write the file");
            std::cout << "zemt_codegen: wrote " << path.string() << "\n";
        }
        std::cout << "zemt_codegen: " << generator.componentTypes.size() << " components, " << generator.systems.size()
                  << " systems, " << changed << (check ? " out of date" : " files changed") << "\n";
        return check && changed ? 1 : 0;
    } catch (const std::exception& e) {
        std::cerr << "zemt_codegen: error: " << e.what() << "\n";
        return 1;
    }
}
