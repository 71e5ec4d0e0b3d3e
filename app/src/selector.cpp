#include "app/selector.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <vector>

namespace app {

namespace {

// The steps of a selector; a run of "**" steps is one, as it matches the same.
std::vector<std::string> splitSteps(const std::string& selector) {
  std::vector<std::string> steps;
  std::stringstream in(selector);
  std::string step;
  while (std::getline(in, step, '/')) {
    if (step.empty() || (step == "**" && !steps.empty() && steps.back() == "**")) continue;
    steps.push_back(step);
  }
  return steps;
}

bool stepMatches(const ui::Object& child, int index, const std::string& step) {
  if (step.size() > 2 && step.front() == '[' && step.back() == ']') {
    return step.substr(1, step.size() - 2) == std::to_string(index);
  }
  if (step.front() == '#') return child.itemName() == step.substr(1);
  return child.name() == step;
}

// Children with their index, topmost first.
std::vector<std::pair<std::shared_ptr<ui::Object>, int>> topmostFirst(const ui::Component& parent) {
  std::vector<std::pair<std::shared_ptr<ui::Object>, int>> result;
  auto order = parent.displayOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) result.emplace_back(*it, parent.getChildIndex(**it));
  return result;
}

// Depth-first matching of steps[i..] from `node`. The first match ends the
// whole search, so a (node, step) pair met again has failed before and fails
// again: each pair is searched once, and with "**" steps the work stays linear
// in the size of the tree times the number of steps. No two "**" steps follow
// each other, so each other call goes one level down the tree at least: the
// calls nest no deeper than twice the tree, however long the selector.
class Matcher {
 public:
  explicit Matcher(const std::vector<std::string>& steps) : steps_(steps) {}

  std::shared_ptr<ui::Object> match(const std::shared_ptr<ui::Object>& node, std::size_t i) {
    if (i == steps_.size()) return node;
    if (!searched_.emplace(node.get(), i).second) return nullptr;
    auto* component = dynamic_cast<ui::Component*>(node.get());
    if (steps_[i] == "**") {
      if (auto found = match(node, i + 1)) return found;
      if (!component) return nullptr;
      for (auto& [child, index] : topmostFirst(*component)) {
        if (auto found = match(child, i)) return found;
      }
      return nullptr;
    }
    if (!component) return nullptr;
    for (auto& [child, index] : topmostFirst(*component)) {
      if (stepMatches(*child, index, steps_[i])) {
        if (auto found = match(child, i + 1)) return found;
      }
    }
    return nullptr;
  }

 private:
  const std::vector<std::string>& steps_;
  std::set<std::pair<const ui::Object*, std::size_t>> searched_;
};

std::string number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", std::round(value * 10) / 10);
  return text;
}

std::string escapeLineBreaks(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (c == '\n') {
      escaped += "\\n";
    } else if (c != '\r') {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace

std::shared_ptr<ui::Object> findBySelector(const ui::Component& from, const std::string& selector) {
  auto steps = splitSteps(selector);
  auto start = std::const_pointer_cast<ui::Component>(
      std::static_pointer_cast<const ui::Component>(from.shared_from_this()));
  if (steps.empty()) return nullptr;
  return Matcher(steps).match(start, 0);
}

bool shownOnRoot(const ui::Object& object) {
  if (!object.onRoot()) return false;
  for (const ui::Object* node = &object; node; node = node->container()) {
    if (!node->isShown()) return false;
  }
  return true;
}

ui::Point centreOnRoot(const ui::Object& object) {
  return object.localToRoot({object.width() / 2, object.height() / 2});
}

std::string describeTree(const ui::Object& object, int depth) {
  std::string line(static_cast<std::size_t>(depth) * 2, ' ');
  line += object.name().empty() ? "-" : object.name();
  if (!object.itemName().empty()) line += " #" + object.itemName();
  line += " (" + object.kindName() + ")";
  if (!object.isShown()) line += " hidden";
  const ui::Point at = object.localToRoot({0, 0});
  line += " " + number(at.x) + "," + number(at.y) + " " + number(object.width()) + "x" + number(object.height());
  std::string result;
  const auto* component = dynamic_cast<const ui::Component*>(&object);
  if (component && component->numControllers() > 0) {
    line += " [";
    for (int i = 0; i < component->numControllers(); ++i) {
      auto controller = component->getControllerAt(i);
      line += (i ? " " : "") + controller->name() + "=" + controller->selectedPage();
    }
    line += "]";
  }
  if (dynamic_cast<const ui::TextField*>(&object)) line += " \"" + escapeLineBreaks(object.text()) + "\"";
  result = line + "\n";
  if (component) {
    for (const auto& child : component->children()) result += describeTree(*child, depth + 1);
  }
  return result;
}

}  // namespace app
