// The blueprints: one header per component and system type
// (BluePrints/<Type>BluePrint.h) declaring its blueprint class, the
// instantiation shards (BluePrintInstances<k>.cpp) where each component
// container is instantiated once with its stored-field table, and
// BluePrintsProvider.cpp, which joins the shards' entries.
#include <algorithm>
#include <set>

#include "tools/codegen/Generator.h"
#include "tools/codegen/SourceWriter.h"
#include "tools/codegen/TextHelpers.h"

namespace ZEMTFramework::Core::Generator {

namespace {

// The extern declaration, the class's base and the shard's explicit instantiation all take their
// text from here, so they name the same specialization. Any marker but Component gives
// `SystemBluePrint<...>`, so callers pass only types from BluePrintTypes.
std::string BaseOf(const ClassInfo* c) {
    return (c->marker == TypeMarker::Component ? "ComponentBluePrintContainer<" : "SystemBluePrint<") +
           c->QualifiedName() + ">";
}

// Gives a C++ braced initializer: names a and b become `{"a", "b"}`, and an empty list becomes
// `{}`, which still fills its place in the generated entry.
std::string QuotedList(const std::vector<std::string>& names) {
    std::string s = "{";
    for (std::size_t i = 0; i < names.size(); ++i) s += (i ? ", " : "") + EscapeLiteral(names[i]);
    return s + "}";
}

}  // namespace

// Components come first, then systems, each in its own list's order. The shards are cut from this
// one list, so a type's place in it decides which shard file holds its entry.
std::vector<const ClassInfo*> CodeGenerator::BluePrintTypes() const {
    std::vector<const ClassInfo*> out = componentTypes;
    out.insert(out.end(), systems.begin(), systems.end());
    return out;
}

std::string CodeGenerator::BluePrintHeaderName(const ClassInfo* type) {
    return "BluePrints/" + type->name + "BluePrint.h";
}

// Walks the bases depth first, adding each base's name before going above it. With D : B, C and
// both B and C deriving from A, the names for D are B, A, C. The starting class is not added for
// itself.
void CodeGenerator::CollectAncestors(const ClassInfo* cls, std::vector<std::string>& names,
                                     std::vector<const ClassInfo*>& seen) const {
    // A class reached by two paths is expanded once, and a cycle in the resolved bases ends here
    // instead of recursing forever.
    if (std::find(seen.begin(), seen.end(), cls) != seen.end()) return;
    seen.push_back(cls);
    for (const auto& b : cls->bases) {
        // The name is added before the base is resolved, so a base that Resolve cannot find is
        // still listed, only without its own ancestors.
        if (std::find(names.begin(), names.end(), b.Name()) == names.end()) names.push_back(b.Name());
        if (const ClassInfo* r = Resolve(b.path, b.hasTemplateArgs, cls)) CollectAncestors(r, names, seen);
    }
}

// Takes the class's own marks first, then those of its resolved bases. Each mark is itself a list
// of names and is flattened. Unlike CollectAncestors, a name required by two classes appears
// twice; `seen` only keeps a shared base from being read again.
void CodeGenerator::CollectNeeded(const ClassInfo* cls, std::vector<std::string>& names,
                                  std::vector<const ClassInfo*>& seen) const {
    if (std::find(seen.begin(), seen.end(), cls) != seen.end()) return;
    seen.push_back(cls);
    for (const auto& mark : cls->requiredAtContainer) names.insert(names.end(), mark.begin(), mark.end());
    for (const auto& b : cls->bases)
        if (const ClassInfo* r = Resolve(b.path, b.hasTemplateArgs, cls)) CollectNeeded(r, names, seen);
}

TypeRequirements CodeGenerator::RequirementsOf(const ClassInfo* type) const {
    TypeRequirements r;
    std::vector<const ClassInfo*> seen;
    CollectNeeded(type, r.needed, seen);
    // The first walk left `type` itself in `seen`; without the clear, CollectAncestors would
    // return at once with no names.
    seen.clear();
    CollectAncestors(type, r.ancestors, seen);
    for (const auto& b : bindings) {
        // Only the bindings of this very type count, compared by pointer. A type that no binding
        // names as its system gets an empty `fields` list.
        if (b.system != type) continue;
        for (const auto& f : b.fields) {
            if (!f.field.required) continue;
            // The marked type the field holds: the last name in its type that is one.
            std::string name;
            for (const auto& tok : f.field.typeTokens) {
                if (tok.kind != Token::Identifier) continue;
                // Each identifier is looked up alone, from the class that declares the field, as
                // its own using scope decides what the name means. In `std::shared_ptr<Health>`
                // only Health can yield a marked type, so the wrapper's names drop out. With two
                // marked types, as in a map, the later one overwrites the earlier.
                const ClassInfo* c = Resolve({tok.text}, false, f.declaredIn);
                if (c && c->marker != TypeMarker::None) name = c->name;
            }
            // A required field with no marked type in it adds nothing; two required fields of one
            // type add its name twice.
            if (!name.empty()) r.fields.push_back(name);
        }
    }
    return r;
}

std::string CodeGenerator::GenerateBluePrintHeader(const ClassInfo* type) const {
    SourceWriter w;
    w.Head({"#pragma once"});
    w.Includes({"core/blueprints/BluePrint.h", type->file});
    w.B();
    w.Namespace("ZEMTFramework::Engine");
    if (type->marker == TypeMarker::Component) {
        w.L(1, "// Instantiated once, in its BluePrintInstances file.");
        // Keeps files that include this header from instantiating the container themselves. They
        // then depend on the `template class` line that GenerateBluePrintShard writes for the same
        // type; without it the link would fail. Systems get no such line and are instantiated
        // where they are used.
        w.L(1, "extern template class " + BaseOf(type) + ";");
        w.B();
    }
    const std::string b = type->name + "BluePrint";
    w.Class(1, "class " + b + " : public " + BaseOf(type), [&] {
        w.L(1, "public:");
        w.L(2, b + "() : " + BaseOf(type) + "() {}");
    });
    w.C(0);
    return w.Text();
}

std::string CodeGenerator::GenerateBluePrintShard(int shard) const {
    const auto mine = ShardOf(BluePrintTypes(), shard, kBluePrintShards);

    SourceWriter w;
    w.L(0, kHeaderNote);
    w.Includes({"core/blueprints/BluePrint-inl.h", "core/blueprints/BluePrintsProvider.h"});
    std::vector<std::string> headers;
    for (const auto* c : mine) headers.push_back("ZEMTGenerated/" + BluePrintHeaderName(c));
    w.Includes(headers);
    w.B();
    w.Namespace("ZEMTFramework::Engine");
    // The StoredFields specializations are written before any `template class` line, because C++
    // requires an explicit specialization to be declared before the first use that would
    // instantiate it.
    bool any = false;
    for (const auto* c : mine) {
        if (c->marker != TypeMarker::Component) continue;
        std::vector<const FieldInfo*> stored;
        for (const auto& f : c->fields)
            if (f.stored) stored.push_back(&f);
        // A component with no stored field gets no specialization, so its container sees the
        // primary StoredFields template.
        if (stored.empty()) continue;
        const std::string t = c->QualifiedName();
        if (any) w.B();
        any = true;
        // A non-public stored field needs `friend struct StoredFields<Type>;` in its class.
        w.L(1, "template <>");
        w.Class(1, "struct StoredFields<" + t + ">", [&] {
            w.Block(2, "static const FieldList<" + t + ">& Get()", [&] {
                w.L(3, "static const FieldList<" + t + "> list{");
                // The last field closes the initializer in place of a comma: fields a and b give
                // `MakeField("a", &T::a),` and then `MakeField("b", &T::b)};`. The skip of empty
                // lists above guarantees that a last field exists to write the closing brace.
                for (std::size_t i = 0; i < stored.size(); ++i)
                    w.L(4, "MakeField(" + EscapeLiteral(stored[i]->name) + ", &" + t + "::" + stored[i]->name + ")" +
                               (i + 1 < stored.size() ? "," : "};"));
                w.L(3, "return list;");
            });
        });
    }
    if (any) w.B();
    for (const auto* c : mine)
        if (c->marker == TypeMarker::Component) w.L(1, "template class " + BaseOf(c) + ";");
    w.B();
    // Written even when the shard has no types, since the provider declares and calls one function
    // for each shard number.
    w.Block(1, "void AddBluePrintShard" + std::to_string(shard) + "(std::vector<BluePrintEntry>& out)", [&] {
        for (const auto* c : mine) {
            const bool component = c->marker == TypeMarker::Component;
            const std::string b = c->name + "BluePrint";
            const auto req = RequirementsOf(c);
            // The values are positional and must follow the member order of BluePrintEntry. The
            // hash is taken from the plain name, not the qualified one.
            w.L(2, "out.push_back({" + EscapeLiteral(c->name) + ", " + EscapeLiteral(b) + ", " +
                       std::to_string(TypeHash(c->name)) + ", typeid(" + c->QualifiedName() + "), typeid(" + b + "),");
            // One of the two maker pointers is set and the other is null, according to whether the
            // type is a component or a system.
            w.L(3, component ? "&MakeComponentBluePrintOf<" + b + ">, nullptr,"
                             : "nullptr, &MakeSystemBluePrintOf<" + b + ">,");
            w.L(3, QuotedList(req.needed) + ", " + QuotedList(req.fields) + ",");
            w.L(3, QuotedList(req.ancestors) + "});");
        }
    });
    w.C(0);
    return w.Text();
}

std::string CodeGenerator::GetBluePrintsProvider() const {
    SourceWriter w;
    w.L(0, kHeaderNote);
    w.Includes({"core/blueprints/BluePrintsProvider.h"});
    w.B();
    w.Namespace("ZEMTFramework::Engine");
    // These declarations must repeat the signature and namespace that GenerateBluePrintShard
    // writes, as no header is shared between the two; a change to one needs the same change in the
    // other.
    for (int k = 0; k < kBluePrintShards; ++k)
        w.L(1, "void AddBluePrintShard" + std::to_string(k) + "(std::vector<BluePrintEntry>& out);");
    w.B();
    w.Block(1, "std::vector<BluePrintEntry> BluePrintsProvider::BuildGenerated()", [&] {
        w.L(2, "std::vector<BluePrintEntry> out;");
        w.L(2, "out.reserve(" + std::to_string(BluePrintTypes().size()) + ");");
        for (int k = 0; k < kBluePrintShards; ++k) w.L(2, "AddBluePrintShard" + std::to_string(k) + "(out);");
        w.L(2, "return out;");
    });
    w.C(0);
    return w.Text();
}

std::vector<const ClassInfo*> CodeGenerator::ImplementersOf(const std::string& interfaceName) const {
    std::vector<const ClassInfo*> out;
    for (const auto& c : classes) {
        if (c.isTemplate || c.isAbstract || c.name == interfaceName || c.marker != TypeMarker::None) continue;
        // The whole scope is searched, so a class nested at any depth inside an anonymous
        // namespace is left out too; such a type is local to its translation unit.
        if (std::find(c.scope.begin(), c.scope.end(), kAnonymousNamespace) != c.scope.end()) continue;
        if (DerivesFrom(&c, {interfaceName})) out.push_back(&c);
    }
    return out;
}

std::vector<const ClassInfo*> CodeGenerator::PredicateTypes() const { return ImplementersOf("IPredicate"); }

std::vector<const ClassInfo*> CodeGenerator::ActionTypes() const { return ImplementersOf("IAction"); }

// The predicate and action blueprints end in "Blueprint", unlike the
// component and system ones: the names the authored assets use.
std::vector<std::pair<std::string, std::string>> CodeGenerator::GetPredicatesBluePrints() const {
    std::vector<std::pair<std::string, std::string>> out;
    std::set<std::string> names;
    for (const auto* c : BluePrintTypes()) names.insert(c->name + "BluePrint");
    auto write = [&](const ClassInfo* p, const std::string& container, const char* kind) {
        const std::string b = p->name + "Blueprint", base = container + "<" + p->QualifiedName() + ">";
        // The plain name decides the class and the file, so two predicates of one name in
        // different namespaces collide, as does a class that implements both interfaces.
        // Generation stops here, before a second header of that name is made.
        if (!names.insert(b).second)
            throw GeneratorError(p->Where() + ": the " + kind + " '" + p->name +
                                 "' shares its blueprint's name with another blueprint");
        SourceWriter w;
        w.Head({"#pragma once"});
        w.Includes({"core/blueprints/BluePrint.h", p->file});
        w.B();
        w.Namespace("ZEMTFramework::Engine");
        w.Class(1, "class " + b + " : public " + base, [&] {
            w.L(1, "public:");
            w.L(2, b + "() : " + base + "() {}");
        });
        w.C(0);
        out.emplace_back("BluePrints/" + b + ".h", w.Text());
    };
    for (const auto* p : PredicateTypes()) write(p, "PredicateBluePrintContainer", "predicate");
    for (const auto* a : ActionTypes()) write(a, "ActionBluePrint", "action");
    return out;
}

}  // namespace ZEMTFramework::Core::Generator
