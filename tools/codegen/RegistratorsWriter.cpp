// ComponentProviderRegistrators.h/.cpp: one store registrator per component
// type, which a new world registers to get its component stores.
#include "Generator.h"
#include "SourceWriter.h"

namespace ZEMTFramework::Core::Generator {

namespace {
const char* const kFillRegistrators =
    "void FillRegistrators(std::vector<std::unique_ptr<ComponentProviderRegistratorBase>>& registrators)";
}  // namespace

std::string CodeGenerator::GenerateRegistratorsHeader() const {
    SourceWriter w;
    w.Head({"#pragma once", "#include <memory>", "#include <vector>"});
    w.B();
    w.Namespace(DefaultNameSpace);
    w.L(1, "class ComponentProviderRegistratorBase;");
    w.B();
    w.Block(1, "namespace ZEMTGenerated", [&] {
        w.Lines(2,
                {"// One store registrator per component type, in dense-index order; a new world registers them all.",
                 std::string(kFillRegistrators) + ";"});
    });
    w.C(0);
    return w.Text();
}

std::string CodeGenerator::GenerateRegistrators() const {
    SourceWriter w;
    w.Head({"#include <memory>", "#include <vector>"});
    w.B();
    w.Includes({"ZEMTGenerated/ComponentProviderRegistrators.h", "core/ecs/ComponentProvider.h"});
    w.Includes(HeadersFor(componentTypes));
    w.B();
    w.Namespace(DefaultNameSpace + "::ZEMTGenerated");
    w.Block(1, kFillRegistrators, [&] {
        w.L(2, "registrators.reserve(registrators.size() + " + std::to_string(componentTypes.size()) + ");");
        for (const auto* c : componentTypes)
            w.L(2, "registrators.push_back(std::make_unique<ComponentProviderRegistrator<" + c->QualifiedName() +
                       ">>());");
    });
    w.C(0);
    return w.Text();
}

}  // namespace ZEMTFramework::Core::Generator
