#pragma once
// A result that does not fit: a price in cents beyond int, a pooled array
// that is full.
#include <stdexcept>

namespace Helpers {

class OverflowException : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

}  // namespace Helpers
