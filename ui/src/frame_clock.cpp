/*
 * Answers questions about animation and frame timing from the shared Ticker, in engine time.
 */
#include "ui/frame_clock.h"

#include "ticker.h"

namespace ui {

bool isAnimating() { return detail::Ticker::instance().animating(); }

double nextScheduledFrame() {
  const auto& ticker = detail::Ticker::instance();
  return ticker.toEngineTime(ticker.nextDue());
}

}  // namespace ui
