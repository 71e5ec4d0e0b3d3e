// Draws shapes, text and images on an SDL_Renderer in local coordinates, with a
// transform, an alpha, a grayed (desaturated) mode and a clip rectangle that
// save() and restore() keep on a stack. Each shape and text is rendered once
// per look and output size into a kept texture and drawn as one quad; nothing
// outside the output (or the clip) is drawn or rendered. A kept picture drawn
// turned is copied from an upright picture of it made for that turn.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "desktop/drawing_order.h"
#include "desktop/drawn_quad.h"
#include "desktop/sdl_handles.h"
#include "desktop/shape_raster.h"
#include "desktop/shapes.h"
#include "desktop/text_look.h"
#include "desktop/text_renderer.h"
#include "desktop/transform.h"
#include "desktop/turned_picture.h"
#include "desktop/turned_resampler.h"
#include "ui/format/basic_types.h"
#include "ui/format/look.h"

namespace desktop {

// The parts of a picture, each inset alike from its edges, in its own pixels: all opaque, and all
// clear.
struct PictureInsides {
  SDL_Rect opaque{0, 0, 0, 0};
  SDL_Rect clear{0, 0, 0, 0};
};

class Canvas {
 public:
  // Borrows all three; they must outlive the canvas. Textures made here die with it. `drawnOn` is
  // the surface of a software renderer made with SDL_CreateSoftwareRenderer.
  Canvas(SDL_Renderer* renderer, TextRenderer& text, SDL_Surface* drawnOn = nullptr);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  TextRenderer& textRenderer() { return text_; }
  // Draws the turned quads that carry their picture's pixels, on SDL's software renderer.
  TurnedResampler& resampler() { return resampler_; }

  // ---- state
  void save();
  void restore();
  // Applies `local` inside the current transform.
  void transform(const Transform& local);
  // The screen's transform: shapes drawn at its scale get pictures of their exact size.
  void resetTransform(const Transform& base = {});
  const Transform& currentTransform() const { return state_.transform; }
  void multiplyAlpha(float alpha);
  float alpha() const { return state_.alpha; }
  void setGrayed(bool grayed) { state_.grayed = state_.grayed || grayed; }
  bool grayed() const { return state_.grayed; }
  // Narrows the clip to the output bounds of the local rectangle.
  void clip(const SDL_FRect& box);

  // ---- drawing, in local coordinates
  void clear(ui::Color color);
  void shape(const Shape& shape);
  // Text placed in `box` by style.align and `verticalAlign`; the style's
  // pixelSize and stroke are in local units. Wraps at the box width when
  // `wrap` is set. Text is rendered at the output resolution.
  void text(std::string_view text, const TextStyle& style, const SDL_FRect& box, ui::VAlign verticalAlign,
            bool wrap);
  // Draws what `draw` draws of `look` (with `tint`) as one picture, made upright once per look,
  // scale and tint and turned as the current transform turns it, when the game resamples turned
  // pictures (SDL's software renderer) and the transform turns it at full alpha: one resample
  // instead of one per primitive. False when it does not, and then nothing was drawn.
  bool drawTurnedAsOne(const ui::LookData& look, ui::Color tint, const std::function<void()>& draw);
  // Draws the whole texture stretched over `box`.
  void texture(SDL_Texture* texture, const SDL_FRect& box);
  // An image file (PNG and the other SDL_image formats), loaded once and kept.
  // Returns false when it cannot be read (warned once per file).
  bool image(const std::filesystem::path& file, const SDL_FRect& box);

  // Frees cached textures not drawn for a while, and the least recently drawn
  // shapes, turned shapes and other turned pictures beyond a memory budget
  // each; call once per frame.
  void endFrame();
  // Frees every kept picture: the next frame makes anew what it draws.
  void forgetPictures();
  // The memory the kept pictures of shapes, texts and images, upright and turned, hold.
  std::size_t keptBytes() const;

  using DrawnQuad = desktop::DrawnQuad;
  // For benchmarks: every quad drawn from now on is appended to `quads` (null: none).
  void recordQuads(std::vector<DrawnQuad>* quads) { recorded_ = quads; }
  // From now on the quads (the clear's too) are appended to `frame` instead
  // of being given to SDL (null: given at once); see RetainedFrame.
  void deferDrawing(std::vector<DrawnQuad>* frame) { deferred_ = frame; }
  // A quad wholly inside one of these output rects is not drawn, and one
  // that a rect covers from edge to edge is drawn only where it peeks out:
  // something opaque drawn later covers them (empty: none).
  void setOccluders(std::vector<SDL_Rect> rects) { occluders_ = std::move(rects); }

  // Number of output pixels per local unit in the current transform.
  float pixelScale() const { return state_.transform.scaleFactor(); }

 private:
  struct State {
    Transform transform;
    float alpha = 1;
    bool grayed = false;
    bool clipped = false;
    SDL_Rect clip{0, 0, 0, 0};
  };
  struct CachedTexture {
    TexturePtr texture;
    int width = 0;
    int height = 0;
    bool opaque = false;                // every pixel
    PictureInsides inside;
    std::int64_t lastFrame = 0;
    std::uint64_t id = 0;     // never given to another picture
    SDL_FPoint origin{0, 0};  // of a turned picture: where its 0,0 lies from the point it is drawn around
    mutable SurfacePtr pixels;  // read back when it is first drawn resampled
    // The memory it holds: its texture's, and its pixels'.
    std::size_t bytes() const {
      const std::size_t texture = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
      return pixels ? 2 * texture : texture;
    }
  };
  // A kept picture turned.
  struct TurnedKey {
    std::uint64_t picture = 0;
    Turn turn;
    friend bool operator==(const TurnedKey&, const TurnedKey&) = default;
  };
  struct TurnedKeyHash {
    std::size_t operator()(const TurnedKey& key) const;
  };

  SDL_Color vertexColor(ui::Color color) const;
  // A texture of the picture; `mayCover`: it may be the opaque cover a redrawn area starts from.
  TexturePtr textureOf(const SDL_Surface& surface, bool mayCover) const;
  void drawQuad(const CachedTexture& picture, const SDL_FRect& box);
  // A texture of `width` x `height` pixels stretched over a box known to be visible, with the
  // parts of its pixels known to be opaque and clear.
  void drawVisibleQuad(SDL_Texture* texture, int width, int height, const SDL_FRect& box, bool opaque,
                       const PictureInsides& inside = {}, const SDL_Surface* pixels = nullptr);
  void drawVisibleQuad(const CachedTexture& picture, const SDL_FRect& box);
  // A copy of the picture turned as the current transform turns `box`; false
  // when the renderer cannot make one.
  bool drawTurned(const CachedTexture& picture, const SDL_FRect& box);
  void drawTurned(const TurnedShapeLook& look, SDL_FPoint centre);
  // The pixels of a picture drawn turned without a kept turned copy, when the game resamples it
  // itself; else null.
  const SDL_Surface* resampledPixels(const CachedTexture& picture);
  // A plain copy of a turned picture around the output point `centre`.
  void drawAround(CachedTexture& turned, SDL_FPoint centre);
  // A quad of `texture` with the alpha and the clip in force; false when it is wholly transparent.
  bool startQuad(DrawnQuad& quad, SDL_Texture* texture, bool opaque) const;
  // Gives the quad to SDL, or keeps it for later when drawing is deferred.
  void emit(const DrawnQuad& quad);
  // An upright rect of one colour needs no picture: SDL fills it.
  void fillPlainRect(const SDL_FRect& box, ui::Color color);
  void applyClip();
  // Whether any of the local box lies inside the output and the clip.
  bool visible(const SDL_FRect& box) const;
  // Frees the least recently drawn pictures of `kept` while its `bytes` exceed `budget`; true
  // when it freed any.
  template <class Pictures>
  bool evictOverBudget(Pictures& kept, std::size_t& bytes, std::size_t budget);
  // Frees the pictures of `kept` not drawn for more than `lifetimeFrames`; true when it freed any.
  template <class Pictures>
  bool evictOld(Pictures& kept, std::size_t& bytes, std::int64_t lifetimeFrames);
  // Bytes of pictures kept for the current output size, of `designBytes` at the design size.
  std::size_t budget(std::size_t designBytes) const;
  // Whether a picture turned to cover these output bounds is small enough to
  // keep beside the `kept` bytes of its kind, of `designBudget` at the design size.
  bool keepsTurned(const SDL_FRect& bounds, std::size_t kept, std::size_t designBudget) const;
  // The kept picture of an image for `key`, or null.
  CachedTexture* find(const std::string& key);
  // A texture of `surface` (desaturated when `grayed`) to keep, with the surface as its pixels
  // when `keepPixels`; null surface: none.
  CachedTexture keep(SurfacePtr surface, bool grayed, bool keepPixels = false);
  // A look flattened into one upright picture at rounded output scales.
  struct FlatLook {
    ui::LookData look;
    ui::Color tint;
    bool grayed = false;
    float scaleX = 0;
    float scaleY = 0;
    SDL_FRect box{0, 0, 0, 0};  // local area the picture covers; none: it cannot be flattened
    CachedTexture picture;
  };
  // The flattened picture of `look` at these scales, made now by drawing `draw` when there is none.
  FlatLook& flatLook(const ui::LookData& look, ui::Color tint, float scaleX, float scaleY,
                     const std::function<void()>& draw);
  using TextEntry = std::pair<const TextLook, CachedTexture>;
  using ShapeEntry = std::pair<const ShapeLook, CachedTexture>;
  // A shape as given (its colours grayed, its output scales not yet rounded) and drawn: the local
  // area its picture covers, the box the picture is drawn over, the kept picture.
  struct DrawnShape {
    ShapeLook given;
    float scaleSteps = 0;
    SDL_FRect area{0, 0, 0, 0};
    SDL_FRect box{0, 0, 0, 0};
    ShapeEntry* picture = nullptr;
  };
  // Draws a shape's kept picture over `box`, which is known to be visible.
  void drawShapePicture(ShapeEntry& picture, const SDL_FRect& box);
  // The kept picture of the text of `look` drawn in `box`, found without a lookup when it is the
  // one the same place in the drawing order had before; made now when there is none and the text
  // may reach the view, else null.
  TextEntry* textEntry(const TextLookView& look, const TextStyle& style, float scale, const SDL_FRect& box);

  SDL_Renderer* renderer_;
  TextRenderer& text_;
  TurnedResampler resampler_;
  State state_;
  std::vector<State> saved_;
  std::unordered_map<std::string, CachedTexture> textures_;  // images
  std::unordered_map<TextLook, CachedTexture, TextLookHash, TextLookEqual> texts_;
  DrawingOrder<TextEntry*> textOrder_;
  std::unordered_map<ShapeLook, CachedTexture, ShapeLookHash> shapes_;
  DrawingOrder<DrawnShape> shapeOrder_;
  std::size_t shapeBytes_ = 0;
  std::unordered_map<TurnedShapeLook, CachedTexture, TurnedShapeLookHash> turnedShapes_;
  std::size_t turnedShapeBytes_ = 0;
  std::unordered_map<TurnedKey, CachedTexture, TurnedKeyHash> turned_;  // texts and images
  std::vector<FlatLook> flatLooks_;
  std::size_t turnedBytes_ = 0;
  std::uint64_t nextPictureId_ = 1;
  SDL_Rect output_{0, 0, 0, 0};
  float screenScaleX_ = 1;
  float screenScaleY_ = 1;
  std::vector<DrawnQuad>* recorded_ = nullptr;
  std::vector<DrawnQuad>* deferred_ = nullptr;
  std::vector<SDL_Rect> occluders_;
  std::unordered_map<std::string, SurfacePtr> images_;  // by file; null: unreadable
  std::int64_t frame_ = 0;
};

// A grayscale copy of an ARGB surface, alpha kept.
SurfacePtr desaturated(SDL_Surface* surface);
// The gray of a colour (ITU-R BT.601 luma), alpha kept.
ui::Color desaturated(ui::Color color);

}  // namespace desktop
