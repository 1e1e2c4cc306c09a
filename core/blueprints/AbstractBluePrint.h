#pragma once
// The base of an authored asset that carries one piece of data of type T. It
// makes no T itself: a subclass creates or loads `data` and says how it is
// handed out.
#include <memory>

#include "engine/base/Object.h"

namespace ZEMTFramework::Engine {

template <class T>
class AbstractBluePrint : public engine::Object {
public:
    virtual std::shared_ptr<T> GetData() = 0;

protected:
    std::shared_ptr<T> data;
};

}  // namespace ZEMTFramework::Engine
