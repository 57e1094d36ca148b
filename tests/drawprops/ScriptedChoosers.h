#pragma once
// The colour, font and registration dialogs as a script: each answers from
// its queue (nothing once it is empty, like Cancel) and keeps what it was
// opened with.
#include <deque>
#include <vector>

#include "gui/drawprops/DrawPropertyChoosers.h"

namespace tarvo::drawprops_testing {

class ScriptedChoosers : public DrawPropertyChoosers {
 public:
  std::optional<QColor> ChooseColour(QWidget*, const QColor& start) override {
    colourStarts.push_back(start);
    return Next(colours);
  }
  std::optional<QtFontChoice> ChooseFont(QWidget*, const QtFontChoice& start) override {
    fontStarts.push_back(start);
    return Next(fonts);
  }
  std::optional<QString> AskRegisterTitle(QWidget*, const PropertySetStore&, const QString& title) override {
    titleStarts.push_back(title);
    return Next(titles);
  }

  std::deque<std::optional<QColor>> colours;
  std::deque<std::optional<QtFontChoice>> fonts;
  std::deque<std::optional<QString>> titles;
  std::vector<QColor> colourStarts;
  std::vector<QtFontChoice> fontStarts;
  std::vector<QString> titleStarts;

 private:
  template <typename T>
  static std::optional<T> Next(std::deque<std::optional<T>>& queue) {
    if (queue.empty()) return std::nullopt;
    auto answer = queue.front();
    queue.pop_front();
    return answer;
  }
};

}  // namespace tarvo::drawprops_testing
