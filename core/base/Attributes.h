#pragma once
// Markers for editors and checks outside the run time: they expand to nothing
// and change no behaviour. (The marker of fields that hold a world single is
// ZEMT_SINGLE in core/base/Markers.h.)
//
//   ZEMT_FEATURE("Abilities", "Combat")
//   ZEMT_REQUIRED_AT_CONTAINER(HealthComponent, TransformComponent)
//   ZEMT_DOC(Doc::Abilities, "deals damage on contact")
//   class DamageSystem : public BaseSystem { ... };
//
//   ZEMT_HIDE_IN_INSPECTOR int cachedIndex = 0;
//   ZEMT_READ_ONLY int Points = 0;
#include <string>
#include <typeindex>

// Groups a component or system type under named features.
#define ZEMT_FEATURE(...)
// Types that must be present in the same entity container; derived types
// inherit the need. The requirement checker reads it (core/blueprints).
#define ZEMT_REQUIRED_AT_CONTAINER(...)
// Documentation of a type for the documentation registry: segment tags and a
// comment, as string literals or `Doc::Tag` names (tools/docs/Doc.h).
// Two texts are a tag and a comment; with one text or three and more, the
// first is a tag and, of the rest, the first text equal to the last is the
// comment and every other a further tag. A type may carry several.
//   ZEMT_DOC(Doc::UI, "shows and hides the windows")
//   ZEMT_DOC("Strategy", "ZEMT", "picks a random entity")
#define ZEMT_DOC(...)
// A blueprint class for the editor's menus: ZEMT_BLUEPRINT() or
// ZEMT_BLUEPRINT("custom name");
// nothing at run time reads it.
#define ZEMT_BLUEPRINT(...)
// Editor display: hide the field.
#define ZEMT_HIDE_IN_INSPECTOR
// Editor display: show the field read-only.
#define ZEMT_READ_ONLY

// Editor drop-down pickers for serialized fields:
//   ZEMT_COMPONENT_ID_DROPDOWN int componentId = 0;
//   ZEMT_ENTITY_CONTAINER_DROPDOWN("EnemyTagComponent") std::string container;
//   ZEMT_IDENTIFIER_DROPDOWN("UiIdentifier") int uiId = 0;
// An int field chosen from the component ids.
#define ZEMT_COMPONENT_ID_DROPDOWN
// A field chosen from the entity containers carrying the named tag component.
#define ZEMT_ENTITY_CONTAINER_DROPDOWN(tagComponentName)
// A field chosen from the entity-container ids carrying the named tag component.
#define ZEMT_ENTITY_CONTAINER_ID_DROPDOWN(tagComponentName)
// A field chosen from the identifier assets of the named identifier type.
#define ZEMT_IDENTIFIER_DROPDOWN(identifierType)

// JSON path markers:
//   ZEMT_JSON_SERIALIZE
//   class SaveSlot {
//       ZEMT_FIELD(0) int Data = 0;
//       ZEMT_JSON_FIELD_BY_RESOLVER(CheckThrow) CheckThrowResolver Check;
//   };
// A class whose ZEMT_FIELD-marked fields the JSON path writes.
#define ZEMT_JSON_SERIALIZE
// A complex field written through another JSON resolver record.
#define ZEMT_JSON_FIELD_BY_RESOLVER(ResolverType)

namespace ZEMTFramework::Core {

// A record field of a component's resolver record: key `Order`, the
// component's member `FieldName`, carried by the record type
// `AdditionalResolver` (empty: the member's own type). The generator takes
// these from resolvers.txt ("field" lines).
ZEMT_DOC(Doc::Serialization, Doc::Attributes, "adds a field of a component to its resolver record")
struct PartialSerializeFieldAttribute {
    int Order = 0;
    std::string FieldName;
    std::string AdditionalResolver;
};

// What the two JSON marks say, as values a tool can hold.
ZEMT_DOC(Doc::JSONSerialization, Doc::Attributes, "marks a class whose fields the JSON path serializes")
struct JSONZEMTSerializeAttribute {};

ZEMT_DOC(Doc::JSONSerialization, Doc::Attributes, "marks a complex field resolved by another JSON resolver record")
struct JSONZEMTFieldByResolver {
    std::type_index ResolverType;

    explicit JSONZEMTFieldByResolver(std::type_index resolverType) : ResolverType(resolverType) {}
};

}  // namespace ZEMTFramework::Core
