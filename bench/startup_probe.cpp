/* Preloaded into the game window by the window benchmarks; works on any build.
 * Only the window's renderer counts: presents and clears of renderers that
 * draw into pictures (the shape rasteriser's, screenshots) are not frames.
 * Start-up (startup.sh): notes the wall-clock time of each start-up step it
 * can see from outside (libraries loaded, window opened, first font opened,
 * preferences opened, audio device opened, first frame presented), appends
 * them to $VELMORA_PROBE_OUT as one line of "step=microseconds" since
 * $VELMORA_PROBE_T0 (microseconds, taken just before exec) and the window
 * renderer's name ("renderer=software"), and ends the process after the
 * first frame. The first call of each watched function counts.
 * Frames (window_cost.sh, with $VELMORA_PROBE_FRAMES set): the game runs on;
 * SIGUSR1 starts counting the frames presented, SIGUSR2 appends
 * "frames=N renderer=NAME" to $VELMORA_PROBE_OUT and counts on from zero;
 * SIGTERM ends the process. */
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

double t0;
char line[1024];
int used;

double nowMicroseconds() {
  struct timeval tv;
  gettimeofday(&tv, NULL);
  return (double)tv.tv_sec * 1e6 + (double)tv.tv_usec;
}

void note(const char* step) {
  if (used < static_cast<int>(sizeof line) - 64)
    used += std::snprintf(line + used, sizeof line - used, " %s=%.0f", step, nowMicroseconds() - t0);
}

void noteOnce(const char* step, int* done) {
  if (*done) return;
  *done = 1;
  note(step);
}

bool countingFrames = false;
volatile sig_atomic_t counting = 0;
long frames = 0;

char rendererName[64] = "none";

void startCounting(int) {
  frames = 0;
  counting = 1;
}

// A signal handler: plain writes, no stdio streams.
void reportFrames(int) {
  const char* out = std::getenv("VELMORA_PROBE_OUT");
  const int file = out ? open(out, O_WRONLY | O_APPEND | O_CREAT, 0644) : -1;
  if (file >= 0) {
    char text[160];
    const int length = std::snprintf(text, sizeof text, "frames=%ld renderer=%s\n", frames, rendererName);
    [[maybe_unused]] const ssize_t written = write(file, text, static_cast<size_t>(length));
    close(file);
  }
  frames = 0;
}

__attribute__((constructor)) void loaded() {
  const char* start = std::getenv("VELMORA_PROBE_T0");
  t0 = start ? std::atof(start) : nowMicroseconds();
  note("loaded");
  countingFrames = std::getenv("VELMORA_PROBE_FRAMES") != nullptr;
  if (countingFrames) {
    signal(SIGUSR1, startCounting);
    signal(SIGUSR2, reportFrames);
  }
}

template <class F>
F next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// Whether `renderer` draws into a window; notes its name.
bool drawsWindow(void* renderer) {
  static auto windowOf = next<void* (*)(void*)>("SDL_RenderGetWindow");
  if (windowOf == nullptr || windowOf(renderer) == nullptr) return false;
  // SDL_RendererInfo starts with the driver's name.
  struct {
    const char* name;
    unsigned char rest[128];
  } info{};
  static auto infoOf = next<int (*)(void*, void*)>("SDL_GetRendererInfo");
  if (infoOf != nullptr && infoOf(renderer, &info) == 0 && info.name != nullptr)
    std::snprintf(rendererName, sizeof rendererName, "%s", info.name);
  return true;
}

}  // namespace

extern "C" {

void* SDL_CreateWindow(const char* title, int x, int y, int w, int h, unsigned flags) {
  static int done = 0;
  void* window = next<void* (*)(const char*, int, int, int, int, unsigned)>("SDL_CreateWindow")(title, x, y, w, h, flags);
  noteOnce("window", &done);
  return window;
}

int SDL_InitSubSystem(unsigned flags) {
  static int before = 0, after = 0;
  noteOnce("sdl_init", &before);
  int result = next<int (*)(unsigned)>("SDL_InitSubSystem")(flags);
  noteOnce("sdl_ready", &after);
  return result;
}

void* FcInitLoadConfigAndFonts() {
  static int before = 0, after = 0;
  noteOnce("fonts_init", &before);
  void* config = next<void* (*)()>("FcInitLoadConfigAndFonts")();
  noteOnce("fonts_ready", &after);
  return config;
}

void* FcFontSort(void* config, void* pattern, int trim, void** charset, int* result) {
  static int before = 0, after = 0;
  noteOnce("font_match", &before);
  void* set = next<void* (*)(void*, void*, int, void**, int*)>("FcFontSort")(config, pattern, trim, charset, result);
  noteOnce("font_matched", &after);
  return set;
}

void* TTF_OpenFontIndex(const char* file, int size, long index) {
  static int before = 0, after = 0;
  noteOnce("font_open", &before);
  void* font = next<void* (*)(const char*, int, long)>("TTF_OpenFontIndex")(file, size, index);
  noteOnce("font_opened", &after);
  return font;
}

int sqlite3_open_v2(const char* name, void** db, int flags, const char* vfs) {
  static int done = 0;
  noteOnce("preferences", &done);
  return next<int (*)(const char*, void**, int, const char*)>("sqlite3_open_v2")(name, db, flags, vfs);
}

int Mix_OpenAudio(int frequency, unsigned short format, int channels, int chunk) {
  static int before = 0, after = 0;
  noteOnce("audio_open", &before);
  int result = next<int (*)(int, unsigned short, int, int)>("Mix_OpenAudio")(frequency, format, channels, chunk);
  noteOnce("audio_opened", &after);
  return result;
}

void SDL_RenderPresent(void* renderer) {
  next<void (*)(void*)>("SDL_RenderPresent")(renderer);
  if (!drawsWindow(renderer)) return;
  if (countingFrames) {
    if (counting) ++frames;
    return;
  }
  note("first_frame");
  if (used < static_cast<int>(sizeof line) - 80)
    used += std::snprintf(line + used, sizeof line - used, " renderer=%s", rendererName);
  const char* out = std::getenv("VELMORA_PROBE_OUT");
  std::FILE* file = out ? std::fopen(out, "a") : stderr;
  if (file) {
    std::fprintf(file, "%s\n", line);
    if (file != stderr) std::fclose(file);
  }
  _exit(0);
}

}  // extern "C"
