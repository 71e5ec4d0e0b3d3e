/*
 * Stores listeners by event name and calls them in the order they were added. Entries are shared,
 * so dispatch can walk a copy of the list while listeners add or remove others, and the removed
 * flag carries a removal over to that copy.
 */
#include "ui/events.h"

#include <algorithm>

#include "ui/object.h"

namespace ui {

std::shared_ptr<Object> EventContext::dataObject() const {
  // any_cast wants the exact type: a shared_ptr to a derived class, or to a Controller, yields
  // nullptr here.
  if (auto* object = std::any_cast<std::shared_ptr<Object>>(&data)) return *object;
  return nullptr;
}

int EventListeners::add(const std::string& event, Listener listener) {
  return add(event, std::string(), std::move(listener));
}

int EventListeners::add(const std::string& event, const std::string& key, Listener listener) {
  if (!listener) return 0;
  auto& list = byEvent_[event];
  // A key is held at most once per event; a repeat is refused with 0, as is an empty listener.
  if (!key.empty() && hasKey(event, key)) return 0;
  const int id = nextId_++;
  list.push_back(std::make_shared<Entry>(Entry{id, key, std::move(listener)}));
  return id;
}

void EventListeners::remove(const std::string& event, int id) {
  auto it = byEvent_.find(event);
  if (it == byEvent_.end()) return;
  std::erase_if(it->second, [id](const std::shared_ptr<Entry>& e) {
    if (e->id != id) return false;
    e->removed = true;
    return true;
  });
}

void EventListeners::remove(const std::string& event, const std::string& key) {
  auto it = byEvent_.find(event);
  // Listeners added without a key have an empty one, so an empty key would remove them all.
  if (it == byEvent_.end() || key.empty()) return;
  std::erase_if(it->second, [&key](const std::shared_ptr<Entry>& e) {
    if (e->key != key) return false;
    e->removed = true;
    return true;
  });
}

void EventListeners::clear(const std::string& event) {
  auto it = byEvent_.find(event);
  if (it == byEvent_.end()) return;
  for (auto& e : it->second) e->removed = true;
  byEvent_.erase(it);
}

void EventListeners::clear() {
  for (auto& [event, list] : byEvent_) {
    for (auto& e : list) e->removed = true;
  }
  byEvent_.clear();
}

bool EventListeners::has(const std::string& event) const {
  auto it = byEvent_.find(event);
  // remove can leave an empty list behind, so finding the event is not enough.
  return it != byEvent_.end() && !it->second.empty();
}

bool EventListeners::hasKey(const std::string& event, const std::string& key) const {
  auto it = byEvent_.find(event);
  if (it == byEvent_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(),
                     [&key](const std::shared_ptr<Entry>& e) { return e->key == key; });
}

void EventListeners::dispatch(const std::string& event, EventContext& context) const {
  auto it = byEvent_.find(event);
  if (it == byEvent_.end()) return;
  // Copies the pointers, so the list may change or vanish during the calls. A listener added
  // meanwhile waits for the next dispatch; one removed before its turn is skipped.
  const auto snapshot = it->second;
  for (const auto& entry : snapshot) {
    if (!entry->removed) entry->listener(context);
  }
}

}  // namespace ui
