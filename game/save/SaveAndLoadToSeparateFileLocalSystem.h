#pragma once
// Keeps the owner's separate-file components in their own JSON files: loads
// them on LoadCommand, and saves the dirty ones on SaveCommand and whenever
// more than `saveCooldown` seconds have gone by since the last timed save
// (the test comes before the frame's time is added).
#include <vector>

#include "commands/bus/CommandInterfaces.h"
#include "commands/records/GameFlowCommands.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "core/update/IUpdatable.h"
#include "game/save/ISaveToSeparateFileComponent.h"

namespace ZEMTFramework::Core {
class ResolversMap;
}

namespace Systems {

ZEMT_DOC(Doc::Save, Doc::Load, "saves and loads the entity's components to a file of their own")
ZEMT_SYSTEM
class SaveAndLoadToSeparateFileLocalSystem : public ZEMTFramework::Core::BaseSystem,
                                             public ZEMTFramework::Core::IUpdatable,
                                             public ZEMTFramework::Core::IAfterEntityInit,
                                             public ZEMTFramework::Core::IReactGlobalCommand<Commands::LoadCommand>,
                                             public ZEMTFramework::Core::IReactGlobalCommand<Commands::SaveCommand> {
public:
    // Notes the owner's separate-file components; again after the entity's
    // initialisation, for those added meanwhile.
    void InitSystem() override;
    void AfterEntityInit() override { InitSystem(); }
    void UpdateLocal() override;
    void CommandGlobalReact(const Commands::LoadCommand&) override { Load(); }
    void CommandGlobalReact(const Commands::SaveCommand&) override { Save(); }

    void Save();
    void Load();
    float CurrentCooldown() const { return currentCooldown; }

    // The work of Save and Load on given components. A component whose file
    // name is refused, whose type has no JSON form or whose write fails is
    // logged and left dirty; `ownerText` names the owner in load errors.
    static void SaveComponents(const std::vector<Components::ISaveToSeparateFileComponent*>& targets,
                               const ZEMTFramework::Core::ResolversMap& map);
    static void LoadComponents(const std::vector<Components::ISaveToSeparateFileComponent*>& targets,
                               const ZEMTFramework::Core::ResolversMap& map, const std::string& ownerText);

private:
    // The owner's components now, of the types noted at init (a component
    // removed since is not reached through a stale pointer).
    std::vector<Components::ISaveToSeparateFileComponent*> Targets() const;

    float saveCooldown = 5.f;
    float currentCooldown = 0.f;
    // Type hashes of the owner's separate-file components.
    std::vector<int> components;
};

}  // namespace Systems
