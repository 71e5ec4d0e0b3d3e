// Hand-written members of UIVelmora::UI_storyitem (joined into the generated class).
  int NumberId = 0;
