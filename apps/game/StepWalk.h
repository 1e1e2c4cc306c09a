#pragma once
// The story's scripted walks (the menu tour, the mini-game trip): a list of
// steps walked in order, each a member function of the walk that looks at
// the screen, taps, and says where the walk goes next.
#include <cstddef>
#include <iterator>

namespace game {

// One frame of the walk `w`: counts down `w.wait` (frames of looking at the
// screen), else runs `before` and the current step `w.step` from
// `W::kSteps` (the steps in the order of their names, the last name
// `Done`). True once the walk is done.
template <class W, class Before>
bool WalkOneFrame(W& w, Before before) {
    static_assert(std::size(W::kSteps) == static_cast<std::size_t>(W::Step::Done));
    if (w.step == W::Step::Done) return true;
    if (w.wait > 0) {
        --w.wait;
        return false;
    }
    before();
    // Through a pointer to the table: UBSan's bounds check misreads the index
    // into an array of member-function pointers and reports an address.
    void (W::*const* steps)() = W::kSteps;
    (w.*steps[static_cast<std::size_t>(w.step)])();
    return w.step == W::Step::Done;
}

}  // namespace game
