/*
 * Feeds source text to the code generator and checks the type lists, binder order, written C++
 * text and error messages that come back. The tree tests load the manifests, add the sources and
 * gather the assembly, in that order, before they look at a list or call a writer. The error tests
 * pass in short snippets and compare the thrown message, and the mask tests check how a
 * component's position is spread over 64-bit words. The writers return their text, so expectations
 * are matched against strings in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "core/base/IndexGenerator.h"
#include "support/TestFiles.h"
#include "tools/codegen/Generator.h"

namespace ZEMTFramework::Core::Generator {
namespace {

// Binary mode keeps line ends as they are in the file. A file that can't be opened gives an empty
// string, so a wrong path shows up later, as failed expectations.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Keeps the order of the list, because the tests check order as well as content.
std::vector<std::string> Names(const std::vector<const ClassInfo*>& types) {
    std::vector<std::string> r;
    for (const auto* t : types) r.push_back(t->name);
    return r;
}

// The writers over a small tree that has what the real one will have: listed
// and unlisted components, an abstract base, inherited reactions, requests,
// generic commands, private marked fields.
class FixtureTree : public ::testing::Test {
protected:
    // The component indices are the real ones from tools/codegen, while the binder order,
    // resolvers and sources belong to the fixture. Listing a component with a higher index there
    // therefore moves the numbers expected below. Gathering comes last because it works on
    // everything loaded before it.
    void SetUp() override {
        const std::string root = ZEMT_SOURCE_DIR;
        gen.LoadComponentIndices(ReadAll(root + "/tools/codegen/component_indices.txt"));
        gen.LoadBinderOrder(ReadAll(root + "/tests/codegen/fixtures/tree/binder_order.txt"));
        gen.LoadResolverManifest(ReadAll(root + "/tests/codegen/fixtures/tree/resolvers.txt"));
        gen.AddSourceTree(root + "/tests/codegen/fixtures/tree");
        gen.GatherAssembly();
    }
    // GoogleTest builds a new fixture for each test, so what one test does to the generator can't
    // reach another.
    CodeGenerator gen;
};

TEST_F(FixtureTree, GathersAndNumbersTheTypes) {
    // Listed types keep their index; unlisted ones follow the highest listed (147) in scan order.
    EXPECT_EQ(Names(gen.componentTypes),
              (std::vector<std::string>{"ActorChildsProviderComponent", "ViewReadyTagComponent", "PlainComponent",
                                        "IntCounterComponent"}));
    std::vector<int> indices;
    // The two listed components keep 1 and 24. The two unlisted ones take the next free numbers
    // after 147, which are 148 and 149.
    for (const auto* c : gen.componentTypes) indices.push_back(gen.DenseIndex(c));
    EXPECT_EQ(indices, (std::vector<int>{1, 24, 148, 149}));
    // The count is the highest index plus one, 149 + 1, and not the number of types: this tree has
    // just four components.
    EXPECT_EQ(gen.Count(), 150);
    // A narrower list than componentTypes: PlainComponent has an index but does not appear here.
    EXPECT_EQ(
        Names(gen.componentTypesByClass),
        (std::vector<std::string>{"ActorChildsProviderComponent", "ViewReadyTagComponent", "IntCounterComponent"}));

    // A command may stand in both the global and the local list, as PingCommand and
    // LoudPingCommand do.
    EXPECT_EQ(Names(gen.globalSystemBind), (std::vector<std::string>{"PingCommand", "LoudPingCommand"}));
    EXPECT_EQ(Names(gen.localSystemBind),
              (std::vector<std::string>{"PingCommand", "LoudPingCommand", "PokeCommand", "AskCommand"}));
    // Binder order from the manifest; unlisted systems last.
    EXPECT_EQ(Names(gen.systems), (std::vector<std::string>{"PoolingSystem", "UISystem", "HiddenFieldSystem"}));
}

TEST_F(FixtureTree, BindingFollowsBaseListsInheritedFirst) {
    // Bindings stand in the same order as the systems list, so UISystem is at 1. The assertion
    // guards that position before the rest relies on it.
    const auto& ui = gen.bindings[1];
    ASSERT_EQ(ui.system->name, "UISystem");
    const std::vector<Capability> expected = {
        {Capability::Global, "::Commands::PingCommand", ""},
        {Capability::Local, "::Commands::PokeCommand", ""},
        {Capability::RequestPair, "int", "::Commands::AskCommand"},
        {Capability::Global, "::Commands::AddComponentReactGlobalCommand<::Components::ViewReadyTagComponent>", ""},
    };
    // The kinds are mixed here: global, local, pair, global. The next test gives the same system
    // an order by kind and sees the two globals brought together.
    EXPECT_EQ(ui.capabilities, expected);
    std::vector<std::string> fields;
    for (const auto& f : ui.fields) fields.push_back(f.field.name);
    EXPECT_EQ(fields, (std::vector<std::string>{"counter", "view", "plain"}));
    // A system with nothing to register and no marked fields still has its place in the bindings,
    // with both lists empty.
    EXPECT_TRUE(gen.bindings[0].capabilities.empty() && gen.bindings[0].fields.empty());
}

// A manifest line may give a binder its order by kind; within a kind the
// declaration order stays, and a kind the line leaves out is refused.
TEST(BinderKindOrder, ManifestKindsOrderTheRegistrations) {
    const std::string root = ZEMT_SOURCE_DIR;
    // Only the binder order varies between calls; the other inputs are those of the fixture tree.
    // Each call starts with a new generator, so a refused order leaves nothing behind for the
    // next.
    auto gather = [&](const std::string& order) {
        CodeGenerator gen;
        gen.LoadComponentIndices(ReadAll(root + "/tools/codegen/component_indices.txt"));
        gen.LoadBinderOrder(order);
        gen.LoadResolverManifest(ReadAll(root + "/tests/codegen/fixtures/tree/resolvers.txt"));
        gen.AddSourceTree(root + "/tests/codegen/fixtures/tree");
        gen.GatherAssembly();
        return gen;
    };
    const CodeGenerator gen = gather("PoolingSystem\nUISystem pair local global\n");
    ASSERT_EQ(gen.bindings[1].system->name, "UISystem");
    const std::vector<Capability> expected = {
        {Capability::RequestPair, "int", "::Commands::AskCommand"},
        {Capability::Local, "::Commands::PokeCommand", ""},
        {Capability::Global, "::Commands::PingCommand", ""},
        {Capability::Global, "::Commands::AddComponentReactGlobalCommand<::Components::ViewReadyTagComponent>", ""},
    };
    // PingCommand still comes before the AddComponent reaction, as in the base list order. Only
    // whole kinds have moved.
    EXPECT_EQ(gen.bindings[1].capabilities, expected);
    // The written binder registers in that order too.
    const std::string text = gen.GetSystemBinds(0, 1);
    const auto pair = text.find("world.AddRequestProvider<int, ::Commands::AskCommand>");
    const auto local = text.find("LocalCommandListener<::Commands::PokeCommand>::AddListener");
    const auto global = text.find("world.AddGlobalReactCommand<::Commands::PingCommand>");
    // Checking the last position alone is enough. npos is the largest value, so if the pair or the
    // local registration were absent, one of the two comparisons below would fail.
    ASSERT_NE(global, std::string::npos);
    EXPECT_LT(pair, local);
    EXPECT_LT(local, global);

    try {
        // UISystem also has a local reaction, which this line doesn't mention. The error has to
        // name the system so that the manifest line can be found.
        gather("UISystem global pair\n");
        ADD_FAILURE() << "a kind the line leaves out was accepted";
    } catch (const GeneratorError& e) {
        EXPECT_NE(std::string(e.what()).find("UISystem"), std::string::npos) << e.what();
    }
}

TEST_F(FixtureTree, WritersEmitTheTables) {
    const std::string types = gen.GenerateTypesMap();
    // Text taken straight from a writer still ends its lines with a carriage return, so these
    // expectations spell it out.
    EXPECT_TRUE(TestSupport::Contains(types, "\t\t: Count(150),\r"));
    EXPECT_TRUE(
        TestSupport::Contains(types, "AddUnique(map, -1, ComponentMaskAndIndex{ZEMTMask::Empty, \"DefaultEmpty\"});"));
    // ViewReadyTagComponent appears with its type hash as the key and its index 24 inside the
    // mask. The second map leads to the same 24 from the C++ type.
    EXPECT_TRUE(TestSupport::Contains(
        types, "AddUnique(map, 14722297, ComponentMaskAndIndex{ZEMTMask{24, 14722297}, \"ViewReadyTagComponent\"});"));
    EXPECT_TRUE(TestSupport::Contains(
        types, "AddUnique(map, std::type_index(typeid(::Components::ViewReadyTagComponent)), 24);"));
    // The types map does without the systems' header, while the factory includes it because it
    // constructs the systems.
    EXPECT_FALSE(TestSupport::Contains(types, "#include \"components/FixtureSystems.h\""));
    const std::string factory = gen.GenerateFactory();
    // The case label is the type hash as a signed number, so it can be negative. The masks below
    // pair the same hash with the component's index 1.
    EXPECT_TRUE(TestSupport::Contains(
        factory,
        "\t\t\tcase -378916101:\r\t\t\t\treturn std::make_shared<::Components::ActorChildsProviderComponent>();\r"));
    EXPECT_TRUE(TestSupport::Contains(factory, "return std::make_shared<::Systems::UISystem>();"));
    EXPECT_TRUE(TestSupport::Contains(factory, "#include \"components/FixtureSystems.h\""));

    const std::string masks = gen.GenerateZemtMasks();
    // The stored member is the type's name in lower case, and the accessor keeps the original
    // spelling. Two types differing only in letter case would ask for the same member, which fits
    // with gathering refusing them.
    EXPECT_TRUE(TestSupport::Contains(
        masks,
        "static inline ZEMTMask dummy{999999, -9999999};\r\tstatic inline ZEMTMask actorchildsprovidercomponent{1, -378916101};"));
    EXPECT_TRUE(
        TestSupport::Contains(masks, "static ZEMTMask& ViewReadyTagComponent() { return viewreadytagcomponent; }"));

    const std::string binds = gen.GetSystemBinds();
    EXPECT_TRUE(TestSupport::Contains(binds, "class UISystemBindContainerForSys final : public ISystemSetter"));
    // The cast picks the one interface meant, since a system may implement several requests and
    // reactions.
    EXPECT_TRUE(TestSupport::Contains(
        binds,
        "world.AddRequestProvider<int, ::Commands::AskCommand>(static_cast<IRequestProvider<int, ::Commands::AskCommand>*>(&s));"));
    // Local reactions go to a listener chosen by the world's index, while global reactions and
    // requests are registered on the world object itself.
    EXPECT_TRUE(TestSupport::Contains(
        binds,
        "LocalCommandListener<::Commands::PokeCommand>::AddListener(world.GetIndex(), static_cast<IReactCommand<::Commands::PokeCommand>*>(&s));"));
    // Required fields are filled from the owner entity and singles from the world, so the two
    // helpers take different arguments.
    EXPECT_TRUE(TestSupport::Contains(binds, "SystemSetterHelpers::FillRequired(s.view, owner);"));
    EXPECT_TRUE(TestSupport::Contains(binds, "SystemSetterHelpers::FillSingle(s.pooling, world);"));
    // Every step comes with its undo, in binding order.
    EXPECT_TRUE(TestSupport::Contains(
        binds,
        "\t\t\t\t[&] { world.AddGlobalReactCommand<::Commands::PingCommand>(static_cast<IReactGlobalCommand<::Commands::PingCommand>*>(&s)); },\r"
        "\t\t\t\t[&] { world.RemoveGlobalReactCommand<::Commands::PingCommand>(static_cast<IReactGlobalCommand<::Commands::PingCommand>*>(&s)); },\r"));
    // Undoing a filled field only clears the pointer. The component stays on its entity, where
    // other systems may be using it.
    EXPECT_TRUE(TestSupport::Contains(
        binds,
        "\t\t\t\t[&] { SystemSetterHelpers::FillRequired(s.counter, owner); },\r\t\t\t\t[&] { s.counter = nullptr; },\r"));
    // The field plain comes last in the binding order, so its undo step closes the argument list.
    EXPECT_TRUE(TestSupport::Contains(binds, "[&] { s.plain = nullptr; });\r"));
    EXPECT_TRUE(TestSupport::Contains(binds, "#include \"commands/FixtureCommands.h\""));
    // The headers of the listener and request classes must be included too, because the emitted
    // registrations call into them.
    EXPECT_TRUE(TestSupport::Contains(binds, "#include \"commands/bus/LocalCommandListener.h\""));
    EXPECT_TRUE(TestSupport::Contains(binds, "#include \"commands/bus/RequestWorld.h\""));

    // Same input, same text; the syntax tree ends lines with '\r', files with '\n'.
    EXPECT_EQ(binds, gen.GetSystemBinds());
    for (const auto& [name, text] : gen.GenerateFiles()) {
        EXPECT_EQ(text.find('\r'), std::string::npos) << name;
        EXPECT_EQ(text.back(), '\n') << name;
    }
}

// StartGeneration is a hook with nothing to do: the files written before and
// after it are the same, and so are two runs of the writers.
TEST_F(FixtureTree, StartGenerationChangesNoOutput) {
    // A copy kept across the calls. Comparing the whole collection notices a file added or dropped
    // as well as changed text.
    const auto before = gen.GenerateFiles();
    gen.StartGeneration();
    // Wrapping the comparison in EXPECT_TRUE keeps a failure from printing the full text of every
    // generated file.
    EXPECT_TRUE(gen.GenerateFiles() == before);
    gen.StartGeneration();
    gen.StartGeneration();
    EXPECT_TRUE(gen.GenerateFiles() == before);
    for (const auto& [name, text] : before) EXPECT_EQ(text.find('\r'), std::string::npos) << name;
}

TEST(GeneratorErrors, RefusesWhatItCannotReadOrAccept) {
    const std::string base = "#include \"core/types/BaseComponent.h\"\n";
    struct Case {
        const char* source;
        // Matched as a part of the thrown text, so a case may give just the piece that matters.
        const char* message;
    };
    // Errors about a marked class give the line of its class head, not of the marker above it. In
    // the hash case the names CAAEQ and CAAaA are a component and a system that share one hash,
    // which shows that hashes must be unique across both kinds.
    const Case cases[] = {
        {"namespace A {\nZEMT_COMPONENT\nclass Same : public BaseComponent {};\n}\nnamespace B {\nZEMT_COMPONENT\nclass Same : public BaseComponent {};\n}\n",
         "two types share the short name 'Same': ::A::Same (x.h:4) and ::B::Same (x.h:8)"},
        {"ZEMT_COMPONENT\nclass CAAEQ : public BaseComponent {};\nZEMT_SYSTEM\nclass CAAaA : public BaseSystem {};\n",
         "two types share the type hash 253686077: 'CAAEQ' (x.h:3) and 'CAAaA' (x.h:5)"},
        {"ZEMT_COMPONENT\nclass Abc : public BaseComponent {};\nZEMT_COMPONENT\nclass ABC : public BaseComponent {};\n",
         "differ only in letter case: 'Abc' (x.h:3) and 'ABC' (x.h:5)"},
        {"ZEMT_COMPONENT\nint x;\n", "x.h:2: ZEMT_COMPONENT must be followed by a class head"},
        {"ZEMT_SYSTEM\n", "x.h:2: ZEMT_SYSTEM must be followed by a class head"},
        {"ZEMT_COMPONENT\nclass NoBase {};\n", "x.h:3: marked class 'NoBase' has no base list"},
        {"ZEMT_COMPONENT\nclass Fwd;\n", "marker on 'Fwd' without a class body"},
        {"ZEMT_COMPONENT\nclass Stray : public Unknown {};\n",
         "x.h:3: ZEMT_COMPONENT class 'Stray' does not derive from IComponent"},
        {"ZEMT_COMPONENT\nclass Abs : public BaseComponent { virtual void F() const = 0; };\n",
         "ZEMT_COMPONENT on the abstract class 'Abs'"},
        {"template <typename T>\nZEMT_SYSTEM\nclass Gen : public BaseSystem {};\n",
         "x.h:4: ZEMT_SYSTEM on the template 'Gen'"},
        {"ZEMT_SYSTEM\ntemplate <typename T>\nclass Gen : public BaseSystem {};\n",
         "ZEMT_SYSTEM on the template 'Gen'"},
        {"ZEMT_SYSTEM\nclass Hid : public BaseSystem {\n  ZEMT_REQUIRED Foo* foo;\n};\n",
         "x.h:4: marked field 'foo' is not public: declare `namespace ZEMTFramework::Core { class HidBindContainerForSys; }`"},
        {"ZEMT_SYSTEM\nclass Deaf : public BaseSystem, public IReactGlobalCommand<NoSuchCommand> {};\n",
         "x.h:3: 'NoSuchCommand' in the base 'IReactGlobalCommand<NoSuchCommand>' of 'Deaf' is no command type"},
        {"namespace {\nZEMT_COMPONENT\nclass Hidden : public BaseComponent {};\n}\n",
         "x.h:4: ZEMT_COMPONENT class 'Hidden' is in an unnamed namespace"},
        {"ZEMT_SINGLE int loose;\n", "x.h:2: field marker ZEMT_SINGLE outside a class body"},
        {"struct S : BaseComponent {\n ZEMT_FIELD(1) int f(int);\n};\n",
         "x.h:3: cannot read the marked field declaration"},
        {"/* never closed\n", "x.h:2: unterminated comment"},
        {"namespace A {\nclass C : public BaseComponent {\n", "unbalanced brace"},
        {"}\n", "x.h:2: unbalanced brace: '}' without '{'"},
        {"const char* s = \"open\n\";\n", "x.h:2: unterminated literal"},
        // A concrete component or system that forgot its marker would be missing from every table.
        {"namespace Components {\nclass Planted : public BaseComponent {};\n}\n",
         "x.h:3: 'Planted' implements IComponent but has no ZEMT_COMPONENT marker before its class head"},
        {"class Mid : public BaseSystem {};\nZEMT_SYSTEM\nclass Leaf : public Mid {};\nclass Stray : public Mid {};\n",
         "x.h:5: 'Stray' implements ISystem but has no ZEMT_SYSTEM marker"},
        {"ZEMT_COMPONENT\nclass Prot : public BaseComponent {\nprotected:\n  Prot() = default;\n};\n",
         "ZEMT_COMPONENT on the abstract class 'Prot'"},
    };
    for (const auto& c : cases) {
        // A new generator for each case, since types left over from an earlier snippet could clash
        // with this one.
        CodeGenerator gen;
        try {
            // Both calls are inside the try because a snippet may be refused while it is being
            // read or later, when the types are gathered.
            gen.AddSource(base + c.source, "x.h");
            gen.GatherAssembly();
            // Reached only if nothing was thrown. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted:\n" << c.source;
        } catch (const GeneratorError& e) {
            EXPECT_TRUE(TestSupport::Contains(e.what(), c.message)) << e.what() << "\nexpected: " << c.message;
        }
    }
}

// Bases, templates and abstract classes need no marker: they are never made on their own.
TEST(GeneratorErrors, UnmarkedBasesTemplatesAndAbstractClassesAreAccepted) {
    CodeGenerator gen;
    // Middle and Open could be constructed but are accepted because another class derives from
    // them. An unmarked class at the end of such a chain is refused, as Stray is in the cases
    // above. Half counts as abstract through its protected constructor. Local passes because it is
    // unmarked in an unnamed namespace; with a marker it would be refused there.
    gen.AddSource(
        "class Middle : public BaseComponent {};\n"
        "ZEMT_COMPONENT\nclass Leaf : public Middle {};\n"
        "template <class T>\nclass Generic : public BaseComponent {};\n"
        "class Pure : public BaseSystem {\npublic:\n  virtual void Run() = 0;\n};\n"
        "class Half : public BaseSystem {\nprotected:\n  Half() = default;\npublic:\n  ~Half() override = default;\n};\n"
        "class Open : public BaseComponent {\nprotected:\n  void Helper();\npublic:\n  Open() = default;\n};\n"
        "ZEMT_COMPONENT\nclass OpenLeaf : public Open {};\n"
        "namespace {\nclass Local : public BaseComponent {};\n}\n",
        "x.h");
    EXPECT_NO_THROW(gen.GatherAssembly());
    std::vector<std::string> names;
    for (const auto* c : gen.componentTypes) names.push_back(c->name);
    // Only marked classes enter the table, so Middle and Open are absent although their
    // descendants are listed.
    EXPECT_EQ(names, (std::vector<std::string>{"Leaf", "OpenLeaf"}));
}

TEST(GeneratorErrors, ManifestLinesAreChecked) {
    CodeGenerator gen;
    // Two components may not share an index, and an index must be a number.
    EXPECT_THROW(gen.LoadComponentIndices("1 A\n1 B\n"), GeneratorError);
    EXPECT_THROW(gen.LoadComponentIndices("x A\n"), GeneratorError);
    // A system may have only one line. That holds even if just one of the two lines gives kinds,
    // as in the last refused order.
    EXPECT_THROW(gen.LoadBinderOrder("S\nS\n"), GeneratorError);
    // A kind must be one of the known words, and a line may give it only once.
    EXPECT_THROW(gen.LoadBinderOrder("S global sideways\n"), GeneratorError);
    EXPECT_THROW(gen.LoadBinderOrder("S local local\n"), GeneratorError);
    EXPECT_THROW(gen.LoadBinderOrder("S global\nS\n"), GeneratorError);
    // The same generator is used throughout, so this also shows that S from the refused orders
    // above doesn't count as a duplicate now. Naming all four kinds is allowed, and so is naming
    // none, as for T.
    EXPECT_NO_THROW(gen.LoadBinderOrder("S pair single local global  # kinds\nT\n"));
    // Comment lines, empty lines and trailing comments are skipped, and indices need not start at
    // 0 or 1.
    EXPECT_NO_THROW(gen.LoadComponentIndices("# comment\n\n3 A  # trailing\n"));
}

// One word covers 61 components, and there is at least one word even for none. So 61 fit in one
// word, 62 need two, 183 is three full words and 184 needs a fourth.
TEST(MaskLayout, FieldCountAndShiftValues) {
    const std::pair<int, int> counts[] = {{0, 1},   {61, 1},  {62, 2},  {123, 3}, {147, 3},
                                          {183, 3}, {184, 4}, {549, 9}, {550, 10}};
    for (const auto& [n, f] : counts) EXPECT_EQ(CodeGenerator::ComponentsCount(n), f) << n;

    // Each word takes up to 61 from the position and stores that amount plus 2. Position 62 fills
    // the first word (61 + 2 = 63) and leaves 1, giving 3 in the second. Position 61 leaves
    // nothing over, so its second word stays 0, and a negative position gives zeros throughout.
    struct Row {
        int position, fields;
        // There is one more entry than there are words, and written has exactly one value per
        // word. In these rows, once the last word has a value the earlier ones are written as 0:
        // position 62 gives {63, 3, 0} with three words but {0, 3} with two.
        std::vector<int> entries, written;
    };
    const Row rows[] = {
        {0, 3, {2, 0, 0, 0}, {2, 0, 0}},       {60, 3, {62, 0, 0, 0}, {62, 0, 0}},
        {61, 3, {63, 0, 0, 0}, {63, 0, 0}},    {62, 3, {63, 3, 0, 0}, {63, 3, 0}},
        {121, 3, {63, 62, 0, 0}, {63, 62, 0}}, {122, 3, {63, 63, 0, 0}, {63, 63, 0}},
        {123, 3, {63, 63, 3, 0}, {0, 0, 3}},   {182, 3, {63, 63, 62, 0}, {0, 0, 62}},
        {62, 2, {63, 3, 0}, {0, 3}},           {121, 2, {63, 62, 0}, {0, 62}},
        {61, 2, {63, 0, 0}, {63, 0}},          {-5, 2, {0, 0, 0}, {0, 0}},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(CodeGenerator::CalculateIndexesForMask(r.position, r.fields), r.entries) << r.position;
        EXPECT_EQ(CodeGenerator::WrittenMaskValues(r.position, r.fields), r.written) << r.position;
    }
}

// Nine words cover 9 * 61 = 549 components, so 550 is the smallest count that needs a tenth. No
// index manifest is loaded, so the count comes from the classes made here alone.
TEST(MaskLayout, TenthWordIsMask010) {
    CodeGenerator gen;
    std::string src = "#include \"core/types/BaseComponent.h\"\n";
    // The name hash is weak: skip names whose hash an earlier one has.
    std::set<int> hashes;
    // The loop ends on the number of classes made, not on i, because a skipped name uses up a
    // value of i.
    for (int i = 0, made = 0; made < 550; ++i) {
        const std::string name = "Comp" + std::to_string(i) + "X";
        // The insert reports false for a hash already seen. Keeping such a name would make the
        // gathering fail on a shared type hash.
        if (!hashes.insert(IndexGenerator::GetIndexForType(name)).second) continue;
        src += "ZEMT_COMPONENT\nclass " + name + " : public BaseComponent {};\n";
        ++made;
    }
    gen.AddSource(src, "many.h");
    gen.GatherAssembly();
    const std::string text = gen.GenerateMaskProvider();
    // The number in the name is padded to three digits, and with exactly ten words there must be
    // no eleventh.
    EXPECT_TRUE(TestSupport::Contains(text, "std::uint64_t Mask010 = 0;"));
    EXPECT_FALSE(TestSupport::Contains(text, "Mask011"));
    // Subtracting masks clears in the left one each bit that the right one has set, and the tenth
    // word has to take part like the others.
    EXPECT_TRUE(TestSupport::Contains(text, "m.Mask010 = l.Mask010 & ~r.Mask010;"));
}

TEST(EscapeLiteralTest, EscapesWhatALiteralCannotHoldAsIs) {
    // Question marks are escaped so that two in a row can't begin a trigraph. The control
    // character is written as three octal digits, the most an octal escape can take, so the 7
    // after it stays a character of its own.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "\"plain\""},
        {"a\"b", "\"a\\\"b\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"two\nlines", "\"two\\nlines\""},
        {"\t\r", "\"\\t\\r\""},
        {"?\?=", "\"\\?\\?=\""},
        {std::string("\x01") + "7", "\"\\0017\""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(EscapeLiteral(in), out);
}

}  // namespace
}  // namespace ZEMTFramework::Core::Generator
