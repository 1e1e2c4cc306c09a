#pragma once
// The generator over the current tree, as the generate target runs it: the
// manifests of tools/codegen/ and the headers git knows.
#include <fstream>
#include <sstream>
#include <string>

#include "tools/codegen/Generator.h"

namespace ZEMTFramework::Core::Generator {

inline std::string ReadTreeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline CodeGenerator TreeGenerator() {
    const std::string root = ZEMT_SOURCE_DIR;
    CodeGenerator gen;
    gen.LoadComponentIndices(ReadTreeFile(root + "/tools/codegen/component_indices.txt"));
    gen.LoadBinderOrder(ReadTreeFile(root + "/tools/codegen/binder_order.txt"));
    gen.LoadResolverManifest(ReadTreeFile(root + "/tools/codegen/resolvers.txt"));
    gen.AddSourceTree(root, true);
    gen.GatherAssembly();
    return gen;
}

}  // namespace ZEMTFramework::Core::Generator
