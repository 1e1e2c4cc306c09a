#pragma once
#include "core/base/Exceptions.h"
#include "engine/ui/UI.h"

namespace Helpers {

struct ImageExtensions {
    // Replaces the image's alpha; red, green and blue stay.
    static void SetAlpha(engine::Image* image, float alpha) {
        if (!image) throw ZEMTFramework::Core::ArgumentNullException("image");
        engine::Color color = image->color;
        color.a = alpha;
        image->color = color;
    }
};

}  // namespace Helpers
