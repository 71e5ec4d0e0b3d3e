/*
 * Forwards messages to the engine log, where Info, Trace and Debug share the info level.
 */
#include "shell/log.h"

#include <typeinfo>

#include "engine/log.h"

namespace shell::ETModel {

void Log::Info(const std::string& msg) { engine::logInfo(msg); }
void Log::Trace(const std::string& msg) { engine::logInfo(msg); }
void Log::Debug(const std::string& msg) { engine::logInfo(msg); }
void Log::Warning(const std::string& msg) { engine::logWarning(msg); }
void Log::Error(const std::string& msg) { engine::logError(msg); }
// std::exception is polymorphic, so typeid gives the thrown type's name, in the compiler's own
// spelling.
void Log::Error(const std::exception& e) { engine::logError(std::string(typeid(e).name()) + ": " + e.what()); }

}  // namespace shell::ETModel
