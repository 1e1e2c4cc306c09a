// ComponentContext.h: typed getters of an entity's components, one per
// component type; EntityGenericExtentions.h: typed add, get and remove
// shortcuts, one set per component type. Both forward to the entity's
// component stores (StandartEntitiesExtentions).
#include "Generator.h"
#include "SourceWriter.h"

namespace ZEMTFramework::Core::Generator {

std::string CodeGenerator::GetComponentContext() const {
    SourceWriter w;
    w.Head({"#pragma once"});
    w.Includes({"core/ecs/Entity.h", "core/ecs/StandartEntitiesExtentions.h"});
    w.Includes(HeadersFor(componentTypes));
    w.B();
    w.Namespace(DefaultNameSpace);
    w.Class(1, "struct EntityComponentExtentions", [&] {
        for (std::size_t k = 0; k < componentTypes.size(); ++k) {
            const auto* c = componentTypes[k];
            if (k > 0) w.B();
            w.Block(2, "static " + c->QualifiedName() + "* Get" + c->name + "(const Entity* entity)", [&] {
                w.L(3, "return StandartEntitiesExtentions::GetComponent<" + c->QualifiedName() + ">(entity);");
            });
        }
    });
    w.C(0);
    return w.Text();
}

std::string CodeGenerator::GenerateEntityExtentions() const {
    SourceWriter w;
    w.Head({"#pragma once"});
    w.Includes({"ZEMTGenerated/ComponentContext.h"});
    w.B();
    w.Namespace(DefaultNameSpace);
    w.Class(1, "struct EntityGenericExtentions", [&] {
        for (std::size_t k = 0; k < componentTypes.size(); ++k) {
            const auto* c = componentTypes[k];
            const std::string t = c->QualifiedName();
            // The suffix is added whatever the name ends with.
            const std::string param = Lower(c->name) + "Component";
            if (k > 0) w.B();
            w.Block(
                2,
                "static " + t + "* Add" + c->name + "(Entity* entity, const std::shared_ptr<" + t + ">& " + param + ")",
                [&] { w.L(3, "return StandartEntitiesExtentions::AddComponent<" + t + ">(entity, " + param + ");"); });
            w.Block(2, "static " + t + "* Get" + c->name + "(const Entity* entity)",
                    [&] { w.L(3, "return StandartEntitiesExtentions::GetComponent<" + t + ">(entity);"); });
            w.Block(2, "static void Remove" + c->name + "(Entity* entity)",
                    [&] { w.L(3, "StandartEntitiesExtentions::RemoveComponent<" + t + ">(entity);"); });
        }
    });
    w.C(0);
    return w.Text();
}

}  // namespace ZEMTFramework::Core::Generator
