// Gathering: finds the marked components and systems and the command types
// among the scanned classes, refuses what the generated tables could not
// name, numbers the components and collects each system's bindings.
#include <algorithm>
#include <set>

#include "tools/codegen/Generator.h"
#include "tools/codegen/TextHelpers.h"

namespace ZEMTFramework::Core::Generator {

// Finds the scanned class a written name means, or null. Candidates share the last path element,
// must agree on being a template, and must lie in a scope ending with the written qualifiers. The
// path must not be empty, and byShortName must already be filled, which GatherAssembly does first.
const ClassInfo* CodeGenerator::Resolve(const std::vector<std::string>& path, bool wantTemplate,
                                        const ClassInfo* context) const {
    const auto [b, e] = byShortName.equal_range(path.back());
    const ClassInfo* best = nullptr;
    std::size_t bestScore = 0;
    for (auto it = b; it != e; ++it) {
        const ClassInfo* c = it->second;
        if (c->isTemplate != wantTemplate) continue;
        // The qualifiers written must end the candidate's scope.
        if (path.size() - 1 > c->scope.size()) continue;
        // The size test above keeps this iterator inside the scope. With path {"Core", "Foo"}, a
        // Foo in scope {"ZEMTFramework", "Core"} passes, while one in {"Core", "Detail"} does not.
        if (!std::equal(path.begin(), path.end() - 1, c->scope.end() - static_cast<long>(path.size() - 1))) continue;
        // Prefer the candidate sharing most of the context's scope.
        std::size_t score = 1;
        // The score is one plus the number of leading scope names shared with the context. Seen
        // from A::B, a candidate in A::B scores 3 and one in A::C scores 2. Without a context all
        // score 1.
        if (context)
            while (score - 1 < c->scope.size() && score - 1 < context->scope.size() &&
                   c->scope[score - 1] == context->scope[score - 1])
                ++score;
        // The comparison is strict, so on a tie the candidate met first stays.
        if (!best || score > bestScore) {
            best = c;
            bestScore = score;
        }
    }
    return best;
}

// Walks up the base lists with an explicit stack. Targets are compared with the base names as
// written, so a root such as IComponent is recognized even if its own header was not scanned. The
// class's own name is not tested, so a root does not count as derived from itself.
bool CodeGenerator::DerivesFrom(const ClassInfo* cls, const std::vector<std::string>& targets) const {
    std::vector<const ClassInfo*> todo{cls};
    std::set<const ClassInfo*> seen;
    while (!todo.empty()) {
        const ClassInfo* c = todo.back();
        todo.pop_back();
        // A base reached by two routes is expanded once, and a cycle in the resolved names cannot
        // loop forever.
        if (!seen.insert(c).second) continue;
        for (const auto& b : c->bases) {
            if (std::find(targets.begin(), targets.end(), b.Name()) != targets.end()) return true;
            // The base is looked up from the class that names it, not from the starting class. One
            // that resolves to nothing simply ends this branch.
            if (const ClassInfo* r = Resolve(b.path, b.hasTemplateArgs, c)) todo.push_back(r);
        }
    }
    return false;
}

// Rewrites a type so generated code can spell it from another scope: each name that resolves to a
// scanned class is replaced by its qualified name, the rest is copied. In std::vector<Foo>,
// std::vector stays when the scan has no such class and only Foo changes. Classes found are
// appended to used, which may be null.
std::string CodeGenerator::Qualify(const std::vector<Token>& tokens, const ClassInfo* context,
                                   std::vector<const ClassInfo*>* used) const {
    std::vector<Token> out;
    for (std::size_t k = 0; k < tokens.size();) {
        // A name right after a copied "::" belongs to a path already spelled from the global
        // scope, so it is not looked up again.
        const bool rooted = k > 0 && tokens[k - 1].text == "::";
        if (tokens[k].kind != Token::Identifier || rooted) {
            out.push_back(tokens[k++]);
            continue;
        }
        std::vector<std::string> path{tokens[k].text};
        std::size_t end = k + 1;
        while (end + 1 < tokens.size() && tokens[end].text == "::" && tokens[end + 1].kind == Token::Identifier) {
            path.push_back(tokens[end + 1].text);
            end += 2;
        }
        // A following '<' decides whether a template or a plain class is wanted; the arguments
        // themselves are handled by later turns of the loop.
        const bool isTemplate = end < tokens.size() && tokens[end].text == "<";
        if (const ClassInfo* c = Resolve(path, isTemplate, context)) {
            out.push_back({Token::Punct, c->QualifiedName(), tokens[k].line});
            if (used) used->push_back(c);
        } else {
            for (std::size_t j = k; j < end; ++j) out.push_back(tokens[j]);
        }
        k = end;
    }
    return JoinTokens(out);
}

// Gathers the command and request interfaces a system implements, its bases' included, by
// recursion. The seen list is shared by the whole walk, so a base inherited twice contributes
// once.
void CodeGenerator::CollectCapabilities(const ClassInfo* cls, SystemBinding& out,
                                        std::vector<const ClassInfo*>& seen) const {
    if (std::find(seen.begin(), seen.end(), cls) != seen.end()) return;
    seen.push_back(cls);
    // Returns false for a base that is no capability, by name and argument count together. Both
    // loops below call it, so usedTypes can receive the same class more than once.
    auto capabilityOf = [&](const BaseInfo& b, Capability& cap) {
        const auto& n = b.Name();
        const auto argc = b.templateArgs.size();
        if (n == "IReactGlobalCommand" && argc == 1) cap.kind = Capability::Global;
        else if (n == "IReactCommand" && argc == 1) cap.kind = Capability::Local;
        else if (n == "IRequestProvider" && argc == 2) cap.kind = Capability::RequestPair;
        else if (n == "IRequestProvider" && argc == 1) cap.kind = Capability::RequestSingle;
        else return false;
        // A command argument must name a command type the scan found; the
        // generated code has to spell it in full.
        auto requireKnown = [&](const std::vector<Token>& arg) {
            std::vector<std::string> path;
            // Steps over name and "::" pairs: Game::Hit gives {"Game", "Hit"}, and a '<' ends the
            // path. A leading "::" is skipped.
            std::size_t k = !arg.empty() && arg[0].text == "::" ? 1 : 0;
            for (; k < arg.size() && arg[k].kind == Token::Identifier; k += 2) {
                path.push_back(arg[k].text);
                if (k + 1 >= arg.size() || arg[k + 1].text != "::") break;
            }
            const bool isTemplate =
                std::find_if(arg.begin(), arg.end(), [](const Token& t) { return t.text == "<"; }) != arg.end();
            // A name spelled from the global scope is taken as written.
            const bool rooted = !arg.empty() && arg[0].text == "::";
            if (!rooted && (path.empty() || !Resolve(path, isTemplate, cls)))
                throw GeneratorError(cls->Where() + ": '" + JoinTokens(arg) + "' in the base '" + b.text + "' of '" +
                                     cls->name + "' is no command type found in the scanned headers");
        };
        if (cap.kind == Capability::Global || cap.kind == Capability::Local) requireKnown(b.templateArgs[0]);
        // Of a request pair just the second argument must be known; the first, and the argument of
        // a single request, may be any type.
        if (cap.kind == Capability::RequestPair) requireKnown(b.templateArgs[1]);
        // Names are resolved from cls, the class whose base list spells them, which may be a base
        // of the system being bound.
        cap.t = Qualify(b.templateArgs[0], cls, &out.usedTypes);
        if (argc == 2) cap.u = Qualify(b.templateArgs[1], cls, &out.usedTypes);
        return true;
    };
    // Inherited capabilities first, then the class's own, each in declaration order.
    for (const auto& b : cls->bases) {
        Capability cap{};
        if (capabilityOf(b, cap)) continue;
        if (const ClassInfo* r = Resolve(b.path, b.hasTemplateArgs, cls)) CollectCapabilities(r, out, seen);
    }
    // A second loop is needed because the first must finish with all bases before an own
    // capability is added. For S : IReactCommand<A>, Base, with Base : IReactCommand<B>, the
    // result is B, then A. Repeats of an entry already collected are dropped.
    for (const auto& b : cls->bases) {
        Capability cap{};
        if (capabilityOf(b, cap) &&
            std::find(out.capabilities.begin(), out.capabilities.end(), cap) == out.capabilities.end())
            out.capabilities.push_back(cap);
    }
}

// Collects the marked fields, bases before the class itself, with the same kind of seen list as
// the capabilities. Unmarked fields are passed over before any access check.
void CodeGenerator::CollectFields(const ClassInfo* cls, SystemBinding& out, std::vector<const ClassInfo*>& seen) const {
    if (std::find(seen.begin(), seen.end(), cls) != seen.end()) return;
    seen.push_back(cls);
    for (const auto& b : cls->bases)
        if (const ClassInfo* r = Resolve(b.path, b.hasTemplateArgs, cls)) CollectFields(r, out, seen);
    // Named after the system being bound, not after the class holding the field. A non-public
    // marked field in a shared base therefore needs a friend declaration for the binder of each
    // system that inherits it.
    const std::string binder = out.system->name + "BindContainerForSys";
    for (const auto& f : cls->fields) {
        if (!f.required && !f.single) continue;
        if (f.required && f.single)
            throw GeneratorError(cls->file + ":" + std::to_string(f.line) + ": field '" + f.name +
                                 "' is marked both ZEMT_REQUIRED and ZEMT_SINGLE");
        if (!f.isPublic && std::find(cls->friends.begin(), cls->friends.end(), binder) == cls->friends.end())
            throw GeneratorError(cls->file + ":" + std::to_string(f.line) + ": marked field '" + f.name +
                                 "' is not public: declare `namespace ZEMTFramework::Core { class " + binder +
                                 "; }` before the class and `friend class ZEMTFramework::Core::" + binder + ";` in it");
        // The declaring class is kept with the field, since it may be a base of the system.
        out.fields.push_back({f, cls});
        // The field's types, so the binder sees them complete.
        Qualify(f.typeTokens, cls, &out.usedTypes);
    }
}

// Builds everything the writers read, from scratch on each call. The order is fixed: the name
// index comes first because Resolve depends on it, then types are sorted into kinds, checked for
// clashes, numbered, and finally bound. The results hold pointers into classes, so that container
// must stay unchanged while they are in use.
void CodeGenerator::GatherAssembly() {
    byShortName.clear();
    for (const auto& c : classes) byShortName.emplace(c.name, &c);
    componentTypes.clear();
    componentTypesByClass.clear();
    systems.clear();
    globalSystemBind.clear();
    localSystemBind.clear();
    bindings.clear();
    denseIndex.clear();

    // The classes some other scanned class derives from: bases, not types of their own.
    std::set<const ClassInfo*> bases;
    // Runs as a pass of its own because a class may be scanned before the one that derives from
    // it, and the marker check below needs the full set.
    for (const auto& c : classes)
        for (const auto& b : c.bases)
            if (const ClassInfo* r = Resolve(b.path, b.hasTemplateArgs, &c)) bases.insert(r);

    std::vector<const ClassInfo*> foundComponents, foundSystems;
    // Missing markers are collected and thrown together after the loop, so one run lists them all;
    // a wrongly marked class throws at once.
    std::string unmarked;
    for (const auto& c : classes) {
        if (c.marker == TypeMarker::None) {
            if (c.isTemplate || c.name == "ICommand" || c.name == "IGlobalCommand") continue;
            // A concrete component or system without its marker would have no
            // registry entry, mask, factory, binder or blueprint, and nothing
            // would say so until the game met it.
            if (!c.isAbstract && !bases.count(&c) &&
                std::find(c.scope.begin(), c.scope.end(), kAnonymousNamespace) == c.scope.end()) {
                const std::vector<std::string> componentRoots{"IComponent", "BaseComponent"},
                    systemRoots{"ISystem", "BaseSystem"};
                for (const auto* roots : {&componentRoots, &systemRoots}) {
                    const bool isRoot = std::find(roots->begin(), roots->end(), c.name) != roots->end();
                    // The roots are exempt by name, since BaseComponent or BaseSystem may itself
                    // derive from the interface.
                    if (isRoot || !DerivesFrom(&c, *roots)) continue;
                    const bool component = roots == &componentRoots;
                    unmarked += (unmarked.empty() ? "" : "\n") + c.Where() + ": '" + c.name + "' implements " +
                                (*roots)[0] + " but has no " + (component ? "ZEMT_COMPONENT" : "ZEMT_SYSTEM") +
                                " marker before its class head: mark it, or make it abstract";
                }
            }
            // localSystemBind receives every command type, global ones included; globalSystemBind
            // is the subset derived from IGlobalCommand. Both roots are searched for by name, so a
            // global command counts even where its link to ICommand is not visible to the scan.
            if (DerivesFrom(&c, {"ICommand", "IGlobalCommand"})) {
                localSystemBind.push_back(&c);
                if (DerivesFrom(&c, {"IGlobalCommand"})) globalSystemBind.push_back(&c);
            }
            continue;
        }
        const bool component = c.marker == TypeMarker::Component;
        const std::string marker = component ? "ZEMT_COMPONENT" : "ZEMT_SYSTEM";
        if (std::find(c.scope.begin(), c.scope.end(), kAnonymousNamespace) != c.scope.end())
            throw GeneratorError(c.Where() + ": " + marker + " class '" + c.name +
                                 "' is in an unnamed namespace, where the generated tables cannot name it");
        if (c.isTemplate)
            throw GeneratorError(c.Where() + ": " + marker + " on the template '" + c.name +
                                 "': mark its concrete classes instead");
        if (c.isAbstract) throw GeneratorError(c.Where() + ": " + marker + " on the abstract class '" + c.name + "'");
        const std::vector<std::string> roots = component ? std::vector<std::string>{"IComponent", "BaseComponent"}
                                                         : std::vector<std::string>{"ISystem", "BaseSystem"};
        if (!DerivesFrom(&c, roots))
            throw GeneratorError(c.Where() + ": " + marker + " class '" + c.name + "' does not derive from " +
                                 roots[0] + " or " + roots[1] + " through its base list");
        (component ? foundComponents : foundSystems).push_back(&c);
    }
    if (!unmarked.empty()) throw GeneratorError(unmarked);

    // Type identity is the short name's hash: refuse anything that would clash.
    std::map<std::string, const ClassInfo*> names, lowerNames;
    std::map<int, const ClassInfo*> hashes;
    // The maps are shared by both calls below, so a component and a system may not share a name or
    // hash either. Names are tested before hashes because equal names always hash alike, and the
    // name message is the more telling one. Letter case matters for components alone.
    auto check = [&](const ClassInfo* c, bool isComponent) {
        if (auto [it, ok] = names.emplace(c->name, c); !ok)
            throw GeneratorError("two types share the short name '" + c->name + "': " + it->second->QualifiedName() +
                                 " (" + it->second->Where() + ") and " + c->QualifiedName() + " (" + c->Where() + ")");
        if (auto [it, ok] = hashes.emplace(TypeHash(c->name), c); !ok)
            throw GeneratorError("two types share the type hash " + std::to_string(TypeHash(c->name)) + ": '" +
                                 it->second->name + "' (" + it->second->Where() + ") and '" + c->name + "' (" +
                                 c->Where() + ")");
        if (isComponent)
            if (auto [it, ok] = lowerNames.emplace(Lower(c->name), c); !ok)
                throw GeneratorError("two component types differ only in letter case: '" + it->second->name + "' (" +
                                     it->second->Where() + ") and '" + c->name + "' (" + c->Where() + ")");
    };
    for (const auto* c : foundComponents) check(c, true);
    for (const auto* c : foundSystems) check(c, false);
    std::map<std::string, const ClassInfo*> commandNames;
    // Commands have a map of their own: they may share a name with a component or system, but not
    // with each other.
    for (const auto* c : localSystemBind)
        if (auto [it, ok] = commandNames.emplace(c->name, c); !ok)
            throw GeneratorError("two command types share the short name '" + c->name +
                                 "': " + it->second->QualifiedName() + " (" + it->second->Where() + ") and " +
                                 c->QualifiedName() + " (" + c->Where() + ")");

    // Dense indices: listed types keep their number; others follow the highest listed one.
    int next = 1;
    // With A = 1 and B = 4 listed and A, C, D scanned, A keeps 1, C gets 5 and D gets 6. B holds
    // its number even when no such class is found. With an empty manifest numbering starts at 1.
    for (const auto& [name, index] : manifestIndex) next = std::max(next, index + 1);
    for (const auto* c : foundComponents) {
        const auto it = manifestIndex.find(c->name);
        denseIndex[c] = it != manifestIndex.end() ? it->second : next++;
    }
    componentTypes = foundComponents;
    // Each component has its number by now, so the lookup in the comparison does not insert
    // anything.
    std::stable_sort(componentTypes.begin(), componentTypes.end(),
                     [&](const ClassInfo* a, const ClassInfo* b) { return denseIndex[a] < denseIndex[b]; });
    // Keeps the dense index order and leaves out components that implement IComponent without
    // BaseComponent.
    for (const auto* c : componentTypes)
        if (c->name != "BaseComponent" && DerivesFrom(c, {"BaseComponent"})) componentTypesByClass.push_back(c);

    // Systems in binder order; unlisted ones after, in scan order.
    for (const auto& name : binderOrder)
        for (const auto* c : foundSystems)
            if (c->name == name) systems.push_back(c);
    // Adds just the systems the manifest loop did not pick; a listed name with no scanned system
    // has simply matched nothing.
    for (const auto* c : foundSystems)
        if (std::find(systems.begin(), systems.end(), c) == systems.end()) systems.push_back(c);

    for (const auto* s : systems) {
        SystemBinding b;
        b.system = s;
        b.usedTypes.push_back(s);
        std::vector<const ClassInfo*> seen;
        CollectCapabilities(s, b, seen);
        // A system without a line of its own keeps the collected order.
        if (const auto order = binderKindOrder.find(s->name); order != binderKindOrder.end()) {
            const auto& kinds = order->second;
            auto rank = [&](const Capability& c) {
                // The rank is the kind's position in the list, or the list's size if absent. With
                // {Local, Global}, Global ranks 1 and RequestPair ranks 2, which the check below
                // refuses; unchecked, it would quietly sort to the end.
                return std::find(kinds.begin(), kinds.end(), c.kind) - kinds.begin();
            };
            for (const auto& c : b.capabilities)
                if (rank(c) == static_cast<long>(kinds.size()))
                    throw GeneratorError(s->Where() + ": '" + s->name +
                                         "' has a kind of registration that its line in the binder order manifest "
                                         "does not list");
            // Within a kind, the declaration order stays.
            std::stable_sort(b.capabilities.begin(), b.capabilities.end(),
                             [&](const Capability& x, const Capability& y) { return rank(x) < rank(y); });
        }
        // The field walk starts at the same class. Without the reset it would find s already seen
        // and return with no fields.
        seen.clear();
        CollectFields(s, b, seen);
        bindings.push_back(std::move(b));
    }
    GatherResolvers();
}

// One past the highest index, not the number of components: indices 1 and 4 give 5, and no
// components give 1.
int CodeGenerator::Count() const {
    int highest = 0;
    for (const auto& [c, index] : denseIndex) highest = std::max(highest, index);
    return highest + 1;
}

}  // namespace ZEMTFramework::Core::Generator
