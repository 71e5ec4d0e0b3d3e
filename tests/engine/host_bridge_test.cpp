/*
 * Drives the queue that brings callbacks from the host into the game. post() only stores a
 * callback, and receivers run inside deliverPending(), which the tests call by hand with chosen
 * frame times; a delay starts to count at the first delivery after the post. The plain bridge
 * drops outgoing calls, while the simulated Android host records them, tells a listener and posts
 * its answers through the same queue.
 */
#include "engine/host_bridge.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// Registers `methods` of `object` on `host`; each delivery appends
// "object.method(text)" to `log`.
void listen(HostBridge& host, const std::string& object, const Lines& methods, Lines& log) {
  // The names are captured by value, since the receivers outlive this call; the log is captured by
  // reference and must outlive the deliveries.
  for (const std::string& method : methods) {
    host.registerReceiver(object, method, [&log, object, method](const std::string& text) {
      log.push_back(object + "." + method + "(" + text + ")");
    });
  }
}

TEST(HostBridge, DesktopCallsGoNowhere) {
  HostBridge host;
  Lines calls;
  host.setCallListener([&](const std::string& method) { calls.push_back(method); });
  // The plain bridge has no host behind it, so not even the call listener hears of the call.
  host.call("request_android_banner");
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(host.pendingCount(), 0u);
}

TEST(HostBridge, CallbacksArriveOnlyInDeliverPendingInPostingOrder) {
  HostBridge host;
  Lines log;
  listen(host, "umengController", {"callback_Umeng"}, log);
  listen(host, "adController", {"callback_intel", "callback_video"}, log);

  host.post("adController", "callback_video");
  host.post("umengController", "callback_Umeng", "huawei");
  host.post("adController", "callback_intel");
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(host.pendingCount(), 3u);

  host.deliverPending(0.5);
  // The order is that of posting, across objects and whatever the order of registration.
  EXPECT_EQ(log, (Lines{"adController.callback_video()", "umengController.callback_Umeng(huawei)",
                        "adController.callback_intel()"}));
  EXPECT_EQ(host.pendingCount(), 0u);
  host.deliverPending(1.0);
  EXPECT_EQ(log.size(), 3u);
}

TEST(HostBridge, DelayCountsFromTheNextDelivery) {
  HostBridge host;
  Lines log;
  listen(host, "adController", {"a", "b", "c"}, log);

  host.post("adController", "a", "", 1.0);
  host.post("adController", "b", "", 0.5);
  host.deliverPending(10.0);  // a due at 11, b due at 10.5
  host.post("adController", "c", "", 0.25);
  EXPECT_TRUE(log.empty());

  // Its delay is counted from this delivery, 10.25 + 0.25 = 10.5, the same due time as b. The tie
  // goes to the one placed first.
  host.deliverPending(10.25);  // c placed at 10.5, after b
  EXPECT_TRUE(log.empty());
  host.deliverPending(10.5);
  EXPECT_EQ(log, (Lines{"adController.b()", "adController.c()"}));
  host.deliverPending(10.99);
  EXPECT_EQ(log.size(), 2u);
  host.deliverPending(11.0);
  EXPECT_EQ(log.back(), "adController.a()");
}

TEST(HostBridge, DueTimeToleratesFrameRounding) {
  HostBridge host;
  Lines log;
  listen(host, "o", {"m"}, log);
  // The first delivery, at 1/60 s, sets the due time to 61/60 s. The second comes a billionth of a
  // second early and must still deliver, or rounding in the frame clock would cost the callback a
  // whole frame.
  host.post("o", "m", "", 1.0);
  host.deliverPending(1.0 / 60);
  // 61 frames of 1/60 s summed as the frame clock does
  host.deliverPending(61.0 / 60 - 1e-9);
  EXPECT_EQ(log, Lines{"o.m()"});
}

TEST(HostBridge, CallbackPostedDuringDeliveryWaitsForTheNextOne) {
  HostBridge host;
  Lines log;
  host.registerReceiver("o", "first", [&](const std::string&) {
    log.push_back("first");
    // A callback posted by a receiver waits for the next deliverPending() even without a delay and
    // at the same time value. Otherwise two receivers that post to each other would never let a
    // delivery end.
    host.post("o", "second");
  });
  listen(host, "o", {"second"}, log);
  host.post("o", "first");
  host.deliverPending(0);
  EXPECT_EQ(log, Lines{"first"});
  host.deliverPending(0);
  EXPECT_EQ(log, (Lines{"first", "o.second()"}));
}

TEST(HostBridge, UnknownObjectOrMethodIsLoggedAndIgnored) {
  HostBridge host;
  Lines log;
  listen(host, "adController", {"callback_video"}, log);
  LogRecorder recorder;

  host.post("nobody", "callback_video");
  host.post("adController", "callback_nothing");
  // The good callback is posted last, so it shows that the two failed ones do not stop the rest of
  // the delivery.
  host.post("adController", "callback_video");
  host.deliverPending(0);

  EXPECT_EQ(log, Lines{"adController.callback_video()"});
  EXPECT_TRUE(recorder.contains(LogLevel::Warning, "'nobody'"));
  EXPECT_TRUE(recorder.contains(LogLevel::Warning, "'callback_nothing'"));
  EXPECT_EQ(recorder.lines().size(), 2u);
}

TEST(HostBridge, UnregisteredObjectNoLongerReceives) {
  HostBridge host;
  Lines log;
  listen(host, "loginController", {"callback_loginSucc"}, log);
  EXPECT_TRUE(host.hasReceiver("loginController", "callback_loginSucc"));
  host.post("loginController", "callback_loginSucc");
  // The callback is already queued at this point. The receiver is looked up at delivery and not
  // when posting, so it is dropped with a warning.
  host.unregisterObject("loginController");
  EXPECT_FALSE(host.hasReceiver("loginController", "callback_loginSucc"));

  LogRecorder recorder;
  host.deliverPending(0);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(recorder.contains(LogLevel::Warning, "loginController"));
}

TEST(HostBridge, ReceiverMayUnregisterItsOwnObject) {
  HostBridge host;
  std::string seen;
  host.registerReceiver("o", "m", [&](const std::string& text) {
    // This removes the registration of the function now running. The bridge must keep the function
    // alive until it returns, as the next line still uses its captures and its argument.
    host.unregisterObject("o");
    seen = text;  // the lambda is still alive here
  });
  host.post("o", "m", "bye");
  host.deliverPending(0);
  EXPECT_EQ(seen, "bye");
}

TEST(HostBridge, TextIsOnlyAnArgument) {
  HostBridge host;
  Lines log;
  listen(host, "umengController", {"callback_Umeng"}, log);
  LogRecorder recorder;
  // The text has the form of an object and method name, yet it must reach the receiver unchanged
  // and call nothing else.
  host.post("umengController", "callback_Umeng", "adController.callback_video");
  host.deliverPending(0);
  EXPECT_EQ(log, Lines{"umengController.callback_Umeng(adController.callback_video)"});
  EXPECT_TRUE(recorder.lines().empty());
}

TEST(HostBridge, PostsFromOtherThreadsAllArriveInEachThreadsOrder) {
  HostBridge host;
  constexpr int kThreads = 4;
  constexpr int kPosts = 200;
  std::vector<std::vector<int>> received(kThreads);
  host.registerReceiver("o", "m", [&](const std::string& text) {
    // The text is the thread number, a colon and the running index: "2:17" gives thread 2 and
    // index 17. The number is a single digit, so there may be at most ten threads.
    int thread = text[0] - '0';
    // Receivers run on the thread that calls deliverPending(), here the test's own, so this needs
    // no lock.
    received[thread].push_back(std::stoi(text.substr(2)));
  });

  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&host, t] {
      for (int i = 0; i < kPosts; ++i) host.post("o", "m", std::to_string(t) + ":" + std::to_string(i));
    });
  }
  // These deliveries race with the posts and may find none, some or all of them; only the one
  // after the joins is sure to see the rest.
  for (int frame = 0; frame < 5; ++frame) host.deliverPending(frame / 60.0);  // while posting
  for (std::thread& thread : threads) thread.join();
  host.deliverPending(1.0);

  for (int t = 0; t < kThreads; ++t) {
    // The size is asserted before the indexing below. Order is checked within each thread only, as
    // the threads may interleave in any way.
    ASSERT_EQ(received[t].size(), static_cast<std::size_t>(kPosts)) << "thread " << t;
    for (int i = 0; i < kPosts; ++i) EXPECT_EQ(received[t][i], i) << "thread " << t;
  }
}

TEST(SimulatedAndroidHost, RecordsCallsAndTellsTheListener) {
  SimulatedAndroidHost host;
  Lines heard;
  host.setCallListener([&](const std::string& method) { heard.push_back(method); });
  host.call("request_android_loadAD");
  host.call("request_android_banner");
  host.call("request_android_loadAD");
  // A repeated call is recorded again and not merged with the earlier one.
  const Lines expected{"request_android_loadAD", "request_android_banner", "request_android_loadAD"};
  EXPECT_EQ(host.calls(), expected);
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(host.pendingCount(), 0u);  // no rule, no answer
}

TEST(SimulatedAndroidHost, KeepsOnlyTheLatestCalls) {
  SimulatedAndroidHost host;
  const int made = static_cast<int>(SimulatedAndroidHost::kCallsKept) * 4 + 3;
  for (int i = 0; i < made; ++i) host.call("request_android_loadAD " + std::to_string(i));
  const Lines calls = host.calls();
  ASSERT_EQ(calls.size(), SimulatedAndroidHost::kCallsKept);
  // The oldest calls are dropped first. With a limit of 10, for example, 43 calls would be made
  // and numbers 33 to 42 would remain.
  EXPECT_EQ(calls.front(), "request_android_loadAD " + std::to_string(made - calls.size()));
  EXPECT_EQ(calls.back(), "request_android_loadAD " + std::to_string(made - 1));
}

TEST(SimulatedAndroidHost, AnswersByRuleThroughTheQueue) {
  SimulatedAndroidHost host;
  Lines log;
  listen(host, "umengController", {"callback_Umeng"}, log);
  listen(host, "adController", {"callback_video", "callback_intel"}, log);
  host.answer("request_android_umengLogin", "umengController", "callback_Umeng", "xiaomi");
  host.answer("request_android_video", "adController", "callback_video", "", 2.0);
  // Two rules for the same method both answer a single call, each with its own delay.
  host.answer("request_android_video", "adController", "callback_intel", "", 0.5);

  host.call("request_android_umengLogin");
  host.call("request_android_video");
  EXPECT_TRUE(log.empty());  // answers come only between frames

  // All three answers are placed at 3.0: the login answer is due at once, the others at 3.5 and
  // 5.0, so the rule added last answers before the one above it.
  host.deliverPending(3.0);
  EXPECT_EQ(log, Lines{"umengController.callback_Umeng(xiaomi)"});
  host.deliverPending(3.5);
  EXPECT_EQ(log.back(), "adController.callback_intel()");
  host.deliverPending(5.0);
  EXPECT_EQ(log.back(), "adController.callback_video()");
  EXPECT_EQ(log.size(), 3u);

  // Clearing removes the rules but not the record of calls, which still grows to three.
  host.clearAnswers();
  host.call("request_android_video");
  EXPECT_EQ(host.pendingCount(), 0u);
  EXPECT_EQ(host.calls().size(), 3u);
}

}  // namespace
}  // namespace engine
