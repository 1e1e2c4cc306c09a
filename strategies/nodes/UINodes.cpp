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
#include "strategies/nodes/NodeInputs-inl.h"

namespace Strategies {

using ZEMTFramework::Core::InvalidOperationException;

namespace {

std::shared_ptr<IUINodeAccess>& Registered() {
    static std::shared_ptr<IUINodeAccess> access;
    return access;
}

// The access component of the optional input when connected, else the
// graph entity's provider.
UIAccess* ChosenAccess(BaseDecisionNode* link, const BaseDecisionNode& from, const char* field, Entity* entity,
                       bool addWhenMissing) {
    if (link) return PullValue<UIAccess*>(link, from, field, entity);
    return IUINodeAccess::Current().ProviderAccess(entity, addWhenMissing);
}

template <typename T>
T& Required(BaseDecisionNode* link, const BaseDecisionNode& from, const char* field, Entity* entity) {
    T* value = PullValue<T*>(link, from, field, entity);
    if (!value) throw InvalidOperationException("node " + from.TitleOfNode() + ": " + field + " gave nothing");
    return *value;
}

}  // namespace

IUINodeAccess& IUINodeAccess::Current() {
    if (!Registered()) throw InvalidOperationException("no UI access is registered for the UI nodes");
    return *Registered();
}

void IUINodeAccess::Register(std::shared_ptr<IUINodeAccess> access) { Registered() = std::move(access); }

engine::GameObject* GetGameObjectMetaNode::Value(Entity* entity) {
    if (!GetComponentFromNode)
        throw InvalidOperationException("node " + TitleOfNode() + ": no lookup node gives it an element");
    engine::Component* component = GetComponentFromNode(entity);
    return component ? component->gameObject() : nullptr;
}

template <typename T>
void ElementLookupNode<T>::Init() {
    auto* meta = dynamic_cast<GetGameObjectMetaNode*>(SceneObject);
    if (!meta) return;
    meta->GetComponentFromNode = [this](Entity* entity) -> engine::Component* { return this->Value(entity); };
}

template class ElementLookupNode<engine::Button>;
template class ElementLookupNode<engine::Image>;
template class ElementLookupNode<engine::RectTransform>;
template class ElementLookupNode<engine::TextLabel>;

const std::vector<ConnectionField>& GetUIAccessNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ValueLink<UIAccess*, GetUIAccessNode, &GetUIAccessNode::AdditionalAccess>("AdditionalAccess")};
    return fields;
}

UIAccess* GetUIAccessNode::Value(Entity* entity) {
    UIAccess* access = ChosenAccess(AdditionalAccess, *this, "AdditionalAccess", entity, true);
    return access ? IUINodeAccess::Current().GetUIAccess(*access, UIAccessIdentifier) : nullptr;
}

const std::vector<ConnectionField>& GetUIAccessNodeGeneric::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ValueLink<UIAccess*, GetUIAccessNodeGeneric, &GetUIAccessNodeGeneric::AdditionalAccess>("AdditionalAccess"),
        ValueLink<int, GetUIAccessNodeGeneric, &GetUIAccessNodeGeneric::ID>("ID")};
    return fields;
}

UIAccess* GetUIAccessNodeGeneric::Value(Entity* entity) {
    UIAccess* access = ChosenAccess(AdditionalAccess, *this, "AdditionalAccess", entity, true);
    const int id = PullValue<int>(ID, *this, "ID", entity);
    return access ? IUINodeAccess::Current().GetUIAccess(*access, id) : nullptr;
}

const std::vector<ConnectionField>& GetActorNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ValueLink<UIAccess*, GetActorNode, &GetActorNode::AdditionalUIAcccess>("AdditionalUIAcccess")};
    return fields;
}

ZEMTFramework::Core::Actor* GetActorNode::Value(Entity* entity) {
    UIAccess* access = ChosenAccess(AdditionalUIAcccess, *this, "AdditionalUIAcccess", entity, false);
    return access ? IUINodeAccess::Current().GetActor(*access, UIAccessIdentifier) : nullptr;
}

const std::vector<ConnectionField>& GetButtonNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ValueLink<UIAccess*, ElementLookupNode<engine::Button>, &ElementLookupNode<engine::Button>::AdditionalProvider>(
            "AdditionalProvider"),
        ValueLink<engine::GameObject*, ElementLookupNode<engine::Button>,
                  &ElementLookupNode<engine::Button>::SceneObject>("SceneObject")};
    return fields;
}

engine::Button* GetButtonNode::Value(Entity* entity) {
    UIAccess* access = ChosenAccess(AdditionalProvider, *this, "AdditionalProvider", entity, false);
    return access ? IUINodeAccess::Current().GetButton(*access, AccessIdentifier) : nullptr;
}

const std::vector<ConnectionField>& GetImage::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ValueLink<UIAccess*, ElementLookupNode<engine::Image>, &ElementLookupNode<engine::Image>::AdditionalProvider>(
            "AdditionalProvider"),
        ValueLink<engine::GameObject*, ElementLookupNode<engine::Image>,
                  &ElementLookupNode<engine::Image>::SceneObject>("SceneObject")};
    return fields;
}

engine::Image* GetImage::Value(Entity* entity) {
    UIAccess* access = ChosenAccess(AdditionalProvider, *this, "AdditionalProvider", entity, true);
    return access ? IUINodeAccess::Current().GetImage(*access, AccessIdentifier) : nullptr;
}

const std::vector<ConnectionField>& GetRectTransform::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ValueLink<UIAccess*, ElementLookupNode<engine::RectTransform>,
                  &ElementLookupNode<engine::RectTransform>::AdditionalProvider>("AdditionalProvider"),
        ValueLink<int, GetRectTransform, &GetRectTransform::GetAccessID>("GetAccessID"),
        ValueLink<engine::GameObject*, ElementLookupNode<engine::RectTransform>,
                  &ElementLookupNode<engine::RectTransform>::SceneObject>("SceneObject")};
    return fields;
}

engine::RectTransform* GetRectTransform::Value(Entity* entity) {
    UIAccess* access = ChosenAccess(AdditionalProvider, *this, "AdditionalProvider", entity, true);
    const int id = PullValue<int>(GetAccessID, *this, "GetAccessID", entity);
    return access ? IUINodeAccess::Current().GetRectTransform(*access, id) : nullptr;
}

const std::vector<ConnectionField>& GetTextLabel::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ValueLink<UIAccess*, ElementLookupNode<engine::TextLabel>,
                  &ElementLookupNode<engine::TextLabel>::AdditionalProvider>("AdditionalProvider"),
        ValueLink<engine::GameObject*, ElementLookupNode<engine::TextLabel>,
                  &ElementLookupNode<engine::TextLabel>::SceneObject>("SceneObject")};
    return fields;
}

engine::TextLabel* GetTextLabel::Value(Entity* entity) {
    UIAccess* access = ChosenAccess(AdditionalProvider, *this, "AdditionalProvider", entity, true);
    return access ? IUINodeAccess::Current().GetTextLabel(*access, AccessIdentifier) : nullptr;
}

const std::vector<ConnectionField>& GetImageFillAmount::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = {
        ValueLink<engine::Image*, GetImageFillAmount, &GetImageFillAmount::Image>("Image")};
    return fields;
}

float GetImageFillAmount::Value(Entity* entity) {
    return Required<engine::Image>(Image, *this, "Image", entity).fillAmount();
}

const std::vector<ConnectionField>& SetImageFillAmountNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        WithLinks(InterDecision::ConnectionFields(),
                  {ValueLink<engine::Image*, SetImageFillAmountNode, &SetImageFillAmountNode::Image>("Image"),
                   ValueLink<float, SetImageFillAmountNode, &SetImageFillAmountNode::Progress>("Progress")});
    return fields;
}

void SetImageFillAmountNode::Run(Entity* entity) {
    engine::Image& image = Required<engine::Image>(Image, *this, "Image", entity);
    image.SetFillAmount(PullValue<float>(Progress, *this, "Progress", entity));
    RunNext(entity);
}

const std::vector<ConnectionField>& SetImageSprite::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        WithLinks(InterDecision::ConnectionFields(),
                  {ValueLink<engine::Image*, SetImageSprite, &SetImageSprite::Image>("Image"),
                   ValueLink<std::shared_ptr<engine::Sprite>, SetImageSprite, &SetImageSprite::Sprite>("Sprite")});
    return fields;
}

void SetImageSprite::Run(Entity* entity) {
    engine::Image& image = Required<engine::Image>(Image, *this, "Image", entity);
    image.SetSprite(PullValue<std::shared_ptr<engine::Sprite>>(Sprite, *this, "Sprite", entity));
    RunNext(entity);
}

const std::vector<ConnectionField>& SetTextLabel::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        WithLinks(InterDecision::ConnectionFields(),
                  {ValueLink<engine::TextLabel*, SetTextLabel, &SetTextLabel::TextLabel>("TextLabel"),
                   ValueLink<std::string, SetTextLabel, &SetTextLabel::Text>("Text")});
    return fields;
}

void SetTextLabel::Run(Entity* entity) {
    engine::TextLabel& label = Required<engine::TextLabel>(TextLabel, *this, "TextLabel", entity);
    label.SetText(PullValue<std::string>(Text, *this, "Text", entity));
    RunNext(entity);
}

const std::vector<ConnectionField>& EnableDisableGameObjectNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields = WithLinks(
        InterDecision::ConnectionFields(),
        {ValueLink<engine::GameObject*, EnableDisableGameObjectNode, &EnableDisableGameObjectNode::In>("In")});
    return fields;
}

void EnableDisableGameObjectNode::Run(Entity* entity) {
    Required<engine::GameObject>(In, *this, "In", entity).SetActive(Enable);
    RunNext(entity);
}

const std::vector<ConnectionField>& ReactOnButtonByNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        WithLinks(InterDecision::ConnectionFields(),
                  {ValueLink<engine::Button*, ReactOnButtonByNode, &ReactOnButtonByNode::Button>("Button"),
                   StepLink<ReactOnButtonByNode, &ReactOnButtonByNode::ReactionNode>("ReactionNode")});
    return fields;
}

void ReactOnButtonByNode::Run(Entity* entity) {
    engine::Button& button = Required<engine::Button>(Button, *this, "Button", entity);
    if (!ReactionNode) ThrowUnconnected(*this, "ReactionNode");
    // The handle stops resolving once the graph is gone.
    NodeHandle reaction = ReactionNode->Handle();
    button.onClick.AddListener([reaction, entity] {
        if (auto node = reaction.lock()) node->Execute(entity);
    });
    RunNext(entity);
}

const std::vector<ConnectionField>& ReactOnButtonByStrategy::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        WithLinks(InterDecision::ConnectionFields(),
                  {ValueLink<engine::Button*, ReactOnButtonByStrategy, &ReactOnButtonByStrategy::Button>("Button")});
    return fields;
}

void ReactOnButtonByStrategy::Init() {
    if (StrategyOnClick) StrategyOnClick->Init();
}

void ReactOnButtonByStrategy::Run(Entity* entity) {
    engine::Button& button = Required<engine::Button>(Button, *this, "Button", entity);
    std::weak_ptr<Strategies::Strategy> strategy = StrategyOnClick;
    button.onClick.AddListener([strategy, entity] {
        if (auto s = strategy.lock()) s->Execute(entity);
    });
    RunNext(entity);
}

const std::vector<ConnectionField>& ExecuteShowUICommandNode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        WithLinks(InterDecision::ConnectionFields(),
                  {ValueLink<int, ExecuteShowUICommandNode, &ExecuteShowUICommandNode::UIViewType>("UIViewType")});
    return fields;
}

void ExecuteShowUICommandNode::Run(Entity* entity) {
    Commands::ShowUICommand command;
    command.UIViewType = PullValue<int>(UIViewType, *this, "UIViewType", entity);
    command.MultyView = false;
    entity->GetWorld()->Command(command);
    RunNext(entity);
}

const std::vector<ConnectionField>& HideUINode::ConnectionFields() const {
    static const std::vector<ConnectionField> fields =
        WithLinks(InterDecision::ConnectionFields(),
                  {ValueLink<Entity*, HideUINode, &HideUINode::AdditionalEntity>("AdditionalEntity")});
    return fields;
}

void HideUINode::Run(Entity* entity) {
    Entity* chosen = ChosenEntity(AdditionalEntity, *this, "AdditionalEntity", entity);
    if (!chosen) throw InvalidOperationException("node " + TitleOfNode() + ": AdditionalEntity gave no entity");
    chosen->Command(Commands::HideUICommand{.UIViewType = 0});
    RunNext(entity);
}

}  // namespace Strategies
