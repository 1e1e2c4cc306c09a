// ComponentContext.h: typed getters of an entity's components, one per
// component type; EntityGenericExtentions.h: typed add, get and remove
// shortcuts, one set per component type. Both forward to the entity's
// component stores (StandartEntitiesExtentions). The headers only declare,
// over forward declarations of the types, so that reaching a few shortcuts
// does not compile every component's header; the bodies are in
// EntityGenericExtentions<k>.cpp, sharded like the stores.
#include "tools/codegen/Generator.h"
#include "tools/codegen/SourceWriter.h"

namespace ZEMTFramework::Core::Generator {

namespace {

struct Shortcut {
    std::string result, name, params, body;
};

Shortcut Getter(const ClassInfo* c) {
    const std::string t = c->QualifiedName();
    return {t + "*", "Get" + c->name, "const Entity* entity",
            "return StandartEntitiesExtentions::GetComponent<" + t + ">(entity);"};
}

std::vector<Shortcut> Getters(const std::vector<const ClassInfo*>& types) {
    std::vector<Shortcut> out;
    for (const auto* c : types) out.push_back(Getter(c));
    return out;
}

std::vector<Shortcut> AddGetRemove(const std::vector<const ClassInfo*>& types) {
    std::vector<Shortcut> out;
    for (const auto* c : types) {
        const std::string t = c->QualifiedName();
        // The suffix is added whatever the name ends with.
        const std::string param = Lower(c->name) + "Component";
        out.push_back({t + "*", "Add" + c->name, "Entity* entity, const std::shared_ptr<" + t + ">& " + param,
                       "return StandartEntitiesExtentions::AddComponent<" + t + ">(entity, " + param + ");"});
        out.push_back(Getter(c));
        out.push_back({"void", "Remove" + c->name, "Entity* entity",
                       "StandartEntitiesExtentions::RemoveComponent<" + t + ">(entity);"});
    }
    return out;
}

}  // namespace

// A type nested in a class cannot be declared ahead: its header is included.
bool CodeGenerator::IsNested(const ClassInfo* type) const {
    if (type->scope.empty()) return false;
    std::vector<std::string> outer(type->scope.begin(), type->scope.end() - 1);
    for (const auto& c : classes)
        if (c.name == type->scope.back() && c.scope == outer) return true;
    return false;
}

void CodeGenerator::WriteForwardDeclarations(SourceWriter& w, const std::vector<const ClassInfo*>& types) const {
    std::vector<const ClassInfo*> nested;
    std::map<std::string, std::vector<const ClassInfo*>> byNamespace;
    for (const auto* c : types) {
        if (IsNested(c) || c->isTemplate) nested.push_back(c);
        else byNamespace[c->Namespace()].push_back(c);
    }
    w.L(0, "#include <memory>");
    w.B();
    w.Includes({"core/ecs/Entity.h"});
    w.Includes(HeadersFor(nested));
    w.B();
    for (const auto& [ns, list] : byNamespace) {
        auto declare = [&](int tabs) {
            for (const auto* c : list) w.L(tabs, std::string(c->isStruct ? "struct " : "class ") + c->name + ";");
        };
        if (ns.empty()) declare(0);
        else w.Block(0, "namespace " + ns, [&] { declare(1); });
    }
    w.B();
}

namespace {

void WriteDeclarations(SourceWriter& w, const std::string& structName, const std::vector<Shortcut>& shortcuts) {
    w.Class(1, "struct " + structName, [&] {
        for (const auto& s : shortcuts) w.L(2, "static " + s.result + " " + s.name + "(" + s.params + ");");
    });
}

void WriteDefinitions(SourceWriter& w, const std::string& structName, const std::vector<Shortcut>& shortcuts) {
    for (std::size_t k = 0; k < shortcuts.size(); ++k) {
        const auto& s = shortcuts[k];
        if (k > 0) w.B();
        w.Block(1, s.result + " " + structName + "::" + s.name + "(" + s.params + ")", [&] { w.L(2, s.body); });
    }
}

}  // namespace

std::string CodeGenerator::GetComponentContext() const {
    SourceWriter w;
    w.Head({"#pragma once"});
    WriteForwardDeclarations(w, componentTypes);
    w.Namespace(DefaultNameSpace);
    WriteDeclarations(w, "EntityComponentExtentions", Getters(componentTypes));
    w.C(0);
    return w.Text();
}

std::string CodeGenerator::GenerateEntityExtentions() const {
    SourceWriter w;
    w.Head({"#pragma once"});
    w.Includes({"ZEMTGenerated/ComponentContext.h"});
    w.B();
    w.Namespace(DefaultNameSpace);
    WriteDeclarations(w, "EntityGenericExtentions", AddGetRemove(componentTypes));
    w.C(0);
    return w.Text();
}

std::string CodeGenerator::GenerateEntityExtentionsShard(int shard) const {
    const auto mine = ShardOf(componentTypes, shard, kStoreShards);
    SourceWriter w;
    w.Head({});
    w.Includes({"ZEMTGenerated/EntityGenericExtentions.h", "core/ecs/StandartEntitiesExtentions.h"});
    w.Includes(HeadersFor(mine));
    w.B();
    w.Namespace(DefaultNameSpace);
    WriteDefinitions(w, "EntityComponentExtentions", Getters(mine));
    if (!mine.empty()) w.B();
    WriteDefinitions(w, "EntityGenericExtentions", AddGetRemove(mine));
    w.C(0);
    return w.Text();
}

}  // namespace ZEMTFramework::Core::Generator
