/*
 * Declares value nodes and action nodes that meet through links. A value node answers Value with
 * an access, an actor, an element, a scene object or a number, while an action node derives from
 * InterDecision and does its work in the protected Run. An action such as SetTextLabel holds one
 * link to the node that finds its target and another to the node that supplies the new content.
 * Lookups built on ElementLookupNode also take part in initialisation, because that step connects
 * them to the meta node that hands out their scene object. Links start as null, and plain fields
 * such as AccessIdentifier are settings kept in the node itself.
 */
#pragma once
// Nodes for graphs that run on a UI entity: find the view's elements by
// identifier, change them, react to button clicks, show and hide windows.
// Lookups run on the access component their optional access input yields,
// else on the graph entity's UIAccessProviderComponent (IUINodeAccess).
#include <functional>
#include <memory>
#include <string>

#include "engine/Fwd.h"
#include "strategies/graph/GraphModel.h"
#include "strategies/graph/ValueNodes.h"
#include "strategies/nodes/UINodeAccess.h"

namespace Strategies {

using GetComponentFromNode = std::function<engine::Component*(Entity*)>;

// The scene object of the element a lookup node finds; the lookup sets the
// delegate when it initialises (the last one initialised wins).
ZEMT_DOC(Doc::Strategy, Doc::UI, "gives the scene object of a UI element")
class GetGameObjectMetaNode : public GenericNode<engine::GameObject*> {
public:
    // Empty until a lookup's Init fills it, so this node can't give an object before the graph is
    // initialised. The type is written with its namespace because the member has the same name and
    // hides the alias inside the class.
    Strategies::GetComponentFromNode GetComponentFromNode;
    std::string TitleOfNode() const override { return "GetGameObjectMetaNode"; }
    engine::GameObject* Value(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::UI, "gives the UI access of the entity")
class GetUIAccessNode : public GenericNode<UIAccess*> {
public:
    NodeLink AdditionalAccess = nullptr;
    // A number stored in the node, so one node instance asks for the same access on each pull
    // unless the field is changed.
    int UIAccessIdentifier = 0;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetUIAccess"; }
    UIAccess* Value(Entity* entity) override;
};

// Differs from GetUIAccessNode in where the identifier comes from: here it arrives through the ID
// link, so another node can choose it at run time. The result is again a UIAccess, not a single
// widget.
ZEMT_DOC(Doc::Strategy, Doc::UI, "gives a UI element of the entity's UI access by its kind")
class GetUIAccessNodeGeneric : public GenericNode<UIAccess*> {
public:
    NodeLink AdditionalAccess = nullptr;
    NodeLink ID = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetUIAccessNodeGeneric"; }
    UIAccess* Value(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::UI, "gives the actor of the graph entity")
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
    // Points to the GetGameObjectMetaNode that Init prepares. Two lookups sharing one meta node
    // overwrite each other's delegate, so give each lookup its own when both objects are needed.
    NodeLink SceneObject = nullptr;
    // Only declared in this header, so a lookup for a new element type links only once Init is
    // instantiated for that type. Value is left to the derived classes, which know the element
    // kind and how it is identified.
    void Init() override;
};

ZEMT_DOC(Doc::Strategy, Doc::UI, "gives a button of the entity's UI access")
class GetButtonNode : public ElementLookupNode<engine::Button> {
public:
    int AccessIdentifier = 0;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetButtonNode"; }
    engine::Button* Value(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::UI, "gives an image of the entity's UI access")
class GetImage : public ElementLookupNode<engine::Image> {
public:
    int AccessIdentifier = 0;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetImage"; }
    engine::Image* Value(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::UI, "gives a rect transform of the entity's UI access")
class GetRectTransform : public ElementLookupNode<engine::RectTransform> {
public:
    // A link where the button, image and label lookups keep a stored int, so the identifier can
    // differ from one pull to the next.
    NodeLink GetAccessID = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetRectTransform"; }
    engine::RectTransform* Value(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::UI, "gives a text label of the entity's UI access")
class GetTextLabel : public ElementLookupNode<engine::TextLabel> {
public:
    int AccessIdentifier = 0;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetTextLabel"; }
    engine::TextLabel* Value(Entity* entity) override;
};

// The reading counterpart of SetImageFillAmountNode: it is pulled for a float and has no Run, so
// it takes no place in the order of actions.
ZEMT_DOC(Doc::Strategy, Doc::UI, "GetImageFillAmount")
class GetImageFillAmount : public GenericNode<float> {
public:
    NodeLink Image = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetImageFillAmount"; }
    float Value(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::UI, "SetImageFillAmountNode")
class SetImageFillAmountNode : public InterDecision {
public:
    NodeLink Image = nullptr;
    // Linked rather than stored, so the same node can show a changing amount each time it runs.
    NodeLink Progress = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Set Image Fill Amount"; }

protected:
    void Run(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::UI, "sets the sprite of an image")
class SetImageSprite : public InterDecision {
public:
    NodeLink Image = nullptr;
    NodeLink Sprite = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "SetImageSprite"; }

protected:
    void Run(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::UI, "SetTextLabel")
class SetTextLabel : public InterDecision {
public:
    NodeLink TextLabel = nullptr;
    NodeLink Text = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "SetTextLabel"; }

protected:
    void Run(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::UI, "EnableDisableGameObjectNode")
class EnableDisableGameObjectNode : public InterDecision {
public:
    NodeLink In = nullptr;
    // A fixed setting, not an input: one node either enables or disables. A graph that needs both
    // directions uses two nodes, one with true and one with false.
    bool Enable = true;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "EnableDisableGameObjectNode"; }

protected:
    void Run(Entity* entity) override;
};

// Each run adds one more click listener; a click runs ReactionNode with the
// graph entity of that run, once per run so far.
ZEMT_DOC(Doc::Strategy, Doc::UI, "runs a node when a button is clicked")
class ReactOnButtonByNode : public InterDecision {
public:
    NodeLink Button = nullptr;
    // Runs later, on the click, and not as a part of this node's own Run. Whatever it needs must
    // therefore still be valid at the time of the click.
    NodeLink ReactionNode = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "SetReactOnButtonByNode"; }

protected:
    // Listeners add up: after three runs, one click runs ReactionNode three times. Place the node
    // where it runs once per button unless repeated reactions are wanted.
    void Run(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::UI, "ReactOnButtonByStrategy")
class ReactOnButtonByStrategy : public InterDecision, public IInitable {
public:
    NodeLink Button = nullptr;
    // Shared ownership keeps the strategy alive at least as long as this node holds it. It is a
    // whole strategy of its own, where ReactOnButtonByNode links to a node.
    std::shared_ptr<Strategies::Strategy> StrategyOnClick;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "ReactOnButtonByStrategy"; }
    // ReactOnButtonByNode has no such step; this node is IInitable as well as an action, so it
    // takes part in graph initialisation before it runs.
    void Init() override;

protected:
    void Run(Entity* entity) override;
};

// The global ShowUICommand to the graph entity's world.
ZEMT_DOC(Doc::Strategy, Doc::UI, "sends the show UI command of a window")
class ExecuteShowUICommandNode : public InterDecision {
public:
    // The window to show comes through a link, so one node can open different windows depending on
    // what feeds it.
    NodeLink UIViewType = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return " Execute ShowUICommand"; }

protected:
    void Run(Entity* entity) override;
};

// The local HideUICommand to the chosen entity only.
ZEMT_DOC(Doc::Strategy, Doc::UI, "HideUINode")
class HideUINode : public InterDecision {
public:
    // Hiding is addressed to one entity, unlike showing, which goes to a world. The link lets a
    // graph running on one entity close the window of another.
    NodeLink AdditionalEntity = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "HideUINode"; }

protected:
    void Run(Entity* entity) override;
};

}  // namespace Strategies
