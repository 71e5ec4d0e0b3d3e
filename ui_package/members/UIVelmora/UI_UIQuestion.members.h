// Hand-written members of UI_UIQuestion (defined in shell/src/screens/question_dialog.cpp).
 public:
  void Init();
  // Enables the hint buttons by the hint state of the running level.
  void updateQuestionButtons();
