/*
 * Edits the point lists of lines and trails and sets their end colours; bad indices are caught
 * before the vector is touched.
 */
#include "engine/render-state/LineRenderer.h"

#include <string>

#include "engine/base/Log.h"

namespace engine {

void detail::Strip::SetColors(const Color& start, const Color& end) {
    // The alphas go in as keys of their own because the gradient ignores the alpha of colour keys.
    // The gradient's mode is left as it was.
    colorGradient.SetKeys({{start, 0.f}, {end, 1.f}}, {{start.a, 0.f}, {end.a, 1.f}});
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the list instead of wrapping to a huge size.
    positions_.resize(count > 0 ? static_cast<std::size_t>(count) : 0, glm::vec3(0.f));
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer: position index " + std::to_string(index) + " is outside 0.." +
                   std::to_string(positionCount() - 1));
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    // Unlike SetPosition, a bad index is not logged; it reads as the origin.
    if (index < 0 || index >= positionCount()) return glm::vec3(0.f);
    return positions_[static_cast<std::size_t>(index)];
}

void TrailRenderer::AddPosition(const glm::vec3& position) {
    if (emitting) positions_.push_back(position);
}

glm::vec3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return glm::vec3(0.f);
    return positions_[static_cast<std::size_t>(index)];
}

}  // namespace engine
