/*
 * Builds the texts of the index and cast exceptions, with readable type names.
 */
#include "ui/errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "ui/object.h"

namespace ui::detail {

std::string typeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter. If demangling
  // fails, the raw name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void throwIndexError(const char* what, int index, int count) {
  // Index 5 of 3 children reads "child index 5 out of range (count 3)".
  throw IndexError(std::string(what) + " index " + std::to_string(index) + " out of range (count " +
                   std::to_string(count) + ")");
}

void throwInvalidCast(const Object& object, const std::type_info& target) {
  throw InvalidCastError("cannot cast " + object.qualifiedClassName() + " (" + typeName(typeid(object)) +
                         ") to " + typeName(target));
}

}  // namespace ui::detail
