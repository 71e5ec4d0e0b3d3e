// Errors of typed access to package-built objects: bad indexes and failed casts.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace ui {

class IndexError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

class InvalidCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
// Readable C++ name of a type ("ui::Button").
std::string typeName(const std::type_info& type);
[[noreturn]] void throwIndexError(const char* what, int index, int count);
}  // namespace detail

}  // namespace ui
