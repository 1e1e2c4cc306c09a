/*
 * Keeps one integer for the entity, read and written through a plain getter and setter.
 */
#pragma once
#include "core/Fwd.h"
#include "core/base/Markers.h"
#include "core/types/BaseComponent.h"

namespace Components {

// The application version the entity's data was written with.
ZEMT_DOC(Doc::ZEMT, Doc::Save, "the application version the data was written with")
ZEMT_COMPONENT
class AppVersionComponent : public ZEMTFramework::Core::BaseComponent {
public:
    int GetVersion() const { return version; }
    void SetVersion(int value) { version = value; }

private:
    friend struct ZEMTFramework::Engine::StoredFields<AppVersionComponent>;
    // Reads 0 until SetVersion is called or StoredFields, a friend for that reason, writes the
    // private field.
    ZEMT_FIELD(0) ZEMT_STORED int version = 0;
};

}  // namespace Components
