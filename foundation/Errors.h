#pragma once
// The error kinds of the system. Every one carries its message text, which is the payload of an
// error report; where a routine fixes a message, that text is used as it stands.
#include <stdexcept>
#include <string>

namespace hv {

class HvError : public std::runtime_error {
public:
    explicit HvError(const std::string& message) : std::runtime_error(message) {}
    std::string getMessage() const { return what(); }
};

// A text that is not a number of the required form.
class NumberFormatError : public HvError {
public:
    using HvError::HvError;
};

// An index outside a list, array or text.
class IndexError : public HvError {
public:
    using HvError::HvError;
};

// A required object that is absent.
class MissingObjectError : public HvError {
public:
    using HvError::HvError;
};

// An argument outside what a routine accepts.
class InvalidArgumentError : public HvError {
public:
    using HvError::HvError;
};

// A file that cannot be opened, read or written.
class IoError : public HvError {
public:
    using HvError::HvError;
};

// An operation that a class does not support.
class UnsupportedOperationError : public HvError {
public:
    using HvError::HvError;
};

// A missing resource text or data-file pointer; `error` holds the message.
class RCException : public HvError {
public:
    explicit RCException(const std::string& message) : HvError(message), error(message) {}
    std::string getError() const { return error; }
    std::string error;
};

}  // namespace hv
