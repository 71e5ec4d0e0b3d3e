/*
 * Reads the settings file into a Settings value, checking the type of each field it uses. Two
 * analytics keys are required and the simulated host's channel is optional; the first violation
 * throws a FatalError that names the file.
 */
#include "engine/settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/fatal_error.h"
#include "engine/json.h"
#include "engine/resources.h"

namespace engine {

namespace {

constexpr std::size_t kAnalyticsKeyLength = 24;

bool isAnalyticsKey(const std::string& key) {
  // Upper-case digits fail, as does any length other than 24.
  return key.size() == kAnalyticsKeyLength && std::all_of(key.begin(), key.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::string readAnalyticsKey(const OrderedJson& analytics, const char* field,
                             const std::filesystem::path& file) {
  auto it = analytics.find(field);
  // The order matters: the iterator must be valid before it is read, and get<std::string> throws a
  // JSON error on a value that is not a string.
  if (it == analytics.end() || !it->is_string() || !isAnalyticsKey(it->get<std::string>())) {
    throw FatalError(file.string() + ": analytics." + field + " must be 24 lower-case hex digits");
  }
  return it->get<std::string>();
}

}  // namespace

Settings Settings::load(const std::filesystem::path& file) {
  std::optional<OrderedJson> root = parseJson(readTextFile(file));
  if (!root) throw FatalError("invalid JSON in " + file.string());
  // Tested from the outside in, so that operator[] is reached only on an object that has the key.
  if (!root->is_object() || !root->contains("analytics") || !(*root)["analytics"].is_object()) {
    throw FatalError(file.string() + ": analytics must be an object");
  }
  // Refers into `root`, which must outlive it; the keys are copied out as strings.
  const OrderedJson& analytics = (*root)["analytics"];
  Settings settings;
  settings.analyticsAndroidKey = readAnalyticsKey(analytics, "androidKey", file);
  settings.analyticsIosKey = readAnalyticsKey(analytics, "iosKey", file);
  // Without "simulatedHost" or its "channel", the member keeps its default, but a present value of
  // the wrong type is an error.
  if (auto host = root->find("simulatedHost"); host != root->end()) {
    if (!host->is_object()) throw FatalError(file.string() + ": simulatedHost must be an object");
    if (auto channel = host->find("channel"); channel != host->end()) {
      if (!channel->is_string()) throw FatalError(file.string() + ": simulatedHost.channel must be a text");
      settings.simulatedHostChannel = channel->get<std::string>();
    }
  }
  return settings;
}

}  // namespace engine
