// Resolvers/<Component>Resolver.h: a component's saved form, its marked
// fields in key order, with the copies in and out of the component.
#include <algorithm>

#include "tools/codegen/Generator.h"
#include "tools/codegen/SourceWriter.h"
#include "tools/codegen/TextHelpers.h"

namespace ZEMTFramework::Core::Generator {

// Returns pairs of relative path and file text, one for each entry of needResolver, and writes
// nothing to disk. GatherResolvers has to run first: the member order and types are taken from it
// as they stand.
std::vector<std::pair<std::string, std::string>> CodeGenerator::GetSerializationResolvers() const {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& r : needResolver) {
        const ClassInfo* c = r.component;
        const std::string type = c->QualifiedName();
        const std::string n = Lower(c->name);
        SourceWriter w;
        w.Head({"#pragma once", "#include <tuple>"});
        w.B();
        // The component's own header is needed because the record names its type in In and Out. A
        // custom record's header is added only if it is not already listed.
        std::vector<std::string> headers{c->file, "serialization/wire/IResolver.h",
                                         "serialization/wire/MessagePackFormatters.h"};
        for (const auto& h : r.headers)
            if (std::find(headers.begin(), headers.end(), h) == headers.end()) headers.push_back(h);
        w.Includes(headers);
        w.B();
        w.Namespace(DefaultNameSpace);
        w.Lines(1, {"// The saved form of " + type + ": its marked fields in key order. Public ones are",
                    "// copied here; the component's save hooks fill the others."});
        w.Class(1, "struct " + r.name + " : IData", [&] {
            // The braces value-initialize the member, so one that is neither copied nor set by a
            // hook still has a defined value.
            for (const auto& m : r.members) w.L(2, m.type + " " + m.field.name + "{};");
            if (!r.members.empty()) w.B();
            // Only public members are copied; a member with a record of its own goes through it.
            auto copies = [&](auto line) {
                for (const auto& m : r.members)
                    if (m.field.isPublic) w.L(3, line(m, m.field.name));
            };
            w.Block(2, r.name + " In(" + type + "& " + n + ")", [&] {
                // The save hook runs before the copies, so a public member is read from the
                // component after the hook has run and replaces whatever the hook put in its place
                // in the record.
                w.L(3, "ZEMTFramework::Serialize::CallBeforeSyncAndSave(" + n + ", *this);");
                copies([&](const RecordMember& m, const std::string& f) {
                    // A public hp of a component Health becomes 'this->hp = health.hp;'. With a
                    // record of its own the member is filled from the result of In on a temporary,
                    // which is why In returns *this.
                    return m.recordOf.empty() ? "this->" + f + " = " + n + "." + f + ";"
                                              : "this->" + f + " = " + m.recordOf + "{}.In(" + n + "." + f + ");";
                });
                w.L(3, "return *this;");
            });
            w.Lines(2, {"// Into the entity's component of this type; an entity without one is left alone.",
                        "void Out(Entity& entity);"});
            w.Block(2, "void Out(" + type + "& " + n + ")", [&] {
                // The order mirrors In: the load hook first, then the public copies, which win
                // over what the hook wrote to the same members. CallAfterSync comes last so that
                // it sees the component with the copies done.
                w.L(3, "ZEMTFramework::Serialize::CallLoad(" + n + ", *this);");
                copies([&](const RecordMember& m, const std::string& f) {
                    return m.recordOf.empty() ? n + "." + f + " = this->" + f + ";"
                                              : "this->" + f + ".Out(" + n + "." + f + ");";
                });
                w.L(3, "ZEMTFramework::Serialize::CallAfterSync(" + n + ");");
            });
            w.B();
            w.Block(2, "static constexpr auto MessagePackFields()", [&] {
                std::string list;
                // The order of this list is the order on the wire. Members a and b of FooResolver
                // give '&FooResolver::a, &FooResolver::b'; a record without members gives an empty
                // tuple.
                for (const auto& m : r.members)
                    list += (list.empty() ? "" : ", ") + ("&" + r.name + "::" + m.field.name);
                w.L(3, "return std::tuple{" + list + "};");
            });
        });
        w.C(0);
        // RecordPath builds the include for this same file.
        files.emplace_back("Resolvers/" + r.name + ".h", w.Text());
    }
    return files;
}

}  // namespace ZEMTFramework::Core::Generator
