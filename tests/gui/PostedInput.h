#pragma once
// Input as a user gives it, posted through the event loop: clicks, and a
// script run on the modal dialog a command opens.
#include <QDialog>
#include <QPoint>
#include <functional>

namespace tarvo::testing {

// Posts a press and a release at a point of target, then lets them run.
void PostClick(QWidget* target, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {});

// Posts a double click of the left button, as the platform delivers one:
// press, release, double click, release.
void PostDoubleClick(QWidget* target, QPoint at);

// Clicks the dialog's button with this text; a test failure when there is none.
void PostClickOnButton(QDialog& dialog, const QString& text);

// Runs action, which is to open a modal dialog, and script on that dialog
// once it shows; a test failure when no dialog showed.
void WithModalDialog(const std::function<void(QDialog&)>& script, const std::function<void()>& action);

}  // namespace tarvo::testing
