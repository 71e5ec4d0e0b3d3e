/*
 * Connects persistent scene components with the mobile host, the analytics client and the ad flow.
 * Outgoing calls pass through callHost, which drops them off Android; host messages arrive through
 * receivers registered under the game object's name. A controller first claims its static instance
 * in awake, registers receivers after a successful claim, and drops them in onDestroy while it is
 * still that instance. Requests and answers are separate steps: request_video stores a callback
 * that callback_video later runs, and umengLogin on Android waits for callback_Umeng to bring the
 * channel. Deferred work looks the controller up through instance again, because it may be gone by
 * then.
 */
#include "shell/host_bridges.h"

#include "engine/analytics.h"
#include "engine/engine.h"
#include "engine/host_bridge.h"
#include "engine/log.h"
#include "shell/delay.h"
#include "shell/game_controller.h"
#include "shell/loading_canvas_controller.h"
#include "shell/singleton.h"
#include "shell/sound_controller.h"
#include "ui/timers.h"

namespace shell {

// ---- common part

bool HostBridgeComponent::onAndroid() const {
  return engine().application().platform == engine::Platform::Android;
}

bool HostBridgeComponent::onDesktop() const {
  return engine().application().platform == engine::Platform::Desktop;
}

// Calls are dropped without a word on iPhone and Desktop, so one-line operations such as
// remove_banner need no platform test. Callers that also send an event test onAndroid themselves,
// since sendEvent has no such filter.
void HostBridgeComponent::callHost(const std::string& method) const {
  if (onAndroid()) engine().host().call(method);
}

void HostBridgeComponent::sendEvent(const std::string& id) const { engine().analytics().event(id); }

// The pair of object name and method identifies the receiver. The name is read here and again in
// stopReceiving, so the object must keep its name in between; otherwise handlers that captured
// `this` would stay registered after the component is gone.
void HostBridgeComponent::receive(const std::string& method,
                                  std::function<void(const std::string&)> handler) {
  engine().host().registerReceiver(gameObject().name(), method, std::move(handler));
}

void HostBridgeComponent::stopReceiving() { engine().host().unregisterObject(gameObject().name()); }

// ---- adjustController

void adjustController::awake() { claimPersistentInstance(instance, *this); }
void adjustController::onDestroy() { releasePersistentInstance(instance, *this); }

// ---- adController

void adController::awake() {
  // A copy that loses the claim leaves before registering, so its handlers do not compete with
  // those of the live instance under the same object name.
  if (!claimPersistentInstance(instance, *this)) return;
  receive("callback_intel", [this](const std::string&) { callback_intel(); });
  receive("callbackfailed_intel", [this](const std::string&) { callbackfailed_intel(); });
  receive("callback_video", [this](const std::string&) { callback_video(); });
  receive("callbackfailed_video", [this](const std::string&) { callbackfailed_video(); });
}

void adController::onDestroy() {
  // Tested before the release, while instance still tells which object registered the receivers.
  // Unregistering goes by name, so a duplicate with the same name would otherwise cut off the live
  // controller.
  if (instance == this) stopReceiving();
  releasePersistentInstance(instance, *this);
}

void adController::request_intel() {
  if (onAndroid()) {
    callHost("request_android_intel");
    sendEvent("AdInter");
  }
  if (adjustController::instance) adjustController::instance->Adjust_IntelShowed();
}

void adController::request_banner() {
  engine::logInfo("request_banner");
  banner();
  // The callback captures nothing and finds the controller through instance when it runs, so a
  // timer that outlives the controller does nothing. The main menu calls request_banner from its
  // start, and these calls share one timer key.
  ui::Timers::add(30, 0, kBannerTimerKey, [] {
    callLater(kDeferredStep, [] {
      if (instance) instance->banner();
    });
  });
}

void adController::banner() {
  if (!onAndroid()) return;
  callHost("request_android_banner");
  sendEvent("AdBanner");
}

void adController::remove_banner() { callHost("remove_android_banner"); }

void adController::request_xinxiliu() {
  if (!onAndroid()) return;
  callHost("request_android_xinxiliu");
  sendEvent("Addxinxiliu");
}

void adController::request_hide_xinxiliu() { callHost("request_android_hide_xinxiliu"); }

void adController::request_loadAd() { callHost("request_android_loadAD"); }

// Stores the callback before any route can answer. A second request made before the answer
// replaces the first callback, so one reward at most is pending.
void adController::request_video(std::function<void()> videocallback) {
  _videocallback = std::move(videocallback);
  if (LoadingCanvasController::instance) LoadingCanvasController::instance->showLoading();
  switch (engine().application().platform) {
    case engine::Platform::Android:
      callHost("request_android_video");
      sendEvent("AdVideo");
      break;
    case engine::Platform::Desktop:
      // There is no host to answer on Desktop, so success is scheduled here and takes the same
      // path as a real answer, including the loading pane and the music.
      callLater(1, [] {
        if (instance) instance->callback_video();
      });
      break;
    case engine::Platform::IPhone:
      break;
  }
  // Both callback_video and callbackfailed_video start the music again.
  if (soundController::instance) soundController::instance->StopBGM();
  if (adjustController::instance) adjustController::instance->Adjust_VideoShowed();
}

void adController::callback_video() {
  callLater(kDeferredStep, [] {
    if (!instance) return;
    if (LoadingCanvasController::instance) LoadingCanvasController::instance->hideLoading();
    if (soundController::instance) soundController::instance->PlayBGM();
    if (instance->_videocallback) {
      // Moved out and cleared before the call, for two reasons: the callback may itself call
      // request_video, whose new callback must not be wiped afterwards, and a repeated host
      // message then finds nothing to run. The explicit nullptr is needed because a moved-from
      // std::function has an unspecified state. instance is tested again afterwards since the
      // callback may have destroyed the controller.
      auto callback = std::move(instance->_videocallback);
      instance->_videocallback = nullptr;
      callback();
      if (instance) instance->sendEvent("callback_video");
    }
  });
}

// The pane closes at once and the music follows after the deferred step. The stored callback is
// not run; the next request_video overwrites it.
void adController::callbackfailed_video() {
  if (LoadingCanvasController::instance) LoadingCanvasController::instance->hideLoading();
  callLater(kDeferredStep, [] {
    if (soundController::instance) soundController::instance->PlayBGM();
  });
}

// ---- umengController

namespace ETModel {

void umengController::awake() {
  if (!claimPersistentInstance(instance, *this)) return;
  receive("callback_Umeng", [this](const std::string& channel) { callback_Umeng(channel); });
}

// The receiver is registered in awake, so the host's answer to the login request finds its
// handler.
void umengController::start() { umengLogin(); }

void umengController::onDestroy() {
  if (instance == this) stopReceiving();
  releasePersistentInstance(instance, *this);
}

// Shared end of both login routes: iPhone comes here directly with a fixed channel, Android with
// the channel the host sent. Client logging follows the debug build flag.
void umengController::startClient(const std::string& key, const std::string& channel) {
  engine().analytics().start(key, channel);
  engine().analytics().setLogEnabled(engine().application().debugBuild);
}

// On Android this is only the first half: the host answers with the channel, and callback_Umeng
// then starts the client. Desktop starts no client, which matches the onDesktop tests in the level
// methods below.
void umengController::umengLogin() {
  switch (engine().application().platform) {
    case engine::Platform::Android:
      callHost("request_android_umengLogin");
      break;
    case engine::Platform::IPhone:
      startClient(iosAppKey, "App Store");
      break;
    case engine::Platform::Desktop:
      break;
  }
}

void umengController::callback_Umeng(const std::string& param) { startClient(androidAppKey, param); }

void umengController::StartLevel(const std::string& level) {
  if (!onDesktop()) engine().analytics().levelStart(level);
}

void umengController::FinishLevel(const std::string& level) {
  if (!onDesktop()) engine().analytics().levelFinish(level);
}

void umengController::FailLevel(const std::string& level) {
  if (!onDesktop()) engine().analytics().levelFail(level);
}

// Sends on all platforms, unlike ItemEvent, which skips Desktop.
void umengController::UmengEvent(const std::string& key) { sendEvent(key); }

void umengController::ItemEvent(const std::string& key) {
  if (!onDesktop()) sendEvent(key);
}

// The number is sent as the user level, not as an event.
void umengController::AchievementGetNum(int num) {
  if (!onDesktop()) engine().analytics().setUserLevel(num);
}

// ---- rateController, moregameController

// The host calls these operations under their own names.

void rateController::awake() {
  if (!claimPersistentInstance(instance, *this)) return;
  // A round trip: the host asks the game by this name, and reqRate calls the host back with
  // "rateme".
  receive("reqRate", [this](const std::string&) { reqRate(); });
}

void rateController::onDestroy() {
  if (instance == this) stopReceiving();
  releasePersistentInstance(instance, *this);
}

void rateController::reqRate() { callHost("rateme"); }

void moregameController::awake() {
  if (!claimPersistentInstance(instance, *this)) return;
  receive("reqMoreGame", [this](const std::string&) { reqMoreGame(); });
  receive("reqIsShowMoreGame", [this](const std::string&) { reqIsShowMoreGame(); });
}

void moregameController::onDestroy() {
  if (instance == this) stopReceiving();
  releasePersistentInstance(instance, *this);
}

}  // namespace ETModel

// ---- loginController, exitController, platformController

void loginController::awake() {
  if (!claimPersistentInstance(instance, *this)) return;
  receive("reqLogin", [this](const std::string&) { reqLogin(); });
  receive("callback_loginSucc", [this](const std::string&) { callback_loginSucc(); });
}

void loginController::onDestroy() {
  if (instance == this) stopReceiving();
  releasePersistentInstance(instance, *this);
}

void exitController::awake() {
  if (!claimPersistentInstance(instance, *this)) return;
  // The host can trigger both operations, and the game can call them directly; either way they end
  // in callHost. For noInternet the incoming and outgoing names are the same.
  receive("reqExit", [this](const std::string&) { reqExit(); });
  receive("noInternet", [this](const std::string&) { noInternet(); });
}

void exitController::onDestroy() {
  if (instance == this) stopReceiving();
  releasePersistentInstance(instance, *this);
}

// The text is the name the host is called by, so its spelling must match the host's method
// exactly.
void exitController::reqExit() { callHost("exitTobrinGame"); }
void exitController::noInternet() { callHost("noInternet"); }

void platformController::awake() { claimPersistentInstance(instance, *this); }
void platformController::onDestroy() { releasePersistentInstance(instance, *this); }

}  // namespace shell
