#pragma once
// The one exception base of the program: every failure carries a Czech (or platform) message in UTF-8.
#include <stdexcept>
#include <string>

namespace velorin {

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A computation refused for a reason that lies outside its values (a number or a matrix too large for
// memory): never an answer about them, so nothing that turns failures into such answers catches it.
class EOdmitnuti : public Exception {
public:
    using Exception::Exception;
};

} // namespace velorin
