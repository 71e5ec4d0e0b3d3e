// Touch state of the root: touches down, drags, hover chains, focus and the
// last touch target. One instance, reached through ui::Root.
#pragma once

#include <memory>
#include <vector>

#include "ui/object.h"

namespace ui::detail {

class Input {
 public:
  static Input& instance();
  void reset();

  void down(int id, Point position);
  void move(int id, Point position);
  void up(int id, Point position);
  // Ends touch `id` where it is, as lifted over nothing: no target, no click.
  void cancel(int id);
  void wheel(Point position, Point steps);
  // The touch makes no click when it ends.
  void cancelClick(int id);
  std::shared_ptr<Object> hitTest(Point rootPosition) const;

  void startDrag(Object& object, int touchId);
  void stopDrag(const Object& object);
  bool isDragging(const Object& object) const;

  bool multiTouch = true;
  std::weak_ptr<Object> focus;
  std::weak_ptr<Object> target;
  Point lastPosition;
  Point positionOf(int id) const;
  bool isDown(int id) const;

 private:
  using Chain = std::vector<std::weak_ptr<Object>>;
  struct Touch {
    int id = 0;
    Point position, downPosition;
    std::weak_ptr<Object> downTarget;
    Chain beginChain;
    Chain hover;
    std::weak_ptr<Object> dragCandidate;
    bool dragTried = false;
    bool clickCancelled = false;
  };
  struct Drag {
    std::weak_ptr<Object> object;
    int touchId = -1;
    bool hasReference = false;
    Point reference, startPosition;
  };
  Touch* find(int id);
  Chain chainOf(const std::shared_ptr<Object>& hit) const;
  void bubble(const Chain& chain, EventContext& context, void (Object::*hook)(EventContext&));
  void updateHover(Touch& touch, const Chain& chain);
  // Lifts touch `id` at `position`: over what is there, or over nothing.
  void end(int id, Point position, bool overWhatIsThere);
  void click(const Touch& touch, const std::shared_ptr<Object>& released);
  void tryDragStart(Touch& touch);
  void moveDrags(int id, Point position);
  EventContext contextFor(const char* type, int id, Point position) const;

  std::vector<Touch> touches_;
  std::vector<Drag> drags_;
};

}  // namespace ui::detail
