// Hand-written members of UI_UIStorys (defined in shell/src/screens/story_list.cpp).
 private:
  std::shared_ptr<ui::Object> m_UI_storyitem;

 public:
  void Init();
  void Click(ui::EventContext& event);
  void showStoryDetail();
