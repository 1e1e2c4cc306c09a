#pragma once
// Identity by a 32-bit id, and the plain identifier that only carries one.
namespace ZEMTFramework::Core {

class IIdentifier {
public:
    virtual ~IIdentifier() = default;
    virtual int Id() const = 0;
};

class IValidate {
public:
    virtual ~IValidate() = default;
    virtual bool IsValid() = 0;
};

// An id set by its owner; never computed.
class Identifier : public IIdentifier {
public:
    int Id() const override { return id_; }
    void SetId(int id) { id_ = id; }

private:
    int id_ = 0;
};

}  // namespace ZEMTFramework::Core

namespace SelmFramework::Engine::Identifiers {

class IIdentifier {
public:
    virtual ~IIdentifier() = default;
    virtual int Id() const = 0;
};

}  // namespace SelmFramework::Engine::Identifiers
