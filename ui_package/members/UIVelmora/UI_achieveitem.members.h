// Hand-written members of UIVelmora::UI_achieveitem (joined into the generated class).
  // The entry's 1-based position in its list; 0 until the achievements screen sets it.
  int NumberId = 0;
  // The record the entry shows, shared with the screen's lists; none until set.
  std::shared_ptr<struct Achievements> mAchievements;
