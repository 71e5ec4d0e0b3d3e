// Frames of every screen and of each level view's three panels on SDL's
// software renderer, against a raw SDL loop that draws the same visible
// quads with the same textures (the quads the tree renderer gave SDL in its
// first frame). Both run side by side in each iteration; the counters report
// the milliseconds of each and their ratio (tree / raw), in CPU time of the
// thread, which a busy machine disturbs less than wall time. "crowd/" is the
// busiest room's panel with 1,600 more objects in it (props and their labels).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "UIVelmora/UIVelmoraBinder.h"
#include "desktop/canvas.h"
#include "desktop/sdl_handles.h"
#include "desktop/text_renderer.h"
#include "desktop/tree_renderer.h"
#include "desktop/viewport.h"
#include "engine/engine.h"
#include "ui/format/package_loader.h"
#include "ui/ui.h"

namespace {

// The CPU time the calling thread has used.
struct ThreadCpuClock {
  using duration = std::chrono::nanoseconds;
  using time_point = std::chrono::time_point<ThreadCpuClock>;
  static time_point now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return time_point(duration(std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec));
  }
};
using Clock = ThreadCpuClock;
using desktop::Canvas;

constexpr ui::Color kBars{0, 0, 0, 255};

// One software renderer on a picture of the design size, with the tree renderer on it.
struct Stage {
  desktop::SdlSubsystem sdl{0};
  desktop::TextRenderer text{ui::defaultFont()};
  desktop::SurfacePtr picture =
      desktop::makeArgbSurface(desktop::kDesignWidth, desktop::kDesignHeight);
  desktop::RendererPtr renderer{SDL_CreateSoftwareRenderer(picture.get())};
  Canvas canvas{renderer.get(), text, picture.get()};
  desktop::TreeRenderer tree{canvas};

  Stage() { tree.setImageRoot(ui::Packages::assetsRoot()); }

  void drawTree() {
    canvas.resetTransform();
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    canvas.clear(kBars);
    tree.draw(ui::Root::instance(), desktop::fitLetterbox(desktop::kDesignWidth, desktop::kDesignHeight).transform());
    SDL_RenderPresent(renderer.get());
    canvas.endFrame();
  }

  // What a program that knows its quads would do each frame.
  void drawRaw(const std::vector<Canvas::DrawnQuad>& quads) {
    SDL_Renderer* r = renderer.get();
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_RenderClear(r);
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    for (const Canvas::DrawnQuad& q : quads) {
      SDL_RenderSetClipRect(r, q.clipped ? &q.clip : nullptr);
      if (q.texture == nullptr) {
        SDL_SetRenderDrawBlendMode(r, q.fill.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, q.fill.r, q.fill.g, q.fill.b, q.fill.a);
        SDL_RenderFillRect(r, &q.copy);
      } else if (q.copied) {
        SDL_SetTextureAlphaMod(q.texture, q.alpha);
        SDL_RenderCopy(r, q.texture, nullptr, &q.copy);
      } else {
        SDL_SetTextureAlphaMod(q.texture, 255);
        SDL_RenderGeometry(r, q.texture, q.corners, 4, kIndices, 6);
      }
    }
    SDL_RenderPresent(r);
  }
};

Stage& stage() {
  static Stage* s = new Stage;
  return *s;
}

engine::Engine& engineForScenes() {
  static engine::Engine* e = new engine::Engine;
  return *e;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Shows `item` on the root (at `page` of its panel selector when >= 0).
void show(const std::string& item, int page) {
  ui::Root::reset();
  ui::Root::instance().setSize(desktop::kDesignWidth, desktop::kDesignHeight);
  auto view = std::dynamic_pointer_cast<ui::Component>(ui::Packages::createObject("UIVelmora", item));
  if (!view) return;
  view->ShowUI();
  if (page >= 0) {
    if (auto panels = view->getController("sceneChange")) panels->setSelectedIndex(page, false);
  }
  engineForScenes().advance(0.5);  // opening transitions settle
}

// Adds `count` props to the room of the level view on the root, spread over panel `page`: half
// pictures (a rounded rect and an emoji), half text labels.
void crowdRoom(int count, int page) {
  auto view = std::dynamic_pointer_cast<ui::Component>(ui::Root::instance().getChildAt(0));
  auto room = view ? std::dynamic_pointer_cast<ui::Component>(view->getChild("Content")) : nullptr;
  if (!room) return;
  ui::LookData look;
  look.width = 60;
  look.height = 40;
  ui::Primitive card;
  card.w = 60;
  card.h = 40;
  card.radius = 8;
  card.fill = ui::Color{255, 250, 240, 255};
  card.lineColor = ui::Color{255, 177, 66, 255};
  card.lineWidth = 2;
  look.primitives.push_back(card);
  ui::Primitive emoji;
  emoji.shape = ui::PrimitiveShape::Text;
  emoji.w = 60;
  emoji.h = 40;
  emoji.text = "🧼";
  emoji.size = 24;
  look.primitives.push_back(emoji);
  ui::TextData label;
  label.fontSize = 14;
  label.color = ui::Color{51, 51, 51, 255};
  label.align = ui::HAlign::Center;
  label.autoSize = ui::TextAutoSize::None;
  for (int i = 0; i < count; ++i) {
    // A fixed scatter over the panel (Weyl sequences).
    const float x = static_cast<float>(page * desktop::kDesignWidth) + std::fmod(i * 0.618034f, 1.0f) * 1076;
    const float y = std::fmod(i * 0.414214f, 1.0f) * 600;
    std::shared_ptr<ui::Object> prop;
    if (i % 2 == 0) {
      auto picture = std::make_shared<ui::Image>();
      picture->setLook(look);
      prop = picture;
    } else {
      auto text = std::make_shared<ui::TextField>();
      label.text = "肥皂 " + std::to_string(i % 40);
      text->setFormat(label);
      prop = text;
    }
    prop->setPosition(x, y);
    prop->setSize(60, 40);
    room->addChild(prop);
  }
}

// Shows `item` at `page` with `crowd` more props and returns the quads its frame gives SDL.
std::vector<Canvas::DrawnQuad> showAndRecord(const std::string& item, int page, int crowd) {
  show(item, page);
  crowdRoom(crowd, page);
  Stage& s = stage();
  s.drawTree();  // fills the caches
  std::vector<Canvas::DrawnQuad> quads;
  s.canvas.recordQuads(&quads);
  s.drawTree();
  s.canvas.recordQuads(nullptr);
  return quads;
}

void frameVersusRaw(benchmark::State& state, const std::string& item, int page, int crowd) {
  const std::vector<Canvas::DrawnQuad> quads = showAndRecord(item, page, crowd);
  Stage& s = stage();

  double tree = 0, raw = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    s.drawTree();
    const auto middle = Clock::now();
    s.drawRaw(quads);
    const auto end = Clock::now();
    tree += seconds(middle - start);
    raw += seconds(end - middle);
    state.SetIterationTime(seconds(middle - start));
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["tree_ms"] = tree / n * 1e3;
  state.counters["raw_ms"] = raw / n * 1e3;
  state.counters["ratio"] = raw > 0 ? tree / raw : 0;
  state.counters["quads"] = static_cast<double>(quads.size());
  ui::Root::reset();
}

std::vector<std::string> exportedItems(const ui::PackageData& package, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& item : package.items) {
    if (item.exported && item.name.rfind(prefix, 0) == 0) names.push_back(item.name);
  }
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  engineForScenes();
  ui::Packages::setAssetsRoot(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets");
  if (!ui::Packages::addPackage("UIVelmora")) return 1;
  UIVelmora::UIVelmoraBinder::BindAll();
  const ui::PackageData& package = *ui::Packages::package("UIVelmora");
  for (const std::string& name : exportedItems(package, "UI")) {
    benchmark::RegisterBenchmark(("screen/" + name).c_str(), frameVersusRaw, name, -1, 0)->UseManualTime();
  }
  std::string busiest;
  int busiestPage = 0;
  std::size_t mostQuads = 0;
  for (const std::string& name : exportedItems(package, "level")) {
    for (int page = 0; page < 3; ++page) {
      const std::string panel = name + "/" + std::to_string(page);
      benchmark::RegisterBenchmark(("panel/" + panel).c_str(), frameVersusRaw, name, page, 0)->UseManualTime();
      const std::size_t quads = showAndRecord(name, page, 0).size();
      if (quads > mostQuads) {
        mostQuads = quads;
        busiest = name;
        busiestPage = page;
      }
    }
  }
  ui::Root::reset();
  // The busiest room: the panel of the most quads.
  benchmark::RegisterBenchmark(("crowd/" + busiest + "/" + std::to_string(busiestPage)).c_str(), frameVersusRaw,
                               busiest, busiestPage, 1600)
      ->UseManualTime();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
