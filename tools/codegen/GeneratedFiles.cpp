// The generated files: each file's name and the writer of its text.
#include <algorithm>
#include <functional>

#include "Generator.h"
#include "TextHelpers.h"

namespace ZEMTFramework::Core::Generator {

std::vector<std::string> CodeGenerator::HeadersFor(const std::vector<const ClassInfo*>& types) const {
    std::vector<std::string> headers;
    for (const auto* c : types)
        if (std::find(headers.begin(), headers.end(), c->file) == headers.end()) headers.push_back(c->file);
    std::sort(headers.begin(), headers.end());
    return headers;
}

std::map<std::string, std::string> CodeGenerator::GenerateFiles() const {
    using Write = std::function<std::string(const CodeGenerator&)>;
    struct File {
        const char* name;
        Write write;
        bool bluePrint = false;  // written only with a blueprint list
    };
    const File table[] = {
        {"TypesMap.cpp", &CodeGenerator::GenerateTypesMap},
        {"ZMasks.inc", &CodeGenerator::GenerateZemtMasks},
        {"SystemBinders.cpp", &CodeGenerator::GetSystemBinds},
        {"MaskProvider.h", &CodeGenerator::GenerateMaskProvider},
        {"ComponentContext.h", &CodeGenerator::GetComponentContext},
        {"ComponentProviderRegistrators.h", &CodeGenerator::GenerateRegistratorsHeader},
        {"ComponentProviderRegistrators.cpp", &CodeGenerator::GenerateRegistrators},
        {"ResolversMapGenerated.h", &CodeGenerator::GetResolverMap},
        {"BluePrints.h", &CodeGenerator::GenerateBluePrints, true},
        {"ComponentBluePrintMakers.inc", [](const CodeGenerator& g) { return g.GenerateBluePrintMakers(false); }, true},
        {"SystemBluePrintMakers.inc", [](const CodeGenerator& g) { return g.GenerateBluePrintMakers(true); }, true},
    };
    std::map<std::string, std::string> files;
    for (const auto& f : table)
        if (!f.bluePrint || bluePrintsLoaded) files.emplace(f.name, ToUnixLines(f.write(*this)));
    for (const auto& [name, text] : GetSerializationResolvers()) files.emplace(name, ToUnixLines(text));
    return files;
}

}  // namespace ZEMTFramework::Core::Generator
