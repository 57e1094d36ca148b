/*
 * Shows a prompt in a modal QMessageBox and returns the user's choice as a PromptAnswer. IconOf
 * and ButtonsOf translate the request into Qt's values, and AnswerOf translates the result back.
 * Show sets up captions, the escape button and the copy shortcut first, because exec blocks until
 * the box is closed.
 */
#include "gui/widgets/MessageBoxPrompts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

#include "core/shell/ShellTexts.h"

namespace tarvo {
namespace {

QMessageBox::Icon IconOf(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Information:
      return QMessageBox::Information;
    case PromptIcon::Warning:
      return QMessageBox::Warning;
    case PromptIcon::Error:
      return QMessageBox::Critical;
    case PromptIcon::Question:
      return QMessageBox::Question;
    default:
      return QMessageBox::NoIcon;
  }
}

// A value without a case gets a single OK button, which matches the default answer in AnswerOf.
QMessageBox::StandardButtons ButtonsOf(PromptButtons buttons) {
  switch (buttons) {
    case PromptButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::SaveDiscardCancel:
      return QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    default:
      return QMessageBox::Ok;
  }
}

// The argument is the int that exec returns, the value of the standard button pressed. OK has no
// case of its own and falls to the default.
PromptAnswer AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Cancel:
      return PromptAnswer::Cancel;
    case QMessageBox::Yes:
      return PromptAnswer::Yes;
    case QMessageBox::No:
      return PromptAnswer::No;
    case QMessageBox::Save:
      return PromptAnswer::Save;
    case QMessageBox::Discard:
      return PromptAnswer::Discard;
    default:
      return PromptAnswer::Ok;
  }
}

}  // namespace

PromptAnswer MessageBoxPrompts::Show(const std::string& text, PromptButtons buttons, PromptIcon icon,
                                     const std::string& title) {
  // An empty title stands for the application's title. The parent is held in a QPointer, so it
  // reads as null once that window is destroyed, and the box then opens without a parent.
  QMessageBox box(IconOf(icon), QString::fromStdString(title.empty() ? shelltexts::kApplicationTitle : title),
                  QString::fromStdString(text), ButtonsOf(buttons), parent_);
  // Closing the box with Esc or its title bar is the safe answer.
  if (buttons == PromptButtons::YesNo) box.setEscapeButton(QMessageBox::No);
  // setText changes only the caption: the button stays Save, Discard or Cancel to Qt, so AnswerOf
  // still recognises the value that exec returns.
  if (buttons == PromptButtons::SaveDiscardCancel) {
    box.button(QMessageBox::Save)->setText(QString::fromUtf8(shelltexts::kSaveButton));
    box.button(QMessageBox::Discard)->setText(QString::fromUtf8(shelltexts::kDiscardButton));
    box.button(QMessageBox::Cancel)->setText(QString::fromUtf8(shelltexts::kPromptCancelButton));
    box.setEscapeButton(QMessageBox::Cancel);
  }
  // Ctrl+C copies the message (a path it names, say), as message boxes do on Windows.
  auto* copy = new QShortcut(QKeySequence::Copy, &box);
  // The lambda holds the box by reference; the shortcut is a child of the box, so both end
  // together when Show returns.
  QObject::connect(copy, &QShortcut::activated, &box, [&box] { QGuiApplication::clipboard()->setText(box.text()); });
  return AnswerOf(box.exec());
}

}  // namespace tarvo
