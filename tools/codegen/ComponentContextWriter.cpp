// ComponentContext.h: typed getters of an entity's components, one per
// component type.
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

}  // namespace ZEMTFramework::Core::Generator
