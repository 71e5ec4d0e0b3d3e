// The host bridges: host calls only on Android, each at its moment; the
// analytics log-in, events and level reports per platform; the banner timer;
// the rewarded video's order of events.
#include "shell/host_bridges.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/analytics.h"
#include "engine/host_bridge.h"
#include "engine/json.h"
#include "shell/game_controller.h"
#include "shell/loading_canvas_controller.h"
#include "shell_session.h"

using shell::adController;
using shell::exitController;
using shell::GameController;
using shell::LoadingCanvasController;
using shell::loginController;
using shell::moregameController;
using shell::rateController;
using shell::umengController;

namespace {

// Drives the ad, analytics, exit, rating, more-games and log-in controllers inside a simulated
// game and checks the lines they print. A typical test starts a platform, waits until the menu
// stands, drops the start-up output with forget() and compares the "host:", "analytics:" or
// "music:" lines that follow. On Android requests go to the host; on desktop and iPhone no host
// line may appear. Moments are read from the game's own clock and compared within a frame or two.
constexpr const char* kWaitPane = "#UILoading";
constexpr double kFrame = 1.0 / 60;

class HostBridges : public ShellSession {
 protected:
  adController& ads() { return *adController::instance; }
  umengController& analytics() { return *umengController::instance; }
  bool paneShown() {
    // A pane that was taken off the root or disposed counts as not shown, as does a name that
    // finds nothing.
    auto pane = find(kWaitPane);
    return pane && pane->onRoot() && !pane->isDisposed();
  }
  // The calls recorded in analytics.jsonl.
  std::vector<engine::OrderedJson> analyticsFile() const {
    std::vector<engine::OrderedJson> result;
    std::ifstream in(data_.path() / engine::kAnalyticsFileName);
    std::string line;
    while (std::getline(in, line)) {
      // Lines that do not parse are skipped, so positions in the result count parsed records only.
      // A file that cannot be opened gives an empty list, so a caller has to check for that before
      // using back().
      if (auto json = engine::parseJson(line)) result.push_back(*json);
    }
    return result;
  }
};

TEST_F(HostBridges, DesktopMakesNoHostCallAndNoLevelReportButSendsMenuEvents) {
  startInMenu();
  run("tap **/btnStart");
  analytics().StartLevel("7");
  analytics().FinishLevel("7");
  analytics().FailLevel("7");
  analytics().ItemEvent("item");
  analytics().AchievementGetNum(3);
  ads().request_intel();
  ads().request_xinxiliu();
  ads().remove_banner();
  ads().request_loadAd();
  // Longer than the 30 s between banner requests on Android, so a desktop repeat that outlived
  // remove_banner would show up as a second request_banner line.
  wait(40);
  EXPECT_TRUE(texts("host:").empty()) << output();
  EXPECT_EQ(texts("analytics:"), (std::vector<std::string>{"analytics: event ksbsai"})) << output();
  // The button's event was sent although the client never started, so on desktop an event does not
  // depend on a log-in.
  EXPECT_FALSE(engine().analytics().started());
  // The banner request still logs, at every start of the menu.
  EXPECT_EQ(times("log: request_banner").size(), 1u);
}

TEST_F(HostBridges, AndroidLogsInThroughTheHostWithTheChannelOfTheSettings) {
  start(engine::Platform::Android);
  wait(3);
  const auto hostCalls = lines("host:");
  ASSERT_FALSE(hostCalls.empty());
  EXPECT_EQ(hostCalls[0].text, "host: request_android_umengLogin");
  EXPECT_NEAR(hostCalls[0].time, 0, kFrame);
  const auto starts = lines("analytics: start");
  ASSERT_EQ(starts.size(), 1u);
  // The expected line is built with redactKey, so the output has to carry the key in its redacted
  // form.
  EXPECT_EQ(starts[0].text,
            "analytics: start " + engine::redactKey("498e8574914c9e4c151bdd7b") + " simulator");
  // The request goes out in the first frame, but the client starts only with the host's answer
  // about 0.1 s later, because the answer brings the channel.
  EXPECT_NEAR(starts[0].time, 0.1, 2 * kFrame);
  // The client's log is on exactly in a debug build.
  const std::string logLine = engine().application().debugBuild ? "analytics: log on" : "analytics: log off";
  EXPECT_EQ(texts("analytics: log"), (std::vector<std::string>{logLine}));
  EXPECT_TRUE(engine().analytics().started());

  // A second answer starts the client again with the new channel; the text is data only.
  forget();
  // Everything after the method name has to arrive as one channel string, with its space and
  // semicolon. The part "event x" must not turn into an event line of its own.
  run("host umengController.callback_Umeng store 2; event x");
  EXPECT_EQ(texts("analytics:"),
            (std::vector<std::string>{
                "analytics: start " + engine::redactKey("498e8574914c9e4c151bdd7b") + " store 2; event x",
                logLine}));
  const auto file = analyticsFile();
  ASSERT_FALSE(file.empty());
  // A start leaves two records, first the start and then the log switch. The last record is
  // therefore the log call, and the channel stands in the one before it.
  EXPECT_EQ(file.back()["call"], "log");
  EXPECT_EQ(file[file.size() - 2]["channel"], "store 2; event x");
}

TEST_F(HostBridges, AndroidMenuStartAsksForBannerAndAdPreload) {
  start(engine::Platform::Android);
  wait(3);
  EXPECT_EQ(texts("host:"),
            (std::vector<std::string>{"host: request_android_umengLogin", "host: request_android_banner",
                                      "host: request_android_loadAD"}));
  const auto banner = times("host: request_android_banner");
  ASSERT_EQ(banner.size(), 1u);
  // Whole lists of times are compared: the event has to come at the same moment as the host call
  // and equally often.
  EXPECT_EQ(times("analytics: event AdBanner"), banner);
  EXPECT_NEAR(banner[0], 2.0, kFrame);  // the main menu stands at 2 s
}

TEST_F(HostBridges, AndroidEveryRequestCallsItsHostMethodAndSendsItsEvent) {
  // One request and the output it has to cause. The calls are plain function pointers without
  // captures, so they reach the controllers through the static instances. An empty hostMethod
  // means that no host line may appear.
  struct Case {
    const char* label;
    void (*call)();
    const char* hostMethod;
    const char* event;  // empty: none
  };
  const Case cases[] = {
      {"interstitial", [] { adController::instance->request_intel(); }, "request_android_intel", "AdInter"},
      {"remove banner", [] { adController::instance->remove_banner(); }, "remove_android_banner", ""},
      {"feed ad", [] { adController::instance->request_xinxiliu(); }, "request_android_xinxiliu",
       "Addxinxiliu"},
      {"hide feed ad", [] { adController::instance->request_hide_xinxiliu(); },
       "request_android_hide_xinxiliu", ""},
      {"preload", [] { adController::instance->request_loadAd(); }, "request_android_loadAD", ""},
      {"video", [] { adController::instance->request_video([] {}); }, "request_android_video", "AdVideo"},
      {"exit", [] { exitController::instance->reqExit(); }, "exitTobrinGame", ""},
      {"no internet", [] { exitController::instance->noInternet(); }, "noInternet", ""},
      {"rate", [] { rateController::instance->reqRate(); }, "rateme", ""},
      {"more games", [] { moregameController::instance->reqMoreGame(); }, "", ""},
      {"show more games", [] { moregameController::instance->reqIsShowMoreGame(); }, "", ""},
      {"log-in", [] { loginController::instance->reqLogin(); }, "", ""},
  };
  start(engine::Platform::Android);
  wait(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Drops the start-up output and, from the second case on, whatever arrived during the wait at
    // the end of the loop. The callback_video event that follows a video by about a second would
    // otherwise count against the next case.
    forget();
    c.call();
    std::vector<std::string> expected;
    // For "video" this builds "host: request_android_video" and "analytics: event AdVideo"; for
    // "log-in" the list stays empty, so that request has to print neither kind of line.
    if (*c.hostMethod) expected.push_back(std::string("host: ") + c.hostMethod);
    if (*c.event) expected.push_back(std::string("analytics: event ") + c.event);
    EXPECT_EQ(texts("host:").size() + texts("analytics:").size(), expected.size()) << output();
    std::vector<std::string> calls = texts("host:");
    // Host lines are gathered first and analytics lines after them, so the comparison checks the
    // content but not the order between the two kinds.
    for (const auto& line : texts("analytics:")) calls.push_back(line);
    EXPECT_EQ(calls, expected);
    wait(4);  // lets a pending video finish
  }
}

TEST_F(HostBridges, HostCallsTheOperationsByName) {
  start(engine::Platform::Android);
  wait(3);
  forget();
  run("host rateController.reqRate");
  run("host exitController.reqExit");
  run("host exitController.noInternet");
  // This call and the three after it add no host line, so the expected list ends with the first
  // three operations. For these four the check that no warning was printed is what counts.
  run("host moregameController.reqMoreGame");
  run("host loginController.callback_loginSucc");
  run("host adController.callback_intel");
  run("host adController.callbackfailed_intel");
  EXPECT_EQ(texts("host:"),
            (std::vector<std::string>{"host: rateme", "host: exitTobrinGame", "host: noInternet"}));
  EXPECT_TRUE(texts("warning:").empty()) << output();
}

TEST_F(HostBridges, AndroidLevelReportsCarryTheLevelText) {
  start(engine::Platform::Android);
  wait(3);
  forget();
  analytics().StartLevel("7");
  analytics().FinishLevel("7");
  analytics().FailLevel("7");
  analytics().ItemEvent("item");
  analytics().AchievementGetNum(4);
  analytics().UmengEvent("djguanka");
  // The same level, item and achievement calls print nothing on desktop. ItemEvent and UmengEvent
  // give the same form of line, while AchievementGetNum reports its number as a user level.
  EXPECT_EQ(texts("analytics:"),
            (std::vector<std::string>{"analytics: level-start 7", "analytics: level-finish 7",
                                      "analytics: level-fail 7", "analytics: event item",
                                      "analytics: user-level 4", "analytics: event djguanka"}));
}

TEST_F(HostBridges, IphoneStartsTheClientItselfAndCallsNoHost) {
  start(engine::Platform::IPhone);
  wait(3);
  ads().request_intel();
  ads().request_video([] {});
  wait(5);
  EXPECT_TRUE(texts("host:").empty());
  // No host answer supplies a channel here, so the start carries the fixed channel "App Store" and
  // a key that differs from the Android one.
  EXPECT_EQ(texts("analytics: start"),
            (std::vector<std::string>{"analytics: start " + engine::redactKey("0d333f0fa2506f06783f7bbf") +
                                      " App Store"}));
  // The prefix covers AdInter, AdVideo and AdBanner, so neither the two requests above nor the
  // menu's own banner request may send an event.
  EXPECT_TRUE(texts("analytics: event Ad").empty());
  EXPECT_EQ(times("log: request_banner").size(), 1u);
}

TEST_F(HostBridges, ThreeReturnsToTheMenuLeaveOneBannerTimer) {
  start(engine::Platform::Android);
  wait(3);
  for (double at : {10.0, 20.0, 30.0}) {
    // wait() takes a duration, so the absolute moment is turned into one: the first round waits
    // about 10 - 3 = 7 s.
    wait(at - now());
    GameController::inst->ChangeSceneToMain();
  }
  wait(95 - now());
  // At each start of the menu (2, 11, 21, 31 s), then every 30 s from the last start.
  const std::vector<double> expected = {2.0, 11.0, 21.0, 31.0, 61.016, 91.033};
  const auto banners = times("host: request_android_banner");
  ASSERT_EQ(banners.size(), expected.size()) << output();
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(banners[i], expected[i], 2 * kFrame) << i;
  EXPECT_EQ(times("analytics: event AdBanner").size(), expected.size());
  EXPECT_TRUE(ui::Timers::exists(adController::kBannerTimerKey));
}

TEST_F(HostBridges, AndroidRewardedVideoRunsItsActionAfterTheHostAnswers) {
  start(engine::Platform::Android);
  wait(3);
  forget();
  int ran = 0;
  const double asked = now();
  ads().request_video([&] {
    ++ran;
    // Printing through the driver gives the action a place in the same ordered output as the music
    // and event lines.
    driver_->print("action");
  });
  EXPECT_TRUE(paneShown());
  // Without a prefix texts() gives all lines, so this fixes the order across the kinds and shows
  // that all three are printed within the request itself.
  EXPECT_EQ(texts(), (std::vector<std::string>{"host: request_android_video", "analytics: event AdVideo",
                                               "music: pause"}));
  // Stops short of the answer at 1 s, to show that the request alone neither runs the action nor
  // takes the pane away.
  wait(0.9);
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(paneShown());
  wait(0.2);  // the host answers after 1 s; the bridge goes on 0.016 s later
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(paneShown());
  // The music comes back before the action runs, and the event is sent after it. Moving the action
  // to either side would change this list.
  EXPECT_EQ(texts(), (std::vector<std::string>{"host: request_android_video", "analytics: event AdVideo",
                                               "music: pause", "music: play", "action",
                                               "analytics: event callback_video"}));
  EXPECT_NEAR(lines("action")[0].time - asked, 1.016, 2 * kFrame);
  // Time for a second answer, if there were one: the action has to be spent after its first run.
  wait(5);
  EXPECT_EQ(ran, 1);
}

TEST_F(HostBridges, DesktopVideoStandsInForTheHost) {
  startInMenu();
  forget();
  int ran = 0;
  const double asked = now();
  ads().request_video([&] { ++ran; });
  EXPECT_TRUE(paneShown());
  // Desktop prints neither the host call nor the AdVideo event that Android adds to a request; the
  // pane and the pause are the same.
  EXPECT_EQ(texts(), (std::vector<std::string>{"music: pause"}));
  wait(1.0);
  EXPECT_EQ(ran, 0);
  // Brings the total to 1.1 s, past the 1.016 s at which the video ends; at 1.0 s it was still one
  // frame away.
  wait(0.1);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(paneShown());
  EXPECT_EQ(texts(),
            (std::vector<std::string>{"music: pause", "music: play", "analytics: event callback_video"}));
  EXPECT_NEAR(lines("music: play")[0].time - asked, 1.016, 2 * kFrame);
}

TEST_F(HostBridges, VideoCallbacksWithAndWithoutAPendingAction) {
  startInMenu();
  int first = 0, second = 0;
  // Two requests before an answer: only the second action runs, once.
  ads().request_video([&] { ++first; });
  ads().request_video([&] { ++second; });
  wait(3);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // One event for two requests, in step with the single action that ran.
  EXPECT_EQ(times("analytics: event callback_video").size(), 1u);

  // No pending action: the pane goes and the music plays, without an event.
  forget();
  // The pane is opened by hand because no request is outstanding, so its removal has to be the
  // work of callback_video.
  LoadingCanvasController::instance->showLoading();
  ads().callback_video();
  wait(0.1);
  EXPECT_FALSE(paneShown());
  EXPECT_TRUE(texts("analytics:").empty());
}

TEST_F(HostBridges, FailedVideoKeepsItsActionForALaterAnswer) {
  start(engine::Platform::Android);
  wait(3);
  // A cast to a reference throws std::bad_cast when the host is of another type, so the test ends
  // here instead of going on with the wrong host.
  engine::SimulatedAndroidHost& host = dynamic_cast<engine::SimulatedAndroidHost&>(engine().host());
  // From here on the test gives the answers itself, first the failure and then the success.
  host.clearAnswers();
  int ran = 0;
  ads().request_video([&] { ++ran; });
  // Called after the request, so that the request's own "music: pause" does not count in the
  // checks below.
  forget();
  run("host adController.callbackfailed_video");
  EXPECT_FALSE(paneShown());
  // The pane goes at once, but the music returns only in a later frame. That is why no music line
  // is expected before the wait of 0.05 s, which is three frames.
  EXPECT_TRUE(texts("music:").empty());
  wait(0.05);
  EXPECT_EQ(texts("music:"), (std::vector<std::string>{"music: play"}));
  EXPECT_EQ(ran, 0);
  // No new request was made, so an action that runs now can only be the one kept through the
  // failure.
  run("host adController.callback_video");
  wait(0.05);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(times("analytics: event callback_video").size(), 1u);
}

}  // namespace
