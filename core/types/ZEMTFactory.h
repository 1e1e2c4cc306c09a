#pragma once
// Makes a new component or system from its type hash. The switches are
// generated (ZEMTGenerated/ZEMTFactory.cpp); nothing is looked up by name.
#include <memory>

#include "core/types/IComponent.h"
#include "core/types/ISystem.h"

namespace ZEMTFramework::Core {

class IZEMTFactory {
public:
    virtual ~IZEMTFactory() = default;
    // A new instance of the component type with that hash; null for any other hash.
    virtual std::shared_ptr<IComponent> GetComponentFromFactory(int hashCodeType) const = 0;
    // A new T; KeyNotFoundException for an unregistered T. Defined in TypesMap.h.
    template <typename T>
    std::shared_ptr<T> GetComponentFromFactory() const;
    // A new instance of the system type with that hash; null for any other hash.
    virtual std::shared_ptr<ISystem> GetSystemFromFactory(int hashCodeType) const = 0;
};

class ZEMTFactory final : public IZEMTFactory {
public:
    ZEMTFactory();  // generated

    std::shared_ptr<IComponent> GetComponentFromFactory(int hashCodeType) const override {
        return getComponentFromFactoryByHash(hashCodeType);
    }
    using IZEMTFactory::GetComponentFromFactory;
    std::shared_ptr<ISystem> GetSystemFromFactory(int hashCodeType) const override {
        return getSystemFromFactoryByHash(hashCodeType);
    }

private:
    using ComponentFunc = std::shared_ptr<IComponent> (*)(int);
    using SystemFunc = std::shared_ptr<ISystem> (*)(int);

    static std::shared_ptr<IComponent> GetComponentFromFactoryFunc(int hashCodeType);  // generated
    static std::shared_ptr<ISystem> GetSystemFromFactoryFunc(int hashCodeType);        // generated

    ComponentFunc getComponentFromFactoryByHash = nullptr;
    SystemFunc getSystemFromFactoryByHash = nullptr;
};

}  // namespace ZEMTFramework::Core
