/*
 * Runs the layout pass and holds the groups that take part in it. For each axis, sizes are
 * gathered from the leaves up, then controllers set rectangles from the root down; positions are
 * synced once both axes are done. A group's horizontal input step also collects the child list
 * that its later steps read, so it has to run first. Setters outside the pass only mark the canvas
 * layout dirty.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

bool rebuilding = false;

// Restores the earlier value instead of false, so the end of a nested rebuild does not clear the
// flag for the outer one.
struct RebuildScope {
    bool previous;
    RebuildScope() : previous(rebuilding) { rebuilding = true; }
    ~RebuildScope() { rebuilding = previous; }
};

// A component that is not a Behaviour has no enabled state to check, so being alive is enough.
bool Live(const Component* c) {
    if (!Object::IsAlive(c)) return false;
    auto* b = dynamic_cast<const Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
}

template <class I, class F>
void ForEachLive(const GameObject* go, F&& f) {
    for (auto& c : go->components())
        if (Live(c.get()))
            if (auto* i = dynamic_cast<I*>(c.get())) f(i);
}

// Leaves out inactive children and those where a live LayoutElement asks to be ignored. A disabled
// LayoutElement has no say.
bool TakesPartInLayout(const RectTransform* rt) {
    if (!rt || !rt->gameObject()->activeInHierarchy()) return false;
    bool ignored = false;
    ForEachLive<LayoutElement>(rt->gameObject(), [&](LayoutElement* e) { ignored = ignored || e->ignoreLayout(); });
    return !ignored;
}

// The highest priority wins and equal priorities take the larger value. A negative value means no
// opinion and does not raise the priority to beat. With 50 and 80 at priority 0 and -1 at priority
// 1 the result is 80; were the last one 30, the result would be 30. The fallback is returned when
// nobody answers.
float LayoutProperty(const RectTransform* rt, float (ILayoutElement::*getter)() const, float fallback) {
    float value = fallback;
    int best = INT_MIN;
    ForEachLive<ILayoutElement>(rt->gameObject(), [&](ILayoutElement* e) {
        const int priority = e->layoutPriority();
        if (priority < best) return;
        const float v = (e->*getter)();
        if (v < 0.f) return;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    });
    return value;
}

// Children go first because a group adds up the sizes its children report. A child without a
// RectTransform ends the walk for its whole subtree.
void CalculateInputs(RectTransform* rt, int axis) {
    if (!rt->gameObject()->activeInHierarchy()) return;
    for (Transform* child : rt->transform()->children())
        if (auto* c = child->gameObject()->GetComponent<RectTransform>()) CalculateInputs(c, axis);
    ForEachLive<ILayoutElement>(rt->gameObject(), [&](ILayoutElement* e) {
        if (axis == 0) e->CalculateLayoutInputHorizontal();
        else e->CalculateLayoutInputVertical();
    });
}

// Works from parent to child, the reverse of CalculateInputs: an object needs its final size
// before it can arrange its own children.
void SetLayout(RectTransform* rt, int axis) {
    if (!rt->gameObject()->activeInHierarchy()) return;
    // Self controllers first: a group then places children in the final size.
    std::vector<Handle<Component>> controllers;
    // The first pass gathers self controllers, the second the rest. They are all gathered before
    // any runs, so a controller that changes the object's components does not disturb the walk
    // over them.
    for (int pass = 0; pass < 2; ++pass)
        ForEachLive<ILayoutController>(rt->gameObject(), [&](ILayoutController* c) {
            if (c->isSelfController() == (pass == 0)) controllers.emplace_back(dynamic_cast<Component*>(c));
        });
    for (auto& h : controllers)
        if (auto* c = dynamic_cast<ILayoutController*>(h.Get())) {
            if (axis == 0) c->SetLayoutHorizontal();
            else c->SetLayoutVertical();
        }
    for (Transform* child : rt->transform()->children())
        if (auto* c = child->gameObject()->GetComponent<RectTransform>()) SetLayout(c, axis);
}

void SyncPositions(RectTransform* rt) {
    rt->SyncLocalPosition();
    for (Transform* child : rt->transform()->children())
        if (auto* c = child->gameObject()->GetComponent<RectTransform>()) SyncPositions(c);
}

}  // namespace

// ---- LayoutRebuilder -----------------------------------------------------------

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!Object::IsAlive(root)) return;
    RebuildScope scope;
    // The horizontal axis is finished before the vertical one starts, because heights can depend
    // on widths: a flexible grid counts its rows from the width it was just given.
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(root, axis);
        SetLayout(root, axis);
    }
    SyncPositions(root);
}

// The argument is not used; the canvas layout is marked dirty as a whole, not just one subtree.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform*) { Canvas::SetLayoutDirty(); }
bool LayoutRebuilder::isRebuilding() { return rebuilding; }

// ---- LayoutUtility -------------------------------------------------------------

float LayoutUtility::GetMinSize(const RectTransform* rt, int axis) {
    return LayoutProperty(rt, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0.f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rt, int axis) {
    // Keeps the preferred size from falling below the minimum: a minimum of 40 with a preferred
    // size of 25 gives 40.
    const float min = GetMinSize(rt, axis);
    return std::max(
        min, LayoutProperty(rt, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0.f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rt, int axis) {
    return LayoutProperty(rt, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0.f);
}

// ---- LayoutElement -------------------------------------------------------------

void LayoutElement::Set(float& field, float v) {
    field = v;
    Canvas::SetLayoutDirty();
}
void LayoutElement::SetIgnoreLayout(bool value) {
    ignoreLayout_ = value;
    Canvas::SetLayoutDirty();
}
void LayoutElement::SetLayoutPriority(int v) {
    priority_ = v;
    Canvas::SetLayoutDirty();
}
// Enabling or disabling changes which elements ForEachLive visits, so either one can change the
// result.
void LayoutElement::OnEnable() { Canvas::SetLayoutDirty(); }
void LayoutElement::OnDisable() { Canvas::SetLayoutDirty(); }

// ---- LayoutGroup ---------------------------------------------------------------

void LayoutGroup::Changed() const { Canvas::SetLayoutDirty(); }
void LayoutGroup::SetPadding(const RectOffset& value) {
    padding_ = value;
    Changed();
}
void LayoutGroup::SetChildAlignment(TextAnchor value) {
    childAlignment_ = value;
    Changed();
}
void LayoutGroup::OnEnable() { Changed(); }
void LayoutGroup::OnDisable() { Changed(); }

RectTransform* LayoutGroup::rectTransform() const { return GetComponent<RectTransform>(); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list is rebuilt in this step only, in sibling order. The vertical input step and both
    // placing steps reuse it, so an override has to call this before reading rectChildren.
    rectChildren_.clear();
    for (Transform* child : transform()->children()) {
        auto* rt = child->gameObject()->GetComponent<RectTransform>();
        if (TakesPartInLayout(rt)) rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // The result is 0 for left or top, 0.5 for the middle and 1 for right or bottom. Value 5 is
    // column 2, row 1, which gives 1 horizontally and 0.5 vertically.
    const int a = static_cast<int>(childAlignment_);
    // The alignments run row by row through a 3 by 3 grid.
    const int column = a % 3, row = a / 3;
    return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    // With a width of 200, padding of 10 on each side and 100 of content, 120 is required and 80
    // is left over; centred, the content starts at 10 + 40 = 50. The surplus is negative when the
    // content is too large, so centred content then spills over both sides.
    const float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rectTransform()->rect().size()[axis];
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
    SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    // The vertical axis is measured from the top edge, so a larger position is further down.
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

// ---- horizontal and vertical ---------------------------------------------------

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value) {
    spacing_ = value;
    Changed();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool control, bool expand,
                                                    float& min, float& preferred, float& flexible) const {
    // A child whose size is not controlled reports its current size as both minimum and preferred,
    // so the group reserves exactly that much for it.
    if (!control) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0.f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives every child at least one share of the spare room, while a larger
    // flexible value keeps its lead.
    if (expand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.f;
    // True when the axis runs across the stacking direction: the width of a vertical group or the
    // height of a horizontal one.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        // Across the stack the largest child decides; along it the children and gaps add up.
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after each child, one too many. Padding 20, children of 50 and 30 and
    // spacing 5 give 20 + 55 + 35 - 5 = 105. An empty group added no gap, so nothing is taken
    // back.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform()->rect().size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const std::size_t count = rectChildren().size();
    // Reversal affects placement only; the totals do not depend on the order.
    auto childAt = [&](std::size_t i) { return rectChildren()[reverseArrangement ? count - 1 - i : i]; };
    if (alongOtherAxis) {
        const float innerSize = size - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
        for (std::size_t i = 0; i < count; ++i) {
            RectTransform* child = childAt(i);
            float min, preferred, flexible;
            GetChildSizes(child, axis, control, expand, min, preferred, flexible);
            // Flexible children may fill the inner size, others stop at their preferred size. With
            // size 200, padding 20, minimum 30 and preferred 100, the result is 180 when flexible
            // and 100 when not. The inner max keeps the upper bound from dropping below the
            // minimum, which std::clamp requires.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0.f ? size : preferred));
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its slot: a child of 100 in a
                // slot of 180 moves by 40 when centred.
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float itemFlexibleMultiplier = 0.f;
    const float totalMin = axis == 0 ? minWidth() : minHeight();
    const float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
    const float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
    const float surplus = size - totalPreferred;
    if (surplus > 0.f) {
        // With no flexible child the whole row or column moves by the alignment. GetStartOffset
        // adds the padding itself, so it is taken out of the total here. Otherwise the surplus is
        // shared out by flexible value: 60 over a total of 3 gives 20 per unit, so a child with 2
        // grows by 40.
        if (totalFlexible == 0.f)
            pos = GetStartOffset(
                axis, totalPreferred - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical()));
        else itemFlexibleMultiplier = surplus / totalFlexible;
    }
    float minMaxLerp = 0.f;
    // Between the two totals every child shrinks by the same proportion. With totals of 100 and
    // 200 and a size of 150 the factor is 0.5, so a child with minimum 40 and preferred 80 gets
    // 60. Below the total minimum the factor stays 0 and the children overflow. Equal totals skip
    // the division by zero.
    if (totalMin != totalPreferred) minMaxLerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.f, 1.f);
    for (std::size_t i = 0; i < count; ++i) {
        RectTransform* child = childAt(i);
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * itemFlexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so a child that is not controlled
        // still takes up its full share.
        pos += childSize + spacing_;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base call fills the child list that CalcAlongAxis loops over, so it has to come first.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// ---- grid ----------------------------------------------------------------------

namespace {
// Rounds up for positive counts: 7 items in lines of 3 need 3 lines.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
// One gap is added to the space because n cells have n - 1 gaps between them. Space 330 with
// padding 20, cells of 100 and gaps of 5 gives 315.001 / 105, so 3 cells. The small extra keeps an
// exact fit from being rounded down to one cell fewer. At least one cell is always reported.
int CellsThatFit(float space, float cell, float gap, int paddingTotal) {
    if (cell + gap <= 0.f) return INT_MAX;
    return std::max(
        1, static_cast<int>(std::floor((space - static_cast<float>(paddingTotal) + gap + 0.001f) / (cell + gap))));
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren().size());
    const int count = std::max(constraintCount, 1);
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, count);
    } else {
        minColumns = 1;
        // Aims for a roughly square grid: 10 children prefer 4 columns, though one column is
        // enough as a minimum.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float pad = static_cast<float>(padding().horizontal());
    // The last column has no gap after it: 3 columns of 100 with gaps of 5 and padding 20 need 20
    // + 315 - 5 = 330. The flexible size of -1 is negative, so LayoutProperty passes over it.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1.f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren().size());
    const int count = std::max(constraintCount, 1);
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, count);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = count;
    } else {
        // Reads the width that the horizontal step has already set; with 10 children and 3 columns
        // that fit, 4 rows are needed.
        const int columns = CellsThatFit(rectTransform()->rect().width, cellSize.x, spacing.x, padding().horizontal());
        minRows = CeilDiv(n, columns);
    }
    const float min =
        static_cast<float>(padding().vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(min, min, -1.f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int n = static_cast<int>(rectChildren().size());
    if (axis == 0) {
        // Sizes first; positions need both axes and are set in the vertical step.
        for (RectTransform* child : rectChildren()) {
            // Both anchors sit at the parent's top left corner, so the size delta set next is the
            // full cell size.
            child->SetAnchors({0.f, 1.f}, {0.f, 1.f});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    const glm::vec2 size = rectTransform()->rect().size();
    const int count = std::max(constraintCount, 1);
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = count;
        cellCountY = n > cellCountX ? CeilDiv(n, cellCountX) : 1;
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = count;
        cellCountX = n > cellCountY ? CeilDiv(n, cellCountY) : 1;
    } else {
        cellCountX = CellsThatFit(size.x, cellSize.x, spacing.x, padding().horizontal());
        cellCountY = CellsThatFit(size.y, cellSize.y, spacing.y, padding().vertical());
    }
    // The corner's value holds two choices: the remainder picks left or right, the quotient top or
    // bottom. Value 3 gives 1 and 1, which mirrors both axes.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts the columns and rows really used, so a partly filled grid is aligned by its
        // contents: 2 children with room for 5 columns count as 2. The per-line count above stays
        // unclamped because it decides where lines wrap.
        actualX = std::clamp(cellCountX, 1, std::max(n, 1));
        actualY = std::clamp(cellCountY, 1, std::max(CeilDiv(n, cellsPerMainAxis), 1));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(n, 1));
        actualX = std::clamp(cellCountX, 1, std::max(CeilDiv(n, cellsPerMainAxis), 1));
    }
    const glm::vec2 required(static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                             static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
    const glm::vec2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int posX, posY;
        if (startAxis == Axis::Horizontal) {
            // With 3 cells per line, child 7 lands in column 1 of row 2.
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Mirrors within the used cells: with 3 columns in use, column 0 becomes column 2.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        RectTransform* child = rectChildren()[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(posX), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(posY), cellSize.y);
    }
}

// ---- ContentSizeFitter ---------------------------------------------------------

void ContentSizeFitter::OnEnable() { Canvas::SetLayoutDirty(); }

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    auto* rt = GetComponent<RectTransform>();
    // An unconstrained axis keeps whatever size the rectangle already has.
    if (mode == FitMode::Unconstrained || !rt) return;
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    // The cast relies on RectTransform::Axis numbering horizontal as 0 and vertical as 1, like the
    // axis argument here.
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace engine
