#pragma once
#include <stdexcept>
#include <string>

namespace engine::content {

/// A content file that cannot be used: the message names the file and the place inside it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::content
