// Hand-written members of UI_UISeting (defined in shell/src/screens/settings_screen.cpp).
 public:
  void Init();
  void volumeValueChanged(ui::EventContext& event);
