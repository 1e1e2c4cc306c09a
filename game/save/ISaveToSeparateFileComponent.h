#pragma once
// A saveable component kept in a JSON file of its own in the persistent data
// folder, written while it is dirty.
#include <string>

#include "serialization/wire/ISavebleComponent.h"

namespace Components {

ZEMT_DOC(Doc::Save, Doc::ZEMT, "marks data changed since the last save")
class IDirty {
public:
    virtual ~IDirty() = default;
    virtual bool GetIsDirty() const = 0;
    virtual void SetIsDirty(bool dirty) = 0;
};

class ISaveToSeparateFileComponent : public IDirty, public ISavebleComponent {
public:
    // Appended to the persistent data folder path: it carries its own
    // leading separator ("/settings.json").
    virtual std::string GetFileName() const = 0;
};

}  // namespace Components
