#include <QtGui/qguiapplication_platform.h>

#include <QGuiApplication>

#include "platform/X11KeyboardLocks.h"

namespace tarvo {

std::unique_ptr<KeyboardLocks> ApplicationKeyboardLocks() {
  const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->display() == nullptr) return nullptr;
  return std::make_unique<X11KeyboardLocks>(x11->display());
}

}  // namespace tarvo
