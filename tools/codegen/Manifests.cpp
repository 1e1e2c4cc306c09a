// The manifests that fix what the scan alone cannot: dense component
// indices, binder order, resolver records, and the
// system's folders.
#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "tools/codegen/Generator.h"
#include "tools/codegen/TextHelpers.h"

namespace ZEMTFramework::Core::Generator {

namespace {

// The lines of a manifest whose entries are plain names, each listed once.
std::vector<std::string> NamesListedOnce(const std::string& text, const std::string& manifest) {
    // The set serves only to detect repeats; the names go back in the order ManifestLines gave
    // them.
    auto names = ManifestLines(text);
    std::set<std::string> seen;
    for (const auto& n : names)
        if (!seen.insert(n).second) throw GeneratorError(manifest + ": '" + n + "' is listed twice");
    return names;
}

}  // namespace

void CodeGenerator::LoadComponentIndices(const std::string& text) {
    // Loading replaces the earlier numbering instead of adding to it. Because the clearing comes
    // first, a line that throws leaves the map holding just the entries read before it.
    manifestIndex.clear();
    std::set<int> seen;
    for (const auto& line : ManifestLines(text)) {
        std::istringstream in(line);
        int index = 0;
        std::string name, extra;
        // The line must hold exactly a number and a name: the attempt to read a third word has to
        // fail. Index 0 is refused along with negative ones, so `0 Foo` and `5 Foo Bar` both
        // throw.
        if (!(in >> index >> name) || (in >> extra) || index <= 0)
            throw GeneratorError("component index manifest: cannot read the line '" + line + "'");
        // Both directions must be unique, since two components on one index would share a slot and
        // one component on two would have no fixed place. Gaps between indices are accepted.
        if (!seen.insert(index).second || !manifestIndex.emplace(name, index).second)
            throw GeneratorError("component index manifest: '" + line + "' repeats an index or a name");
    }
}

void CodeGenerator::LoadBinderOrder(const std::string& text) {
    binderOrder.clear();
    binderKindOrder.clear();
    static const std::map<std::string, Capability::Kind> kinds = {{"global", Capability::Global},
                                                                  {"local", Capability::Local},
                                                                  {"pair", Capability::RequestPair},
                                                                  {"single", Capability::RequestSingle}};
    std::set<std::string> seen;
    for (const auto& line : ManifestLines(text)) {
        std::istringstream in(line);
        std::string name, word;
        in >> name;
        if (!seen.insert(name).second) throw GeneratorError("binder order manifest: '" + name + "' is listed twice");
        // The position in this vector is the order itself; the set beside it only catches repeats.
        binderOrder.push_back(name);
        // An optional order of registrations by kind: `pair single local global`.
        std::vector<Capability::Kind> order;
        // Kinds are kept in the order written, and a line may name fewer than four. `Foo pair
        // global` gives {RequestPair, Global}, while `Foo local local` or an unknown word throws.
        while (in >> word) {
            const auto it = kinds.find(word);
            if (it == kinds.end() || std::find(order.begin(), order.end(), it->second) != order.end())
                throw GeneratorError("binder order manifest: cannot read the line '" + line +
                                     "': after the system come distinct kinds among global, local, pair, single");
            order.push_back(it->second);
        }
        // A system listed without kinds gets no entry at all, so a lookup can tell "no order
        // given" from a given one.
        if (!order.empty()) binderKindOrder.emplace(name, std::move(order));
    }
}

void CodeGenerator::LoadSystemFolders(const std::string& text) {
    // The list is checked in a local variable and moved into the member last, so a bad folder name
    // leaves the earlier list and its flag as they were.
    auto folders = NamesListedOnce(text, "system folder list");
    // Entries must stay relative to the source root. A leading '/' or '.' and any "/." inside are
    // refused, so `core/ecs` passes while `../core`, `core/../x` and `core/.cache` throw.
    for (const auto& f : folders)
        if (f.find_first_of(" \t\\") != std::string::npos || f.front() == '/' || f.front() == '.' ||
            f.find("/.") != std::string::npos)
            throw GeneratorError("system folder list: '" + f + "' is no folder name under the source root");
    systemFolders = std::move(folders);
    // The flag is separate from the list so that a loaded but empty list still counts as loaded.
    systemFoldersLoaded = true;
}

void CodeGenerator::LoadResolverManifest(const std::string& text) {
    unionKeys.clear();
    retiredKeys.clear();
    tagRecords.clear();
    manualRecords.clear();
    fieldRecords.clear();
    formatterTypes.clear();
    // One set covers live and retired keys together, which is what keeps a retired number from
    // being given out again.
    std::set<int> keys;
    for (const auto& line : ManifestLines(text)) {
        std::istringstream in(line);
        std::string kind, a, b, c, extra;
        in >> kind;
        // Throws every time and never returns, so the code after a failed check can rely on its
        // words having been read.
        auto fail = [&]() { throw GeneratorError("resolver manifest: cannot read the line '" + line + "'"); };
        if (kind == "key" || kind == "retired") {
            int key = -1;
            // Key 0 is valid here, unlike a component index of 0; only negative keys are refused.
            if (!(in >> key >> a) || (in >> extra) || key < 0) fail();
            // A retired key stays taken: a reader of an old save must never
            // meet it naming another record.
            if (!keys.insert(key).second || unionKeys.count(a) || retiredKeys.count(a))
                throw GeneratorError("resolver manifest: '" + line + "' repeats a key or a record");
            (kind == "key" ? unionKeys : retiredKeys).emplace(a, key);
        } else if (kind == "tag") {
            if (!(in >> a) || (in >> extra)) fail();
            tagRecords.push_back(a);
        } else if (kind == "manual") {
            if (!(in >> a >> b) || (in >> extra)) fail();
            if (!manualRecords.emplace(a, b).second)
                throw GeneratorError("resolver manifest: '" + a + "' is listed twice");
        } else if (kind == "field") {
            // The first word must contain a dot because it is the "Component.field" key of
            // `fieldRecords`; the record and its header follow it.
            if (!(in >> a >> b >> c) || (in >> extra) || a.find('.') == std::string::npos) fail();
            if (!fieldRecords.emplace(a, FieldRecord{b, c}).second)
                throw GeneratorError("resolver manifest: '" + a + "' is listed twice");
        } else if (kind == "formatter") {
            // A type the run-time formatter table serves besides the union's
            // members, spelled in full without spaces, and its header.
            if (!(in >> a >> b) || (in >> extra)) fail();
            // `formatterTypes` is a vector because its order matters: GetGeneratedResolver hands
            // out the table's first indices in this order. Repeats therefore have to be found by
            // walking it.
            for (const auto& f : formatterTypes)
                if (f.first == a) throw GeneratorError("resolver manifest: '" + a + "' is listed twice");
            formatterTypes.emplace_back(a, b);
        } else {
            // An unknown kind is an error, so a misspelled word cannot make an entry vanish
            // quietly.
            fail();
        }
    }
}

}  // namespace ZEMTFramework::Core::Generator
