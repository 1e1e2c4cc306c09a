/*
 * Implements graph nodes that look up UI elements by identifier, change them, react to button
 * clicks and send show and hide commands. Lookup nodes find a view's access object through
 * ChosenAccess and then ask the registered IUINodeAccess for the element, so an implementation
 * must be registered before they are pulled. Action nodes pull an element through Required, which
 * turns null into an exception, and then continue with RunNext. Button nodes only attach a
 * listener during Run; the reaction executes later, on the click.
 */
#include "strategies/nodes/UINodes.h"

#include "commands/CommandBus.h"
#include "commands/records/UICommands.h"
#include "core/base/Exceptions.h"
#include "core/ecs/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "strategies/graph/NodeLinks.h"

namespace Strategies {

using ZEMTFramework::Core::InvalidOperationException;

namespace {

// Holds the one registered implementation, empty until Register is called. As a function-local
// static it is constructed on first use, so registering during static initialization of another
// source file works too.
std::shared_ptr<IUINodeAccess>& Registered() {
    static std::shared_ptr<IUINodeAccess> access;
    return access;
}

// The access component of the optional input when connected, else the
// graph entity's provider.
UIAccess* ChosenAccess(BaseDecisionNode* link, const BaseDecisionNode& from, const char* field, Entity* entity,
                       bool addWhenMissing) {
    // A connected link decides alone: if it gives null, that null is returned and the entity's
    // provider is not tried. addWhenMissing matters only for the unconnected case.
    if (link) return PullValue<UIAccess*>(link, from, field, entity);
    return IUINodeAccess::Current().ProviderAccess(entity, addWhenMissing);
}

// Pulls a pointer input that the node cannot do without. Lookup nodes may answer null for an
// element they do not find; here that becomes an exception naming the node and the field, so
// callers get a usable reference.
template <typename T>
T& Required(BaseDecisionNode* link, const BaseDecisionNode& from, const char* field, Entity* entity) {
    T* value = PullValue<T*>(link, from, field, entity);
    if (!value) throw InvalidOperationException("node " + from.TitleOfNode() + ": " + field + " gave nothing");
    return *value;
}

}  // namespace

// The reference points into the object held by Registered(). A later Register may release that
// object, so nodes call Current() for each use and do not store the result.
IUINodeAccess& IUINodeAccess::Current() {
    if (!Registered()) throw InvalidOperationException("no UI access is registered for the UI nodes");
    return *Registered();
}

// Replaces any earlier implementation. Registering null empties the slot, after which Current()
// throws again.
void IUINodeAccess::Register(std::shared_ptr<IUINodeAccess> access) { Registered() = std::move(access); }

// Has no lookup of its own: it calls the function that an ElementLookupNode installs in its Init.
// Pulling it before that Init has run throws.
engine::GameObject* GetGameObjectMetaNode::Value(Entity* entity) {
    if (!GetComponentFromNode)
        throw InvalidOperationException("node " + TitleOfNode() + ": no lookup node gives it an element");
    engine::Component* component = GetComponentFromNode(entity);
    // An element that was not found gives a null object, not an exception; Required in the
    // consuming node then reports it.
    return component ? component->gameObject() : nullptr;
}

// Connects the lookup node to the meta node on its SceneObject link, so that one identifier can
// serve both the element and its game object. The meta node then gets its result by calling back
// into this node's Value.
template <typename T>
void ElementLookupNode<T>::Init() {
    // An unconnected link and a node of another type both give null here, and Init then does
    // nothing.
    auto* meta = dynamic_cast<GetGameObjectMetaNode*>(SceneObject);
    if (!meta) return;
    // The lambda captures this node by pointer, so the node must exist for as long as the meta
    // node may be pulled. If several lookup nodes share one meta node, the last Init wins.
    meta->GetComponentFromNode = [this](Entity* entity) -> engine::Component* { return this->Value(entity); };
}

// The body of Init is in this source file, so other files can link only against the instantiations
// listed here. A new element type needs its own line, and its class must convert to
// engine::Component.
template class ElementLookupNode<engine::Button>;
template class ElementLookupNode<engine::Image>;
template class ElementLookupNode<engine::RectTransform>;
template class ElementLookupNode<engine::TextLabel>;

const std::vector<ConnectionField>& GetUIAccessNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(GetUIAccessNode, AdditionalAccess, UIAccess*)};
    return fields;
}

UIAccess* GetUIAccessNode::Value(Entity* entity) {
    // Passing true lets a missing provider be added to the entity, so pulling this value can
    // change the entity.
    UIAccess* access = ChosenAccess(AdditionalAccess, *this, "AdditionalAccess", entity, true);
    // The identifier is a fixed setting of the node; GetUIAccessNodeGeneric does the same lookup
    // with a pulled one. Without an access object the result is null and no lookup is made.
    return access ? IUINodeAccess::Current().GetUIAccess(*access, UIAccessIdentifier) : nullptr;
}

const std::vector<ConnectionField>& GetUIAccessNodeGeneric::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ZEMT_VALUE_LINK(GetUIAccessNodeGeneric, AdditionalAccess, UIAccess*),
        ZEMT_VALUE_LINK(GetUIAccessNodeGeneric, ID, int)};
    return fields;
}

UIAccess* GetUIAccessNodeGeneric::Value(Entity* entity) {
    UIAccess* access = ChosenAccess(AdditionalAccess, *this, "AdditionalAccess", entity, true);
    // ID is pulled even when no access object was found, so its link has to be connected in either
    // case.
    const int id = PullValue<int>(ID, *this, "ID", entity);
    return access ? IUINodeAccess::Current().GetUIAccess(*access, id) : nullptr;
}

const std::vector<ConnectionField>& GetActorNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(GetActorNode, AdditionalUIAcccess, UIAccess*)};
    return fields;
}

ZEMTFramework::Core::Actor* GetActorNode::Value(Entity* entity) {
    // Passing false makes a missing provider an exception; this lookup never adds one to the
    // entity.
    UIAccess* access = ChosenAccess(AdditionalUIAcccess, *this, "AdditionalUIAcccess", entity, false);
    return access ? IUINodeAccess::Current().GetActor(*access, UIAccessIdentifier) : nullptr;
}

const std::vector<ConnectionField>& GetButtonNode::ConnectionFields() const {
    // Both links are named through the ElementLookupNode base, which uses SceneObject in its Init.
    // The other element lookups list their shared links in the same way.
    static const std::vector<ConnectionField> fields = {
        ZEMT_VALUE_LINK(ElementLookupNode<engine::Button>, AdditionalProvider, UIAccess*),
        ZEMT_VALUE_LINK(ElementLookupNode<engine::Button>, SceneObject, engine::GameObject*)};
    return fields;
}

engine::Button* GetButtonNode::Value(Entity* entity) {
    // Like GetActorNode, this insists on an existing provider, while the image, rect transform and
    // label lookups add a missing one.
    UIAccess* access = ChosenAccess(AdditionalProvider, *this, "AdditionalProvider", entity, false);
    return access ? IUINodeAccess::Current().GetButton(*access, AccessIdentifier) : nullptr;
}

const std::vector<ConnectionField>& GetImage::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ZEMT_VALUE_LINK(ElementLookupNode<engine::Image>, AdditionalProvider, UIAccess*),
        ZEMT_VALUE_LINK(ElementLookupNode<engine::Image>, SceneObject, engine::GameObject*)};
    return fields;
}

engine::Image* GetImage::Value(Entity* entity) {
    // May add the provider to the entity. A null result therefore means that the access object or
    // the image was not found, not that the provider was absent.
    UIAccess* access = ChosenAccess(AdditionalProvider, *this, "AdditionalProvider", entity, true);
    return access ? IUINodeAccess::Current().GetImage(*access, AccessIdentifier) : nullptr;
}

const std::vector<ConnectionField>& GetRectTransform::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ZEMT_VALUE_LINK(ElementLookupNode<engine::RectTransform>, AdditionalProvider, UIAccess*),
        ZEMT_VALUE_LINK(GetRectTransform, GetAccessID, int),
        ZEMT_VALUE_LINK(ElementLookupNode<engine::RectTransform>, SceneObject, engine::GameObject*)};
    return fields;
}

engine::RectTransform* GetRectTransform::Value(Entity* entity) {
    UIAccess* access = ChosenAccess(AdditionalProvider, *this, "AdditionalProvider", entity, true);
    // Pulled after the access object and regardless of whether there is one, as in
    // GetUIAccessNodeGeneric.
    const int id = PullValue<int>(GetAccessID, *this, "GetAccessID", entity);
    return access ? IUINodeAccess::Current().GetRectTransform(*access, id) : nullptr;
}

const std::vector<ConnectionField>& GetTextLabel::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ZEMT_VALUE_LINK(ElementLookupNode<engine::TextLabel>, AdditionalProvider, UIAccess*),
        ZEMT_VALUE_LINK(ElementLookupNode<engine::TextLabel>, SceneObject, engine::GameObject*)};
    return fields;
}

engine::TextLabel* GetTextLabel::Value(Entity* entity) {
    UIAccess* access = ChosenAccess(AdditionalProvider, *this, "AdditionalProvider", entity, true);
    return access ? IUINodeAccess::Current().GetTextLabel(*access, AccessIdentifier) : nullptr;
}

const std::vector<ConnectionField>& GetImageFillAmount::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {ZEMT_VALUE_LINK(GetImageFillAmount, Image, engine::Image*)};
    return fields;
}

float GetImageFillAmount::Value(Entity* entity) {
    // There is no default for a missing image: the pull throws, so 0 is not returned in its place.
    return Required<engine::Image>(Image, *this, "Image", entity).fillAmount();
}

const std::vector<ConnectionField>& SetImageFillAmountNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(SetImageFillAmountNode, Image, engine::Image*),
                                                       ZEMT_VALUE_LINK(SetImageFillAmountNode, Progress, float)});
    return fields;
}

void SetImageFillAmountNode::Run(Entity* entity) {
    // The image is resolved first; if it is missing, Progress is not pulled and the chain stops
    // with the exception.
    engine::Image& image = Required<engine::Image>(Image, *this, "Image", entity);
    image.SetFillAmount(PullValue<float>(Progress, *this, "Progress", entity));
    RunNext(entity);
}

const std::vector<ConnectionField>& SetImageSprite::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = JoinFields(
        InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(SetImageSprite, Image, engine::Image*),
                                            ZEMT_VALUE_LINK(SetImageSprite, Sprite, std::shared_ptr<engine::Sprite>)});
    return fields;
}

void SetImageSprite::Run(Entity* entity) {
    engine::Image& image = Required<engine::Image>(Image, *this, "Image", entity);
    // Only the image is checked. A null sprite is handed to SetSprite as it is.
    image.SetSprite(PullValue<std::shared_ptr<engine::Sprite>>(Sprite, *this, "Sprite", entity));
    RunNext(entity);
}

const std::vector<ConnectionField>& SetTextLabel::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(SetTextLabel, TextLabel, engine::TextLabel*),
                                                       ZEMT_VALUE_LINK(SetTextLabel, Text, std::string)});
    return fields;
}

void SetTextLabel::Run(Entity* entity) {
    // The label must exist before Text is pulled, so a missing label is reported ahead of any
    // trouble in the text input.
    engine::TextLabel& label = Required<engine::TextLabel>(TextLabel, *this, "TextLabel", entity);
    label.SetText(PullValue<std::string>(Text, *this, "Text", entity));
    RunNext(entity);
}

const std::vector<ConnectionField>& EnableDisableGameObjectNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = JoinFields(
        InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(EnableDisableGameObjectNode, In, engine::GameObject*)});
    return fields;
}

void EnableDisableGameObjectNode::Run(Entity* entity) {
    // Enable is set on the node, not pulled, so one node either shows or hides its object.
    Required<engine::GameObject>(In, *this, "In", entity).SetActive(Enable);
    RunNext(entity);
}

const std::vector<ConnectionField>& ReactOnButtonByNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(ReactOnButtonByNode, Button, engine::Button*),
                                                       ZEMT_NODE_LINK(ReactOnButtonByNode, ReactionNode)});
    return fields;
}

// Attaches the reaction and moves on at once; the rest of the chain does not wait for a click.
// ReactionNode is a separate branch that runs on the click, with the entity this Run was given.
void ReactOnButtonByNode::Run(Entity* entity) {
    engine::Button& button = Required<engine::Button>(Button, *this, "Button", entity);
    // Checked while the listener is being set up, so an unconnected reaction is reported now and
    // not on the first click.
    if (!ReactionNode) ThrowUnconnected(*this, "ReactionNode");
    // The handle stops resolving once the graph is gone.
    NodeHandle reaction = ReactionNode->Handle();
    button.onClick.AddListener([reaction, entity] {
        // The locked pointer is held during Execute, so the node is not destroyed in the middle of
        // its own reaction.
        if (auto node = reaction.lock()) node->Execute(entity);
    });
    RunNext(entity);
}

const std::vector<ConnectionField>& ReactOnButtonByStrategy::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = JoinFields(
        InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(ReactOnButtonByStrategy, Button, engine::Button*)});
    return fields;
}

// The strategy runs outside the normal chain, so its Init is passed on from here. Without a
// strategy there is nothing to prepare.
void ReactOnButtonByStrategy::Init() {
    if (StrategyOnClick) StrategyOnClick->Init();
}

void ReactOnButtonByStrategy::Run(Entity* entity) {
    engine::Button& button = Required<engine::Button>(Button, *this, "Button", entity);
    // A weak pointer keeps the button's listener from owning the strategy; once the strategy is
    // gone, a click does nothing. A null StrategyOnClick behaves the same way, whereas
    // ReactOnButtonByNode throws for its missing reaction.
    std::weak_ptr<Strategies::Strategy> strategy = StrategyOnClick;
    button.onClick.AddListener([strategy, entity] {
        if (auto s = strategy.lock()) s->Execute(entity);
    });
    RunNext(entity);
}

const std::vector<ConnectionField>& ExecuteShowUICommandNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(ExecuteShowUICommandNode, UIViewType, int)});
    return fields;
}

void ExecuteShowUICommandNode::Run(Entity* entity) {
    Commands::ShowUICommand command;
    // The view is chosen by the pulled value, while MultyView is fixed to false for this node.
    command.UIViewType = PullValue<int>(UIViewType, *this, "UIViewType", entity);
    command.MultyView = false;
    // Sent through the entity's world, so the entity must belong to one. HideUINode sends its
    // command to an entity instead.
    entity->GetWorld()->Command(command);
    RunNext(entity);
}

const std::vector<ConnectionField>& HideUINode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        JoinFields(InterDecision::ConnectionFields(), {ZEMT_VALUE_LINK(HideUINode, AdditionalEntity, Entity*)});
    return fields;
}

void HideUINode::Run(Entity* entity) {
    Entity* chosen = ChosenEntity(AdditionalEntity, *this, "AdditionalEntity", entity);
    // A connected AdditionalEntity can still give null, and the command below needs an entity to
    // be called on.
    if (!chosen) throw InvalidOperationException("node " + TitleOfNode() + ": AdditionalEntity gave no entity");
    // UIViewType is fixed at 0 and no link sets it; what varies is the entity that receives the
    // command.
    chosen->Command(Commands::HideUICommand{.UIViewType = 0});
    // The chain goes on with the graph entity, not with the one that was told to hide.
    RunNext(entity);
}

}  // namespace Strategies
