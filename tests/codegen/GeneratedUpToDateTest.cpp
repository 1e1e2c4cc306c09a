#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/codegen/Generator.h"

namespace ZEMTFramework::Core::Generator {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The checked-in ZEMTGenerated/ must be what the generator writes for the
// current headers (those git knows). When this fails: git add the new
// header, cmake --build <dir> --target generate, and commit ZEMTGenerated/
// with the change.
TEST(GeneratedUpToDate, CheckedInTablesMatchTheHeaders) {
    const std::string root = ZEMT_SOURCE_DIR;
    CodeGenerator gen;
    gen.LoadComponentIndices(ReadAll(root + "/tools/codegen/component_indices.txt"));
    gen.LoadBinderOrder(ReadAll(root + "/tools/codegen/binder_order.txt"));
    gen.LoadResolverManifest(ReadAll(root + "/tools/codegen/resolvers.txt"));
    gen.LoadBluePrintList(ReadAll(root + "/tools/codegen/blueprints.txt"));
    gen.AddSourceTree(root, true);
    gen.GatherAssembly();
    const auto files = gen.GenerateFiles();
    for (const auto& [name, text] : files)
        EXPECT_TRUE(ReadAll(root + "/ZEMTGenerated/" + name) == text)
            << "ZEMTGenerated/" << name << " is out of date: run the generate target and commit the result";
    // A record header left behind by a component that lost its record.
    for (const auto& entry : std::filesystem::directory_iterator(root + "/ZEMTGenerated/Resolvers"))
        EXPECT_TRUE(files.count("Resolvers/" + entry.path().filename().string()))
            << entry.path() << " is no longer generated: run the generate target";
}

}  // namespace
}  // namespace ZEMTFramework::Core::Generator
