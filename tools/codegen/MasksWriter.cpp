// ZMasks.inc: the members of ZMasks, one stored mask and one accessor per
// component type.
#include "tools/codegen/Generator.h"
#include "tools/codegen/SourceWriter.h"
#include "tools/codegen/TextHelpers.h"

namespace ZEMTFramework::Core::Generator {

// Gives each component type a private static mask, built from its dense index and the hash of its
// name, and a public accessor that returns it by reference, so callers share one object. The
// stored member's name comes from Lower, so those results must differ from one another, from
// `dummy` and from the accessor names.
std::string CodeGenerator::GenerateZemtMasks() const {
    SourceWriter w;
    w.Head({"// Members of ZMasks (core/types/ZMasks.h): Dummy first, then every component type in dense-index order.",
            "private:"});
    w.L(1, "static inline ZEMTMask dummy{999999, -9999999};");
    // DenseIndex looks the component up with `at`, so a type without an index throws instead of
    // getting a made-up number.
    for (const auto* c : componentTypes)
        w.L(1, "static inline ZEMTMask " + Lower(c->name) + "{" + std::to_string(DenseIndex(c)) + ", " +
                   std::to_string(TypeHash(c->name)) + "};");
    w.B();
    w.L(0, "public:");
    w.L(1, "static ZEMTMask& Dummy() { return dummy; }");
    for (const auto* c : componentTypes)
        w.L(1, "static ZEMTMask& " + c->name + "() { return " + Lower(c->name) + "; }");
    return w.Text();
}

}  // namespace ZEMTFramework::Core::Generator
