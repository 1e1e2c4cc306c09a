/*
 * Searches a strategy's links depth first and reports the first fault as text, without executing a
 * node. Both searches mark a node Open while it is on their stack and Done once all it leads to
 * has been followed, so a link to an Open node closes a cycle and a Done node is not entered
 * again. One set of marks serves the searches from all the listed nodes, so cycles that the start
 * node does not reach are found too. ThrowOnBadValueLinks turns the value link result into an
 * exception.
 */
#include "strategies/graph/GraphChecks.h"

#include <unordered_map>
#include <vector>

#include "core/base/Exceptions.h"

namespace Strategies {

namespace {

// A node missing from the marks is in a third state: not visited yet.
enum class Mark { Open, Done };

// Depth-first over value links with an explicit stack, so a long chain of
// value nodes cannot exhaust the call stack either.
std::optional<std::string> FindCycleFrom(BaseDecisionNode* root, std::unordered_map<BaseDecisionNode*, Mark>& marks) {
    struct Frame {
        BaseDecisionNode* node;
        std::size_t next;
    };
    std::vector<Frame> stack{{root, 0}};
    marks[root] = Mark::Open;
    while (!stack.empty()) {
        // This reference is valid only until the push_back below, which may move the frames; the
        // next round fetches it again.
        Frame& top = stack.back();
        const auto& fields = top.node->ConnectionFields();
        if (top.next == fields.size()) {
            marks[top.node] = Mark::Done;
            stack.pop_back();
            continue;
        }
        // The position advances before the link is followed, so the frame goes on with the
        // following field when it is on top again.
        const ConnectionField& field = fields[top.next++];
        if (!field.IsValueLink()) continue;
        BaseDecisionNode* link = field.Access(*top.node);
        if (!link) continue;
        auto it = marks.find(link);
        // If A pulls B and B pulls A, the search from A opens both and then meets A still Open. If
        // two nodes pull the same value node, the second finds it Done, which is no fault.
        if (it != marks.end() && it->second == Mark::Open)
            return "node " + NodeName(*top.node) + ": its value link " + field.Name + " closes a cycle of value nodes";
        if (it == marks.end()) {
            marks[link] = Mark::Open;
            stack.push_back({link, 0});
        }
    }
    return std::nullopt;
}

// Depth-first over the steps run in the same call, with an explicit stack;
// a step to a node still open on the stack closes a runaway flow.
std::optional<RunawayFlow> FindRunawayFrom(BaseDecisionNode* root, std::unordered_map<BaseDecisionNode*, Mark>& marks) {
    struct Frame {
        BaseDecisionNode* node;
        std::vector<BaseDecisionNode*> steps;
        std::size_t next = 0;
    };
    std::vector<Frame> stack;
    auto open = [&](BaseDecisionNode* node) {
        marks[node] = Mark::Open;
        // The frame is pushed first so that the steps are collected straight into its own list.
        stack.push_back({node, {}});
        node->SameCallSteps(stack.back().steps);
    };
    open(root);
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next == top.steps.size()) {
            marks[top.node] = Mark::Done;
            stack.pop_back();
            continue;
        }
        BaseDecisionNode* step = top.steps[top.next++];
        if (!step) continue;
        auto it = marks.find(step);
        if (it == marks.end()) {
            // Opening a step may move the stack's frames, so `top` must not be used after this
            // call.
            open(step);
            continue;
        }
        // A Done step has already been followed without finding a runaway. An Open one is still on
        // the stack, so the search for `first` below needs no bounds check.
        if (it->second != Mark::Open) continue;
        // The flow from `step` up to here, and back to `step`; a long one is cut in the middle.
        std::size_t first = 0;
        while (stack[first].node != step) ++first;
        constexpr std::size_t kShown = 12;
        std::string flow;
        for (std::size_t i = first; i < stack.size(); ++i) {
            const std::size_t at = i - first, count = stack.size() - first;
            // With 20 nodes, positions 0 to 5 and 14 to 19 are written, position 6 becomes the
            // dots and 7 to 13 are left out. A flow of 12 or fewer is written whole.
            if (count > kShown && at >= kShown / 2 && at < count - kShown / 2) {
                if (at == kShown / 2) flow += " -> ...";
                continue;
            }
            flow += (flow.empty() ? "" : " -> ") + NodeName(*stack[i].node);
        }
        flow += " -> " + NodeName(*step);
        return RunawayFlow{
            step, "node " + NodeName(*step) + ": its flow comes back to it without a step that waits: " + flow};
    }
    return std::nullopt;
}

}  // namespace

std::optional<RunawayFlow> FindRunawayFlow(const BaseStrategy& strategy) {
    std::unordered_map<BaseDecisionNode*, Mark> marks;
    for (const NodeRef& node : strategy.nodes)
        if (!marks.contains(node.get()))
            if (auto flow = FindRunawayFrom(node.get(), marks)) return flow;
    return std::nullopt;
}

std::optional<std::string> FindBadValueLink(const BaseStrategy& strategy) {
    for (const NodeRef& node : strategy.nodes)
        for (const ConnectionField& field : node->ConnectionFields()) {
            if (!field.IsValueLink()) continue;
            BaseDecisionNode* link = field.Access(*node);
            // An unset value link passes, since a node may have a default for it, as
            // IsHaveComponentNode does.
            if (link && !field.Accepts(link))
                return "node " + NodeName(*node) + ": " + field.Name + " links to " + NodeName(*link) +
                       ", which gives another kind of value";
        }
    std::unordered_map<BaseDecisionNode*, Mark> marks;
    for (const NodeRef& node : strategy.nodes)
        if (!marks.contains(node.get()))
            if (auto fault = FindCycleFrom(node.get(), marks)) return fault;
    return std::nullopt;
}

void ThrowOnBadValueLinks(const BaseStrategy& strategy) {
    if (auto fault = FindBadValueLink(strategy))
        throw ZEMTFramework::Core::InvalidOperationException("strategy " + strategy.GetName() + ", " + *fault);
}

}  // namespace Strategies
