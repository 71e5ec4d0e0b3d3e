// The window's renderer choice: which OpenGL renderers are rasterisers on the
// CPU, and the probe program that names the display's one beside the game.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "desktop/gl_renderer_name.h"
#include "desktop/renderer_probe.h"
#include "engine/temp_dir.h"

namespace desktop {
namespace {

TEST(RendererChoiceTest, OnlyRasterisersOnTheCpuCountAsSoftware) {
  struct Case {
    const char* renderer;
    bool software;
  };
  // Names of graphics cards can carry "LLVM" too, as the AMD and SVGA3D rows do, so that word
  // alone must not decide. "LLVMPIPE" must match in capitals, and an empty name counts as not
  // software.
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa swrast", true},
      {"LLVMPIPE", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"SVGA3D; build: RELEASE;  LLVM;", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isSoftwareRasteriser(c.renderer), c.software) << c.renderer;
}

// The probe's answer once it came, within `seconds`.
std::optional<std::string> awaitAnswer(RendererProbe& probe, double seconds = 10) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // An empty string is an answer too and ends the wait; only nullopt keeps it polling. After the
  // deadline the caller gets nullopt, which equals no expected string, so the test fails instead
  // of hanging.
  while (!probe.answer() && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return probe.answer();
}

class RendererProbeTest : public ::testing::Test {
 protected:
  std::filesystem::path program(const std::string& name, const std::string& body) {
    // The script needs the execute permission set below to be started as a program.
    const std::filesystem::path file = dir.write(name, "#!/bin/sh\n" + body + "\n");
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    return file;
  }
  // Outlives the probes, which are locals of the test bodies.
  testing_support::TempDir dir;
};

TEST_F(RendererProbeTest, GivesTheFirstLineTheProgramPrinted) {
  RendererProbe probe(program("probe", "echo 'Mesa Intel(R) UHD Graphics 620'; echo more"));
  EXPECT_EQ(awaitAnswer(probe), "Mesa Intel(R) UHD Graphics 620");
}

TEST_F(RendererProbeTest, AProgramThatFailsOrCannotStartAnswersNothing) {
  RendererProbe silent(program("silent", "exit 3"));
  EXPECT_EQ(awaitAnswer(silent), "");
  RendererProbe missing(dir.path() / "none");
  // Read without waiting: a program that cannot start must have its empty answer by the time the
  // constructor returns.
  EXPECT_EQ(missing.answer(), "");
}

TEST_F(RendererProbeTest, AProgramStillRunningIsEndedWithTheProbe) {
  const auto start = std::chrono::steady_clock::now();
  {
    RendererProbe probe(program("slow", "sleep 30; echo late"));
    EXPECT_EQ(probe.answer(), std::nullopt);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

}  // namespace
}  // namespace desktop
