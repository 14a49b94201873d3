#pragma once
// The one exception base of the program: every failure carries a Czech (or platform) message in UTF-8.
#include <stdexcept>
#include <string>

namespace velorin {

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace velorin
