// Test helper: expects an action to throw engine::FatalError whose message
// contains every given fragment (file names, field names).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/fatal_error.h"

namespace testing_support {

inline void expectFatal(const std::function<void()>& action, const std::vector<std::string>& fragments) {
  try {
    action();
    ADD_FAILURE() << "no FatalError was thrown";
  } catch (const engine::FatalError& error) {
    const std::string message = error.what();
    for (const std::string& fragment : fragments) {
      EXPECT_NE(message.find(fragment), std::string::npos)
          << "message: " << message << "\nexpected to contain: " << fragment;
    }
  }
}

inline void expectFatal(const std::function<void()>& action, std::initializer_list<std::string> fragments) {
  expectFatal(action, std::vector<std::string>(fragments));
}

}  // namespace testing_support
