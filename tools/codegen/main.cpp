// zemt_codegen: scans the system's headers and rewrites ZEMTGenerated/.
//   zemt_codegen --source <root> [--out <dir>] [--manifests <dir>] [--folders <file>]
//                [--check] [--all-files]
// --folders names the list of the system's folders to scan (by default the
// root's cmake/system-folders.txt). Only files whose text changed are
// written. With --check nothing is written and the exit code tells whether
// the output is up to date. Only headers git knows are read (git add a new
// header first), unless --all-files is given or the tree is no git checkout.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "Generator.h"

namespace fs = std::filesystem;
using namespace ZEMTFramework::Core::Generator;

namespace {

const char* const kUsage =
    "usage: zemt_codegen --source <root> [--out <dir>] [--manifests <dir>] [--folders <file>] [--check] [--all-files]\n";

std::string Read(const fs::path& p) { return ReadFile(p.string()); }

}  // namespace

int main(int argc, char** argv) {
    fs::path source, out, manifests, folders;
    bool check = false;
    bool allFiles = false;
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
        generator.LoadBluePrintList(Read(manifests / "blueprints.txt"));
        generator.LoadSystemFolders(Read(folders));
        generator.AddSourceTree(source.string(), !allFiles);
        generator.GatherAssembly();
        int changed = 0;
        fs::create_directories(out);
        const auto files = generator.GenerateFiles();
        // A record header whose component lost its record goes with it.
        if (fs::is_directory(out / "Resolvers"))
            for (const auto& entry : fs::directory_iterator(out / "Resolvers")) {
                const std::string name = "Resolvers/" + entry.path().filename().string();
                if (files.count(name)) continue;
                ++changed;
                if (check) {
                    std::cerr << "zemt_codegen: " << entry.path().string() << " is no longer generated\n";
                    continue;
                }
                fs::remove(entry.path());
                std::cout << "zemt_codegen: removed " << entry.path().string() << "\n";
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
