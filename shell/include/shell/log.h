// The game's logging facade: texts pass to the engine log unchanged.
#pragma once

#include <exception>
#include <string>

namespace shell {

namespace ETModel {

struct Log {
  static void Info(const std::string& msg);
  static void Trace(const std::string& msg);
  static void Debug(const std::string& msg);
  static void Warning(const std::string& msg);
  static void Error(const std::string& msg);
  static void Error(const std::exception& e);
};

}  // namespace ETModel

// Shell code names it Log, other layers shell::Log.
using ETModel::Log;

}  // namespace shell
