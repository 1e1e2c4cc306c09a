#pragma once
// The failure kinds the framework raises. Messages are carried word for word.
#include <stdexcept>
#include <string>

namespace ZEMTFramework::Core {

class ZEMTException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An operation not valid in the object's current state.
class InvalidOperationException : public ZEMTException {
public:
    using ZEMTException::ZEMTException;
};

// A key that is not in a map.
class KeyNotFoundException : public ZEMTException {
public:
    using ZEMTException::ZEMTException;
};

// A value of the wrong type.
class InvalidCastException : public ZEMTException {
public:
    using ZEMTException::ZEMTException;
};

// A bad argument.
class ArgumentException : public ZEMTException {
public:
    using ZEMTException::ZEMTException;
};

// A missing argument.
class ArgumentNullException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

// An index or size outside its range.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

// A failed framework assertion.
class AssertionException : public ZEMTException {
public:
    using ZEMTException::ZEMTException;
};

// A member that was declared and never written.
class NotImplementedException : public ZEMTException {
public:
    NotImplementedException() : ZEMTException("The method or operation is not implemented.") {}
    using ZEMTException::ZEMTException;
};

// An operation this build does not provide.
class NotSupportedException : public ZEMTException {
public:
    using ZEMTException::ZEMTException;
};

}  // namespace ZEMTFramework::Core
