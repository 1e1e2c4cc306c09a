#pragma once
// Nodes for graphs that run on a UI entity: find the view's elements by
// identifier, change them, react to button clicks, show and hide windows.
// Lookups run on the access component their optional access input yields,
// else on the graph entity's UIAccessProviderComponent (IUINodeAccess).
#include <functional>
#include <memory>
#include <string>

#include "strategies/graph/GraphModel.h"
#include "strategies/graph/ValueNodes.h"
#include "strategies/nodes/UINodeAccess.h"

namespace engine {
class Component;
class GameObject;
struct Sprite;
}  // namespace engine

namespace Strategies {

using GetComponentFromNode = std::function<engine::Component*(Entity*)>;

// The scene object of the element a lookup node finds; the lookup sets the
// delegate when it initialises (the last one initialised wins).
class GetGameObjectMetaNode : public GenericNode<engine::GameObject*> {
public:
    Strategies::GetComponentFromNode GetComponentFromNode;
    std::string TitleOfNode() const override { return "GetGameObjectMetaNode"; }
    engine::GameObject* Value(Entity* entity) override;
};

class GetUIAccessNode : public GenericNode<UIAccess*> {
public:
    NodeLink AdditionalAccess = nullptr;
    int UIAccessIdentifier = 0;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetUIAccess"; }
    UIAccess* Value(Entity* entity) override;
};

class GetUIAccessNodeGeneric : public GenericNode<UIAccess*> {
public:
    NodeLink AdditionalAccess = nullptr;
    NodeLink ID = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetUIAccessNodeGeneric"; }
    UIAccess* Value(Entity* entity) override;
};

class GetActorNode : public GenericNode<ZEMTFramework::Core::Actor*> {
public:
    NodeLink AdditionalUIAcccess = nullptr;
    int UIAccessIdentifier = 0;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetActorNode"; }
    ZEMTFramework::Core::Actor* Value(Entity* entity) override;
};

// A lookup whose SceneObject meta node yields the found element's object.
template <typename T>
class ElementLookupNode : public GenericNode<T*>, public IInitable {
public:
    NodeLink AdditionalProvider = nullptr;
    NodeLink SceneObject = nullptr;
    void Init() override;
};

class GetButtonNode : public ElementLookupNode<engine::Button> {
public:
    int AccessIdentifier = 0;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetButtonNode"; }
    engine::Button* Value(Entity* entity) override;
};

class GetImage : public ElementLookupNode<engine::Image> {
public:
    int AccessIdentifier = 0;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetImage"; }
    engine::Image* Value(Entity* entity) override;
};

class GetRectTransform : public ElementLookupNode<engine::RectTransform> {
public:
    NodeLink GetAccessID = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetRectTransform"; }
    engine::RectTransform* Value(Entity* entity) override;
};

class GetTextLabel : public ElementLookupNode<engine::TextLabel> {
public:
    int AccessIdentifier = 0;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetTextLabel"; }
    engine::TextLabel* Value(Entity* entity) override;
};

class GetImageFillAmount : public GenericNode<float> {
public:
    NodeLink Image = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetImageFillAmount"; }
    float Value(Entity* entity) override;
};

class SetImageFillAmountNode : public InterDecision {
public:
    NodeLink Image = nullptr;
    NodeLink Progress = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Set Image Fill Amount"; }

protected:
    void Run(Entity* entity) override;
};

class SetImageSprite : public InterDecision {
public:
    NodeLink Image = nullptr;
    NodeLink Sprite = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "SetImageSprite"; }

protected:
    void Run(Entity* entity) override;
};

class SetTextLabel : public InterDecision {
public:
    NodeLink TextLabel = nullptr;
    NodeLink Text = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "SetTextLabel"; }

protected:
    void Run(Entity* entity) override;
};

class EnableDisableGameObjectNode : public InterDecision {
public:
    NodeLink In = nullptr;
    bool Enable = true;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "EnableDisableGameObjectNode"; }

protected:
    void Run(Entity* entity) override;
};

// Each run adds one more click listener; a click runs ReactionNode with the
// graph entity of that run, once per run so far.
class ReactOnButtonByNode : public InterDecision {
public:
    NodeLink Button = nullptr;
    NodeLink ReactionNode = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "SetReactOnButtonByNode"; }

protected:
    void Run(Entity* entity) override;
};

class ReactOnButtonByStrategy : public InterDecision, public IInitable {
public:
    NodeLink Button = nullptr;
    std::shared_ptr<Strategies::Strategy> StrategyOnClick;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "ReactOnButtonByStrategy"; }
    void Init() override;

protected:
    void Run(Entity* entity) override;
};

// The global ShowUICommand to the graph entity's world.
class ExecuteShowUICommandNode : public InterDecision {
public:
    NodeLink UIViewType = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return " Execute ShowUICommand"; }

protected:
    void Run(Entity* entity) override;
};

// The local HideUICommand to the chosen entity only.
class HideUINode : public InterDecision {
public:
    NodeLink AdditionalEntity = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "HideUINode"; }

protected:
    void Run(Entity* entity) override;
};

}  // namespace Strategies
