#pragma once
// The timer store: a long table and a bool table under string keys, saved to
// its own file. The global data object holds the one in use.
#include <cstdint>
#include <string>

namespace MorvaneFramework {

class IStorage {
public:
    virtual ~IStorage() = default;
    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual void Reset() = 0;
};
class ILongStorage {
public:
    virtual ~ILongStorage() = default;
    virtual void SetLong(const std::string& name, std::int64_t value) = 0;
    virtual bool TryGetLong(const std::string& name, std::int64_t& value) = 0;
};
class IBoolStorage {
public:
    virtual ~IBoolStorage() = default;
    virtual void SetBool(const std::string& name, bool value) = 0;
    virtual bool TryGetBool(const std::string& name, bool& value) = 0;
};
class ITimerSaver : public IStorage, public ILongStorage, public IBoolStorage {};

}  // namespace MorvaneFramework
