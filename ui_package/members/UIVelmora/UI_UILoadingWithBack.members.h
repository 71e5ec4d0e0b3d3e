// Hand-written members of UI_UILoadingWithBack (defined in shell/src/screens/loading_tips.cpp).
 public:
  // Starts the tip cycle and returns at once.
  void Init();
