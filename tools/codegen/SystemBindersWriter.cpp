// SystemBinders.cpp: one binder per system, which registers the system's
// command reactions and request providers with its world and fills its
// marked fields, and the function that puts every binder in the registry.
#include "tools/codegen/Generator.h"
#include "tools/codegen/SourceWriter.h"
#include "tools/codegen/TextHelpers.h"

namespace ZEMTFramework::Core::Generator {

namespace {

// What a binder does for one capability or field: the step, its undo when a
// later step of the same bind fails, and its undo at unbind (empty: none).
struct BindStep {
    std::string doIt, undo, unbind;
};

BindStep RegistrationStep(const Capability& cap) {
    // World-held registrations: added and removed through the world.
    auto throughWorld = [](const std::string& what, const std::string& args, const std::string& as) {
        const std::string r = "static_cast<" + as + "<" + args + ">*>(&s)";
        const std::string remove = "world.Remove" + what + "<" + args + ">(" + r + ");";
        return BindStep{"world.Add" + what + "<" + args + ">(" + r + ");", remove, remove};
    };
    switch (cap.kind) {
        case Capability::Global: return throughWorld("GlobalReactCommand", cap.t, "IReactGlobalCommand");
        case Capability::Local: {
            const std::string listener = "LocalCommandListener<" + cap.t + ">::";
            return {listener + "AddListener(world.GetIndex(), static_cast<IReactCommand<" + cap.t + ">*>(&s));",
                    listener + "RemoveListener(world.GetIndex(), static_cast<ISystem*>(&s));",
                    listener + "RemoveListener(owner->GetWorldId(), static_cast<ISystem*>(&s));"};
        }
        case Capability::RequestPair: return throughWorld("RequestProvider", cap.t + ", " + cap.u, "IRequestProvider");
        case Capability::RequestSingle: return throughWorld("RequestProvider", cap.t, "IRequestProvider");
    }
    return {};
}

BindStep FieldStep(const BoundField& f) {
    const std::string& name = f.field.name;
    return {f.field.required ? "SystemSetterHelpers::FillRequired(s." + name + ", owner);"
                             : "SystemSetterHelpers::FillSingle(s." + name + ", world);",
            "s." + name + " = nullptr;", ""};
}

std::string ShardSetter(int shard) { return "SetSystemSettersShard" + std::to_string(shard); }

}  // namespace

std::string CodeGenerator::GetSystemBinds(int shard, int shards) const {
    const auto mine = ShardOf(bindings, shard, shards);
    SourceWriter w;
    w.Head({"#include <memory>", "#include <typeindex>"});
    w.B();
    w.Includes({"core/types/TypesMap.h"});
    bool anyLocal = false, anySteps = false, anyRequest = false;
    std::vector<const ClassInfo*> used;
    for (const auto& b : mine) {
        for (const auto& cap : b.capabilities) {
            anyLocal |= cap.kind == Capability::Local;
            anyRequest |= cap.kind == Capability::RequestPair || cap.kind == Capability::RequestSingle;
        }
        anySteps |= !b.capabilities.empty() || !b.fields.empty();
        used.insert(used.end(), b.usedTypes.begin(), b.usedTypes.end());
    }
    if (anySteps) w.Includes({"commands/queue/SystemSetterHelpers.h"});
    if (anyLocal) w.Includes({"commands/bus/LocalCommandListener.h"});
    if (anyRequest) w.Includes({"commands/bus/RequestWorld.h"});
    w.Includes(HeadersFor(used));
    w.B();
    w.Namespace(DefaultNameSpace);

    for (const auto& b : mine) {
        // Registrations first, then fields.
        std::vector<BindStep> steps;
        for (const auto& cap : b.capabilities) steps.push_back(RegistrationStep(cap));
        const std::size_t registrations = steps.size();
        for (const auto& f : b.fields) steps.push_back(FieldStep(f));
        const std::string asSystem = "auto& s = SystemSetterHelpers::As<" + b.system->QualifiedName() + ">(system);";

        w.Class(1, "class " + b.system->name + "BindContainerForSys final : public ISystemSetter", [&] {
            w.L(1, "public:");
            w.Block(2, "void BindSystem(ISystem* system) override", [&] {
                if (steps.empty()) {
                    w.L(3, "(void)system;");
                    return;
                }
                w.Lines(3, {asSystem, "Entity& owner = SystemSetterHelpers::OwnerOf(s);",
                            "World& world = *owner.GetWorld();", "(void)owner;", "(void)world;"});
                // A failing step undoes the ones before it, so a failed bind leaves nothing behind.
                w.L(3, "SystemSetterHelpers::RunSteps(");
                for (std::size_t k = 0; k < steps.size(); ++k) {
                    w.L(4, "[&] { " + steps[k].doIt + " },");
                    w.L(4, "[&] { " + steps[k].undo + " }" + (k + 1 == steps.size() ? ");" : ","));
                }
            });
            w.B();
            w.Block(2, "void UnBindSystem(ISystem* system) override", [&] {
                if (steps.empty()) {
                    w.L(3, "(void)system;");
                    return;
                }
                w.L(3, asSystem);
                if (registrations > 0) {
                    w.L(3, "Entity* owner = s.GetOwner();");
                    w.Block(3, "if (owner && owner->GetWorld())", [&] {
                        w.Lines(4, {"World& world = *owner->GetWorld();", "(void)world;"});
                        for (std::size_t k = 0; k < registrations; ++k) w.L(4, steps[k].unbind);
                    });
                }
                for (std::size_t k = registrations; k < steps.size(); ++k) w.L(3, steps[k].undo);
            });
        });
        w.B();
    }

    // The setter of these binders: the registry's own, or a shard's part of it.
    auto setter = [&](int tabs, const std::string& function) {
        w.Block(tabs, "void " + function + "(TypesMap::SystemSetters& setters)", [&] {
            if (mine.empty()) w.L(tabs + 1, "(void)setters;");
            for (const auto& b : mine) {
                w.L(tabs + 1, "if (!setters.emplace(std::type_index(typeid(" + b.system->QualifiedName() +
                                  ")), std::make_unique<" + b.system->name + "BindContainerForSys>()).second)");
                w.L(tabs + 2, "throw ArgumentException(" +
                                  EscapeLiteral("An item with the same key has already been added.") + ");");
            }
        });
    };
    if (shards > 1) w.Block(1, "namespace ZEMTGenerated", [&] { setter(2, ShardSetter(shard)); });
    else setter(1, SetterFunction);
    w.C(0);
    return w.Text();
}

std::string CodeGenerator::GetSystemBindsMain(int shards) const {
    SourceWriter w;
    w.Head({});
    w.Includes({"core/types/TypesMap.h"});
    w.B();
    w.Namespace(DefaultNameSpace);
    w.Block(1, "namespace ZEMTGenerated", [&] {
        for (int k = 0; k < shards; ++k) w.L(2, "void " + ShardSetter(k) + "(TypesMap::SystemSetters& setters);");
    });
    w.B();
    w.Block(1, "void " + SetterFunction + "(TypesMap::SystemSetters& setters)", [&] {
        for (int k = 0; k < shards; ++k) w.L(2, "ZEMTGenerated::" + ShardSetter(k) + "(setters);");
    });
    w.C(0);
    return w.Text();
}

}  // namespace ZEMTFramework::Core::Generator
