// What every preferences store shares: its transaction scopes, the one report
// that writes are not kept, and warnings about damaged values said once.
#include <exception>
#include <utility>

#include "engine/log.h"
#include "engine/preferences.h"

namespace engine {

// The first reason wins: a later or empty one returns early, so the error is logged once per
// store.
void PreferencesStore::markUnsaved(const std::string& reason) {
  if (!unsavedReason_.empty() || reason.empty()) return;
  unsavedReason_ = reason;
  logError("preferences: " + reason + "; progress cannot be saved in this run");
  if (unsavedListener_) unsavedListener_(unsavedReason_);
}

void PreferencesStore::setUnsavedListener(std::function<void(const std::string& reason)> listener) {
  unsavedListener_ = std::move(listener);
  // A store can fail before anyone listens, as in the SqlitePreferences constructor, so a late
  // listener is told at once.
  if (unsavedListener_ && !unsavedReason_.empty()) unsavedListener_(unsavedReason_);
}

std::optional<std::filesystem::path> PreferencesStore::keepCopy(const std::string& /*tag*/) {
  return std::nullopt;
}

void PreferencesStore::warnOnce(const std::string& message) {
  if (warned_.insert(message).second) logWarning(message);
}

PreferencesTransaction::PreferencesTransaction(PreferencesStore& store)
    : store_(store), uncaught_(std::uncaught_exceptions()) {
  if (store_.transactionDepth_++ == 0) {
    store_.transactionFailed_ = false;
    store_.beginTransaction();
  }
}

PreferencesTransaction::~PreferencesTransaction() {
  // Compared with the count at construction, so a scope opened during unwinding can still commit.
  // Nested scopes share the flag: an exception leaving an inner one rolls back the whole group,
  // even if caught before the outermost ends.
  if (std::uncaught_exceptions() > uncaught_) store_.transactionFailed_ = true;
  if (--store_.transactionDepth_ == 0) store_.endTransaction(!store_.transactionFailed_);
}

}  // namespace engine
