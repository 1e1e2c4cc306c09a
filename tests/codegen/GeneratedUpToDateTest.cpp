#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "codegen/TreeGenerator.h"

namespace ZEMTFramework::Core::Generator {
namespace {

// The checked-in ZEMTGenerated/ must be what the generator writes for the
// current headers (those git knows). When this fails: git add the new
// header, cmake --build <dir> --target generate, and commit ZEMTGenerated/
// with the change.
TEST(GeneratedUpToDate, CheckedInTablesMatchTheHeaders) {
    const std::string root = ZEMT_SOURCE_DIR;
    const CodeGenerator gen = TreeGenerator();
    const auto files = gen.GenerateFiles();
    for (const auto& [name, text] : files)
        EXPECT_TRUE(ReadTreeFile(root + "/ZEMTGenerated/" + name) == text)
            << "ZEMTGenerated/" << name << " is out of date: run the generate target and commit the result";
    // A record header, a blueprint or a table left behind by a type that went.
    for (const std::string folder : kGeneratedSubfolders)
        for (const auto& entry : std::filesystem::directory_iterator(root + "/ZEMTGenerated/" + folder)) {
            if (!entry.is_regular_file()) continue;
            EXPECT_TRUE(files.count((folder.empty() ? "" : folder + "/") + entry.path().filename().string()))
                << entry.path() << " is no longer generated: run the generate target";
        }
}

}  // namespace
}  // namespace ZEMTFramework::Core::Generator
