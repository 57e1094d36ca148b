/*
 * Emits its signal before opening, so directly connected slots finish first.
 */
#include "gui/widgets/TitleComboBox.h"

namespace tarvo {

void TitleComboBox::showPopup() {
  emit PopupAboutToShow();
  QComboBox::showPopup();
}

}  // namespace tarvo
