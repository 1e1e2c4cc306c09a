#pragma once
// Plain JSON content; the asset catalogue's type "Json" reads it.
#include <nlohmann/json.hpp>

#include "engine/base/Object.h"

namespace engine {

class JsonAsset : public Object {
public:
    nlohmann::json json;
};

}  // namespace engine
