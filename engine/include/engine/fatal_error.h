// The error for broken start-up data (missing or unparsable assets, bad
// settings). It is not meant to be recovered from; the message names the file.
#pragma once

#include <stdexcept>

namespace engine {

struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace engine
