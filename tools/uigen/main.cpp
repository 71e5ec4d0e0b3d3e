// Entry point of the uigen code generator.
#include <string>
#include <vector>

#include "uigen/generator.h"

int main(int argc, char** argv) {
  return uigen::runCommandLine(std::vector<std::string>(argv + 1, argv + argc));
}
