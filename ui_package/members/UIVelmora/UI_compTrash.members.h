// Hand-written members of UIVelmora::UI_compTrash (joined into the generated class).
  // The trash can's own drop handler: (dropped element name, trash can element name).
  std::function<void(std::string, std::string)> onDropOn;
