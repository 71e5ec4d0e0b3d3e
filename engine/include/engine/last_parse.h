// Memo of a parse: the result for the last text given, parsed again only when the text changes.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace engine {

template <typename Result>
class LastParse {
 public:
  using Parse = Result (*)(std::string_view);
  explicit LastParse(Parse parse) : parse_(parse) {}

  const Result& operator()(std::string_view text) {
    if (!parsed_ || text != text_) {
      result_ = parse_(text);
      text_ = std::string(text);
      parsed_ = true;
    }
    return result_;
  }
  // Takes `result` as the parse of `text`, which was parsed elsewhere.
  void remember(std::string_view text, Result result) {
    result_ = std::move(result);
    text_ = std::string(text);
    parsed_ = true;
  }

 private:
  Parse parse_;
  bool parsed_ = false;
  std::string text_;
  Result result_{};
};

}  // namespace engine
