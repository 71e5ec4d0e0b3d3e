// Hand-written members of UIVelmora::UI_UIAchievement (joined into the generated class).
// Records are shared (the entries' mAchievements point into these lists).
  UI_UIAchievement();
  const std::vector<std::shared_ptr<struct Achievements>>& achievementsList() const { return AchievementsList; }
  const std::vector<std::shared_ptr<struct Achievements>>& achievementsListOfClear() const {
    return AchievementsListOfClear;
  }
  const std::vector<std::shared_ptr<struct Achievements>>& achievementsListOfLose() const {
    return AchievementsListOfLose;
  }

 private:
  // The achievement table in its text's order, parsed by the constructor.
  std::vector<std::shared_ptr<struct Achievements>> AchievementsList;
  // Empty at construction; filled by the screen's Init.
  std::vector<std::shared_ptr<struct Achievements>> AchievementsListOfClear;
  std::vector<std::shared_ptr<struct Achievements>> AchievementsListOfLose;
  // The entry tapped last; none at first.
  std::shared_ptr<class UI_achieveitem> m_UI_achieveitem;

 public:
  // Screen logic (defined in shell/src/screens/achievement_screen.cpp).
  void Init();
  void updateAllNewNumber();
  void showAchievementDetail();

 private:
  void itemClearClicked(ui::EventContext& event);
  void itemLoseClicked(ui::EventContext& event);
  // Fills `list` with one entry per record; returns how many are reached.
  int fillList(const std::shared_ptr<ui::List>& list,
               const std::vector<std::shared_ptr<struct Achievements>>& records, int newMark);
  void entryClicked(ui::EventContext& event, const char* eventPrefix);
