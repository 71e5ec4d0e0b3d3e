// Hand-written members of UI_TiliPanel (defined in shell/src/screens/tili_panel.cpp).
 public:
  // Makes this panel the subscriber of the one-second tick and the stamina
  // change, and shows the count and the countdown at once.
  void Init();

 private:
  void ProcessSecondPassed();
  void ProcessTiLiChanged();
  void ShowTiliAddUI(ui::EventContext& event);

 public:
  // Seconds to "mm:ss" after taking one second off.
  static std::string GetTime(std::int64_t time);
