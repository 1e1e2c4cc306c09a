#pragma once
// The generator: gathers the marked types from scanned headers, numbers
// them (dense indices and binder order come from the manifests), and
// writes the run-time tables as C++ source texts. Each writer lives in the
// file named for what it writes (TypesMapWriter.cpp, ...); GeneratedFiles.cpp
// lists them all.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/codegen/Scanner.h"
#include "tools/codegen/TextHelpers.h"
#include "tools/docs/DocumentationRepresentation.h"

namespace ZEMTFramework::Core::Generator {

class SourceWriter;

// Where the generated files go, under the source root; the scan skips it.
inline constexpr const char* kOutputFolder = "ZEMTGenerated";
// The system's folders, one a line, lowest layer first; the build reads it too.
inline constexpr const char* kSystemFoldersFile = "cmake/system-folders.txt";
// kOutputFolder itself and its subfolders, whose every file is generated: a
// file there that is no longer written goes.
inline constexpr const char* kGeneratedSubfolders[] = {"", "Resolvers", "BluePrints"};

struct Capability {
    enum Kind { Global, Local, RequestPair, RequestSingle } kind;
    std::string t;  // the command (reactions) or the answer type (requests), fully qualified
    std::string u;  // the request command of a pair
    bool operator==(const Capability& o) const { return kind == o.kind && t == o.t && u == o.u; }
};

struct BoundField {
    FieldInfo field;
    const ClassInfo* declaredIn = nullptr;
};

// A member of a component's resolver record: one marked field.
struct RecordMember {
    FieldInfo field;
    int key = 0;
    std::string type;      // the record member's type, fully qualified
    std::string recordOf;  // non-empty: the member travels as this record (its own In/Out)
};

struct ResolverRecord {
    const ClassInfo* component = nullptr;
    std::string name;                   // the record type's short name: component name + "Resolver"
    std::vector<RecordMember> members;  // in key order
    std::vector<std::string> headers;   // besides the component's, the headers the record includes
};

// What a type asks of the container that holds it, by short names.
struct TypeRequirements {
    std::vector<std::string> needed;     // ZEMT_REQUIRED_AT_CONTAINER, own then bases'
    std::vector<std::string> fields;     // the marked types of its ZEMT_REQUIRED fields
    std::vector<std::string> ancestors;  // every base, by name
};

// The generated tables that instantiate a template per type are split into
// this many files each, so that no one file needs much memory to compile
// (scripts/compile-memory.sh shows the heaviest; raise a count when a shard
// nears the limit).
inline constexpr int kBluePrintShards = 12;  // the blueprint containers
inline constexpr int kStoreShards = 8;       // the component stores and their registrators
inline constexpr int kBinderShards = 8;      // the system binders
inline constexpr int kResolverShards = 8;    // the resolver table's entries and the IData union's members

// Shard `shard` of `shards` of `all`: consecutive slices in order, the last
// ones possibly empty.
template <typename T>
std::vector<T> ShardOf(const std::vector<T>& all, int shard, int shards) {
    const std::size_t per = (all.size() + static_cast<std::size_t>(shards) - 1) / static_cast<std::size_t>(shards);
    const std::size_t from = std::min(all.size(), per * static_cast<std::size_t>(shard));
    const std::size_t to = std::min(all.size(), from + per);
    return std::vector<T>(all.begin() + static_cast<long>(from), all.begin() + static_cast<long>(to));
}

struct SystemBinding {
    const ClassInfo* system = nullptr;
    std::vector<Capability> capabilities;
    std::vector<BoundField> fields;
    std::vector<const ClassInfo*> usedTypes;  // whose headers the binder includes
};

class CodeGenerator {
public:
    std::string DefaultNameSpace = "ZEMTFramework::Core";
    // The function that fills the registry's binder map.
    std::string SetterFunction = "TypesMap::SetSystemSetters";

    // The fixed numbering: "index name" lines and one system name a line.
    // '#' starts a comment.
    void LoadComponentIndices(const std::string& text);
    void LoadBinderOrder(const std::string& text);
    // The resolver manifest: union keys, tag records, hand-written records,
    // members carried through their own record (see resolvers.txt).
    void LoadResolverManifest(const std::string& text);
    // The folders the scan reads, one a line (kSystemFoldersFile).
    void LoadSystemFolders(const std::string& text);

    // Adds a scanned header; `relativePath` is how generated code includes it.
    void AddSource(const std::string& text, const std::string& relativePath);
    // Scans every header under the system folders of `sourceRoot`, sorted by
    // path. The folders are the loaded list, else the root's own
    // kSystemFoldersFile, else (a bare tree) every folder under the root.
    // With `trackedOnly`, only headers git knows (committed or added), so
    // someone else's header still being written stays out; without git every
    // header counts.
    void AddSourceTree(const std::string& sourceRoot, bool trackedOnly = false);

    // Builds the gathered lists; GeneratorError on what it cannot accept.
    void GatherAssembly();
    // The hook before the writers run. Nothing needs preparing: the writers
    // read the gathered lists and keep nothing, so it changes nothing.
    void StartGeneration() const {}

    // Gathered lists, in their fixed order.
    std::vector<const ClassInfo*> componentTypes;         // dense-index order
    std::vector<const ClassInfo*> componentTypesByClass;  // those deriving from BaseComponent
    std::vector<const ClassInfo*> systems;                // binder order
    std::vector<const ClassInfo*> globalSystemBind;       // global command types
    std::vector<const ClassInfo*> localSystemBind;        // every command type
    std::vector<SystemBinding> bindings;                  // one per system, in `systems` order
    // Components that travel as a resolver record (dense-index order), and of
    // them those whose record the generator writes.
    std::vector<const ClassInfo*> containersSolve;
    std::vector<ResolverRecord> needResolver;

    int DenseIndex(const ClassInfo* component) const { return denseIndex.at(component); }
    int Count() const;  // highest dense index plus one

    // Mask word layout of the word masks: 61 positions a word.
    static int ComponentsCount(int componentCount);
    static std::vector<int> CalculateIndexesForMask(int index, int fieldCounts);
    static std::vector<int> WrittenMaskValues(int index, int fieldCounts);

    // The writers, one per generated file. Texts end lines with '\r' (the
    // syntax tree's rule).
    std::string GenerateTypesMap() const;   // TypesMap.cpp
    std::string GenerateFactory() const;    // ZEMTFactory.cpp
    std::string GenerateZemtMasks() const;  // ZMasks.inc
    // SystemBinders.cpp: every binder and the setter function. With a shard
    // count above one, shard k holds its slice of the binders and a function
    // filling theirs; GetSystemBindsMain() is the setter calling them in order.
    std::string GetSystemBinds(int shard = 0, int shards = 1) const;
    std::string GetSystemBindsMain(int shards) const;
    std::string GenerateMaskProvider() const;      // MaskProvider.h
    std::string GetComponentContext() const;       // ComponentContext.h
    std::string GenerateEntityExtentions() const;  // EntityGenericExtentions.h
    // Both headers' bodies for one store shard's types: EntityGenericExtentions<k>.cpp.
    std::string GenerateEntityExtentionsShard(int shard) const;
    // The per-world component stores, one registrator per component type:
    // ComponentProviderRegistrators.h and .cpp, the .cpp calling the shards
    // (ComponentProviderRegistrators<k>.cpp), which instantiate the stores.
    std::string GenerateRegistratorsHeader() const;
    std::string GenerateRegistrators() const;
    std::string GenerateRegistratorsShard(int shard) const;

    // One record header per entry of `needResolver`: file name (under
    // ZEMTGenerated/, Resolvers/<Record>.h) and text.
    std::vector<std::pair<std::string, std::string>> GetSerializationResolvers() const;
    // The resolver table every ResolversMap switch goes through and the IData
    // union's members with their wire keys, over `containersSolve`:
    // ComponentResolvers.cpp finds an entry by type hash and gathers the
    // members; shard k (ComponentResolvers<k>.cpp) instantiates the entries,
    // members and records' `Out(Entity&)` of its run of the types.
    std::string GetComponentResolvers() const;
    std::string GetComponentResolversShard(int shard) const;
    // GeneratedResolver.cpp: the run-time formatter table.
    std::string GetGeneratedResolver() const;

    // The blueprints of every component and system type: its class header
    // (BluePrintHeaderName), the instantiation shards with the stored-field
    // tables (fields marked ZEMT_STORED), and BluePrintsProvider.cpp.
    std::vector<const ClassInfo*> BluePrintTypes() const;  // components, then systems
    static std::string BluePrintHeaderName(const ClassInfo* type);
    std::string GenerateBluePrintHeader(const ClassInfo* type) const;
    std::string GenerateBluePrintShard(int shard) const;  // BluePrintInstances<shard>.cpp
    std::string GetBluePrintsProvider() const;            // BluePrintsProvider.cpp
    // Every scanned class deriving from `interfaceName` that can be made (no
    // template, not abstract, no marker), in scan order.
    std::vector<const ClassInfo*> ImplementersOf(const std::string& interfaceName) const;
    std::vector<const ClassInfo*> PredicateTypes() const;  // IPredicate
    std::vector<const ClassInfo*> ActionTypes() const;     // IAction
    // The blueprint headers of the predicates and then of the actions:
    // BluePrints/<Type>Blueprint.h, a PredicateBluePrintContainer<Type> or
    // an ActionBluePrint<Type>.
    std::vector<std::pair<std::string, std::string>> GetPredicatesBluePrints() const;
    TypeRequirements RequirementsOf(const ClassInfo* type) const;

    // The documentation registry: one record per scanned class with ZEMT_DOC
    // marks, in scan order; GeneratorError on a Doc:: name that is no tag.
    std::vector<DocumentationRepresentation> GatherDocumentation() const;
    std::string GetDocumentation() const;       // ZEMTDocumentation.cpp
    std::string DocumentationMarkdown() const;  // what `zemt_codegen --docs` prints

    // File name (under ZEMTGenerated/) to text with '\n' line ends.
    std::map<std::string, std::string> GenerateFiles() const;

private:
    std::vector<ClassInfo> classes;  // in scan order
    std::map<std::string, int> manifestIndex;
    std::vector<std::string> binderOrder;
    // System name -> the order of its registrations by kind, where the
    // manifest gives one; a listed system's steps follow it, not its bases.
    std::map<std::string, std::vector<Capability::Kind>> binderKindOrder;
    std::map<const ClassInfo*, int> denseIndex;
    std::multimap<std::string, const ClassInfo*> byShortName;
    std::map<std::string, int> unionKeys;              // record name -> wire key
    std::map<std::string, int> retiredKeys;            // record name -> its former wire key
    std::vector<std::string> tagRecords;               // component names
    std::map<std::string, std::string> manualRecords;  // component name -> header of its record
    struct FieldRecord {
        std::string record, header;
    };
    std::map<std::string, FieldRecord> fieldRecords;  // "Component.field"
    // The run-time formatter table's types besides the union members: (type, header).
    std::vector<std::pair<std::string, std::string>> formatterTypes;
    std::vector<std::string> systemFolders;
    bool systemFoldersLoaded = false;
    void CollectAncestors(const ClassInfo* cls, std::vector<std::string>& names,
                          std::vector<const ClassInfo*>& seen) const;
    void CollectNeeded(const ClassInfo* cls, std::vector<std::string>& names,
                       std::vector<const ClassInfo*>& seen) const;

    void GatherResolvers();
    std::string RecordPath(const ClassInfo* component) const;
    // The header of the component's record: the hand-written one, else RecordPath.
    std::string RecordHeader(const ClassInfo* component) const;
    // The IData union key of the component's record; GeneratorError when the manifest gives none.
    int UnionKey(const ClassInfo* component) const;

    const ClassInfo* Resolve(const std::vector<std::string>& path, bool wantTemplate, const ClassInfo* context) const;
    bool DerivesFrom(const ClassInfo* cls, const std::vector<std::string>& targets) const;
    std::string Qualify(const std::vector<Token>& tokens, const ClassInfo* context,
                        std::vector<const ClassInfo*>* used) const;
    void CollectCapabilities(const ClassInfo* cls, SystemBinding& out, std::vector<const ClassInfo*>& seen) const;
    void CollectFields(const ClassInfo* cls, SystemBinding& out, std::vector<const ClassInfo*>& seen) const;
    std::vector<std::string> HeadersFor(const std::vector<const ClassInfo*>& types) const;
    bool IsNested(const ClassInfo* type) const;
    // Declares `types` ahead, namespace by namespace; includes the headers of
    // those that cannot be (nested, templates).
    void WriteForwardDeclarations(SourceWriter& w, const std::vector<const ClassInfo*>& types) const;
};

}  // namespace ZEMTFramework::Core::Generator
