/*
 * Expands one X-list of tags twice: into the string constants of Doc and into kDocTags, the array
 * that can be walked. A tag is added, renamed or removed in the list alone, and both follow in the
 * same order. The two helper macros are undefined after use, while ZEMT_DOC_TAGS stays defined for
 * whoever includes the header.
 */
#pragma once
// The vocabulary of documentation tags: every constant's value is its name.
// A ZEMT_DOC marker may name a tag as `Doc::UI` or as the text "UI".
#include <array>
#include <string_view>

// X-list of the tags, in declaration order.
#define ZEMT_DOC_TAGS(X) \
    X(Character) \
    X(Camera) \
    X(Resist) \
    X(Quests) \
    X(DailyQuests) \
    X(DrawRule) \
    X(NPC) \
    X(Tag) \
    X(GameLogic) \
    X(Global) \
    X(Player) \
    X(Location) \
    X(Scenarios) \
    X(Visual) \
    X(Battle) \
    X(Strategy) \
    X(Rewards) \
    X(Input) \
    X(Sound) \
    X(Abilities) \
    X(PassiveAbilities) \
    X(UI) \
    X(AI) \
    X(NONE) \
    X(State) \
    X(DataState) \
    X(Predicates) \
    X(Animation) \
    X(OnAnimatorMoveUpdate) \
    X(Perks) \
    X(Resources) \
    X(Goods) \
    X(Transport) \
    X(Building) \
    X(Counters) \
    X(Network) \
    X(Client) \
    X(Server) \
    X(Inventory) \
    X(Spawn) \
    X(Equipment) \
    X(Item) \
    X(Seed) \
    X(Modifiers) \
    X(Test) \
    X(Debug) \
    X(Triggers) \
    X(ZEMT) \
    X(Editor) \
    X(Actor) \
    X(Stats) \
    X(Physics) \
    X(Provider) \
    X(FX) \
    X(Poolable) \
    X(Helpers) \
    X(Projectiles) \
    X(Baking) \
    X(Holder) \
    X(ShortIDs) \
    X(Currency) \
    X(Serialization) \
    X(Database) \
    X(Level) \
    X(Config) \
    X(Save) \
    X(Load) \
    X(Audio) \
    X(Analytics) \
    X(Tutorial) \
    X(Settings) \
    X(Attributes) \
    X(Interfaces) \
    X(UniversalNodes) \
    X(Enemy) \
    X(Movement) \
    X(Action) \
    X(AsyncAction) \
    X(Damage) \
    X(SceneBehaviour) \
    X(Feature) \
    X(Reset) \
    X(Job) \
    X(GameState) \
    X(Encounter) \
    X(Upgrade) \
    X(Containers) \
    X(FSM) \
    X(Death) \
    X(Proxy) \
    X(VisualQueue) \
    X(Rig) \
    X(Faction) \
    X(Text) \
    X(Name) \
    X(Interactable) \
    X(Time) \
    X(Brief) \
    X(Layer) \
    X(Request) \
    X(Advertising) \
    X(Timers) \
    X(JSONSerialization) \
    X(Variables) \
    X(Bool) \
    X(Float) \
    X(Ads) \
    X(Legacy)

struct Doc {
// The # operator turns the argument into text, so X(UI) declares a member UI with the value "UI".
// An entry must be a valid identifier and no keyword, and one listed twice would declare the same
// member twice and fail to compile. A macro of the same name in scope here would change the
// member's name but not its text, since # takes the argument unexpanded.
#define ZEMT_DOC_TAG_CONSTANT(name) static constexpr const char* name = #name;
    ZEMT_DOC_TAGS(ZEMT_DOC_TAG_CONSTANT)
#undef ZEMT_DOC_TAG_CONSTANT
};

namespace ZEMTFramework::Core {
// Every tag, in declaration order.
inline constexpr std::array kDocTags = {
#define ZEMT_DOC_TAG_NAME(name) std::string_view(#name),
    ZEMT_DOC_TAGS(ZEMT_DOC_TAG_NAME)
#undef ZEMT_DOC_TAG_NAME
};
}  // namespace ZEMTFramework::Core
