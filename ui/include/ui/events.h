// Named events: the context handed to listeners and the listener table of an
// object or a page selector. Listeners are identified by an id or a key.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/format/basic_types.h"

namespace ui {

class Object;

namespace events {
inline constexpr const char* kClick = "onClick";
inline constexpr const char* kTouchBegin = "onTouchBegin";
inline constexpr const char* kTouchMove = "onTouchMove";
inline constexpr const char* kTouchEnd = "onTouchEnd";
inline constexpr const char* kRollOver = "onRollOver";
inline constexpr const char* kRollOut = "onRollOut";
inline constexpr const char* kDragStart = "onDragStart";
inline constexpr const char* kDragMove = "onDragMove";
inline constexpr const char* kDragEnd = "onDragEnd";
inline constexpr const char* kDrop = "onDrop";
inline constexpr const char* kChanged = "onChanged";
inline constexpr const char* kClickItem = "onClickItem";
inline constexpr const char* kMouseWheel = "onMouseWheel";
}  // namespace events

class EventContext {
 public:
  std::string type;
  std::shared_ptr<Object> sender;     // whose listeners run (the owner component for a page selector)
  std::shared_ptr<Object> initiator;  // the object first hit, for events that bubble
  std::any data;                      // entry of onClickItem, drag data of onDrop, the Controller of onChanged
  int touchId = -1;
  Point inputPosition;                // root coordinates of the touch
  Point wheelDelta;                   // onMouseWheel: steps, positive towards the right and down

  // The data as an object (null when it holds none).
  std::shared_ptr<Object> dataObject() const;
  void preventDefault() { defaultPrevented_ = true; }
  bool isDefaultPrevented() const { return defaultPrevented_; }
  // Bubbling events (touch, click) stop at the current object.
  void stopPropagation() { propagationStopped_ = true; }
  bool isPropagationStopped() const { return propagationStopped_; }

 private:
  bool defaultPrevented_ = false;
  bool propagationStopped_ = false;
};

using Listener = std::function<void(EventContext&)>;

// Listeners per event name, called in the order added. A dispatch runs over a
// copy of the list: listeners removed meanwhile are skipped, listeners added
// meanwhile wait for the next dispatch.
class EventListeners {
 public:
  // Returns the listener's id (> 0).
  int add(const std::string& event, Listener listener);
  // Keyed: returns the id, or 0 (nothing added) when the key is already there.
  int add(const std::string& event, const std::string& key, Listener listener);
  void remove(const std::string& event, int id);
  void remove(const std::string& event, const std::string& key);
  void clear(const std::string& event);
  void clear();
  bool has(const std::string& event) const;
  bool hasKey(const std::string& event, const std::string& key) const;
  void dispatch(const std::string& event, EventContext& context) const;

 private:
  struct Entry {
    int id;
    std::string key;
    Listener listener;
    bool removed = false;
  };
  std::map<std::string, std::vector<std::shared_ptr<Entry>>> byEvent_;
  int nextId_ = 1;
};

}  // namespace ui
