// The persistent bridges to the phone host: ads, analytics, log-in, exit,
// rating, more games. Host calls are made on Android only; the host answers
// by calling the methods registered under each bridge's object name.
#pragma once

#include <functional>
#include <string>

#include "engine/game_object.h"

namespace shell {

// Common part: the platform tests, host calls and the receivers of host callbacks.
class HostBridgeComponent : public engine::Component {
 protected:
  bool onAndroid() const;
  bool onDesktop() const;
  // Calls `method` of the host activity, on Android only.
  void callHost(const std::string& method) const;
  // A custom event of the analytics client, on every platform.
  void sendEvent(const std::string& id) const;
  // Makes `method` of this object callable by the host; the text is handed
  // over as data and never chooses what runs.
  void receive(const std::string& method, std::function<void(const std::string&)> handler);
  // Drops the host receivers of this object; for the copy that held the singleton.
  void stopReceiving();
};

class adjustController : public HostBridgeComponent {
 public:
  static inline adjustController* instance = nullptr;
  void awake() override;
  void onDestroy() override;
  void Adjust_IntelShowed() {}
  void Adjust_VideoShowed() {}
};

class adController : public HostBridgeComponent {
 public:
  static inline adController* instance = nullptr;
  void awake() override;
  void onDestroy() override;

  void request_intel();
  void request_banner();
  void remove_banner();
  void request_xinxiliu();
  void request_hide_xinxiliu();
  void request_loadAd();
  void request_video(std::function<void()> videocallback);

  void callback_intel() {}
  void callbackfailed_intel() {}
  void callback_video();
  void callbackfailed_video();

  // The key of the repeating banner timer.
  static constexpr const char* kBannerTimerKey = "adController.banner";

 private:
  void banner();
  std::function<void()> _videocallback;
};

namespace ETModel {

class umengController : public HostBridgeComponent {
 public:
  static inline umengController* instance = nullptr;
  // Application keys of the analytics client (settings of the build).
  std::string androidAppKey;
  std::string iosAppKey;

  void awake() override;
  void start() override;
  void onDestroy() override;

  void umengLogin();
  void callback_Umeng(const std::string& param);
  void StartLevel(const std::string& level);
  void FinishLevel(const std::string& level);
  void FailLevel(const std::string& level);
  void UmengEvent(const std::string& key);
  void ItemEvent(const std::string& key);
  void AchievementGetNum(int num);

 private:
  void startClient(const std::string& key, const std::string& channel);
};

class rateController : public HostBridgeComponent {
 public:
  static inline rateController* instance = nullptr;
  void awake() override;
  void onDestroy() override;
  void reqRate();
};

class moregameController : public HostBridgeComponent {
 public:
  static inline moregameController* instance = nullptr;
  void awake() override;
  void onDestroy() override;
  void reqMoreGame() {}
  void reqIsShowMoreGame() {}
};

}  // namespace ETModel

using ETModel::moregameController;
using ETModel::rateController;
using ETModel::umengController;

class loginController : public HostBridgeComponent {
 public:
  static inline loginController* instance = nullptr;
  void awake() override;
  void onDestroy() override;
  void reqLogin() {}
  void callback_loginSucc() {}
};

class exitController : public HostBridgeComponent {
 public:
  static inline exitController* instance = nullptr;
  void awake() override;
  void onDestroy() override;
  void reqExit();
  void noInternet();
};

class platformController : public HostBridgeComponent {
 public:
  static inline platformController* instance = nullptr;
  void awake() override;
  void onDestroy() override;
};

}  // namespace shell
