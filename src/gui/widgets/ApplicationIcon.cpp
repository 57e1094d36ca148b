#include "gui/widgets/ApplicationIcon.h"

#include "core/install/DesktopIdentity.h"
#include "gui/widgets/ProgramIcons.h"

namespace tarvo {

const QIcon& ApplicationIcon() {
  static const QIcon icon = QIcon::fromTheme(QString::fromLatin1(desktop::kApplicationId), ProgramIconSet(0));
  return icon;
}

}  // namespace tarvo
