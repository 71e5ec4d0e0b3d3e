// Hand-written members of UI_UIStorys (defined in shell/src/screens/story_list.cpp).
 private:
  // A story entry; none at first, and no code sets it.
  std::shared_ptr<class UI_storyitem> m_UI_storyitem;

 public:
  void Init();
  // Does nothing: the screen's own clicks end here.
  void Click(ui::EventContext& event);
  void showStoryDetail();
