// The generated files: each file's name and the writer of its text.
#include <algorithm>
#include <functional>

#include "tools/codegen/Generator.h"
#include "tools/codegen/TextHelpers.h"

namespace ZEMTFramework::Core::Generator {

// Types declared in one header give it once, and the sort makes the include list independent of
// the order of the types.
std::vector<std::string> CodeGenerator::HeadersFor(const std::vector<const ClassInfo*>& types) const {
    std::vector<std::string> headers;
    for (const auto* c : types)
        if (std::find(headers.begin(), headers.end(), c->file) == headers.end()) headers.push_back(c->file);
    std::sort(headers.begin(), headers.end());
    return headers;
}

// Maps each file's name to its full text. Nothing is written to disk here, and a GeneratorError
// from any writer leaves the caller with no map at all, not a partial one.
std::map<std::string, std::string> CodeGenerator::GenerateFiles() const {
    using Write = std::function<std::string(const CodeGenerator&)>;
    struct File {
        const char* name;
        Write write;
    };
    // A member function pointer is called on the generator passed to it. GetSystemBindsMain also
    // needs the shard count, hence the lambda.
    const File table[] = {
        {"TypesMap.cpp", &CodeGenerator::GenerateTypesMap},
        {"ZEMTFactory.cpp", &CodeGenerator::GenerateFactory},
        {"ZMasks.inc", &CodeGenerator::GenerateZemtMasks},
        {"SystemBinders.cpp", [](const CodeGenerator& g) { return g.GetSystemBindsMain(kBinderShards); }},
        {"MaskProvider.h", &CodeGenerator::GenerateMaskProvider},
        {"ComponentContext.h", &CodeGenerator::GetComponentContext},
        {"EntityGenericExtentions.h", &CodeGenerator::GenerateEntityExtentions},
        {"ComponentProviderRegistrators.h", &CodeGenerator::GenerateRegistratorsHeader},
        {"ComponentProviderRegistrators.cpp", &CodeGenerator::GenerateRegistrators},
        {"ComponentResolvers.cpp", &CodeGenerator::GetComponentResolvers},
        {"GeneratedResolver.cpp", &CodeGenerator::GetGeneratedResolver},
        {"BluePrintsProvider.cpp", &CodeGenerator::GetBluePrintsProvider},
        {"ZEMTDocumentation.cpp", &CodeGenerator::GetDocumentation},
    };
    std::map<std::string, std::string> files;
    // Names must be distinct across all the steps below, because emplace keeps the first text
    // stored under a name.
    for (const auto& f : table) files.emplace(f.name, ToUnixLines(f.write(*this)));
    // The provider calls a function from each of these files, so both must count to the same
    // constant.
    for (int k = 0; k < kBluePrintShards; ++k)
        files.emplace("BluePrintInstances" + std::to_string(k) + ".cpp", ToUnixLines(GenerateBluePrintShard(k)));
    for (int k = 0; k < kStoreShards; ++k) {
        files.emplace("ComponentProviderRegistrators" + std::to_string(k) + ".cpp",
                      ToUnixLines(GenerateRegistratorsShard(k)));
        files.emplace("EntityGenericExtentions" + std::to_string(k) + ".cpp",
                      ToUnixLines(GenerateEntityExtentionsShard(k)));
    }
    for (int k = 0; k < kResolverShards; ++k)
        files.emplace("ComponentResolvers" + std::to_string(k) + ".cpp", ToUnixLines(GetComponentResolversShard(k)));
    // The count passed here must be the one given to GetSystemBindsMain in the table above.
    for (int k = 0; k < kBinderShards; ++k)
        files.emplace("SystemBinders" + std::to_string(k) + ".cpp", ToUnixLines(GetSystemBinds(k, kBinderShards)));
    for (const auto* c : BluePrintTypes())
        files.emplace(BluePrintHeaderName(c), ToUnixLines(GenerateBluePrintHeader(c)));
    // These names already carry the `BluePrints/` folder and the `.h` ending, so they are used as
    // they are.
    for (const auto& [name, text] : GetPredicatesBluePrints()) files.emplace(name, ToUnixLines(text));
    for (const auto& [name, text] : GetSerializationResolvers()) files.emplace(name, ToUnixLines(text));
    return files;
}

}  // namespace ZEMTFramework::Core::Generator
