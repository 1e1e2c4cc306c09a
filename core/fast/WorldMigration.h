#pragma once
// Hooks of a live move between worlds (World::MigrateEntityToWorld). Only
// initialised entities call them: a component or system hears
// BeforeMigration while it still sits in the source world and
// AfterMigration once it is seated in the target world.
//
// The move by snapshot (a serialized copy rebuilt in the target world, the
// old entity disposed) is EntitySerializeExtentions::TakeEntityFromWorld and
// EntitySerializeExtentions::MirgrateEntity in serialization/.
namespace ZEMTFramework::Core {

class IBeforeMigrationToWorld {
public:
    virtual ~IBeforeMigrationToWorld() = default;
    virtual void BeforeMigration() = 0;
};

class IAfterMigrationToWorld {
public:
    virtual ~IAfterMigrationToWorld() = default;
    virtual void AfterMigration() = 0;
};

}  // namespace ZEMTFramework::Core
