#include "gui/shell/FrameStatusBar.h"

#include "core/document/StatusPanes.h"
#include "core/model/CommandIds.h"
#include "core/shell/LockKeyPanes.h"
#include "core/shell/ShellTexts.h"
#include "core/views/CaptionBanner.h"

namespace tarvo {

using namespace commands;

namespace {

void ApplyPane(QLabel* pane, const PaneUpdate& update) {
  switch (update.action) {
    case PaneUpdate::Action::LeaveUnchanged:
      return;
    case PaneUpdate::Action::Disable:
      pane->setEnabled(false);
      pane->clear();
      return;
    case PaneUpdate::Action::Set:
      pane->setEnabled(true);
      pane->setText(QString::fromStdString(update.text));
      return;
  }
}

}  // namespace

FrameStatusBar::FrameStatusBar(QStatusBar& bar, const KeyboardLocks* locks) : bar_(bar), locks_(locks) {
  bar.setObjectName(QString::number(kViewStatusBar));
  const std::pair<int, const char*> panes[] = {
      {kScalePane, shelltexts::kScalePaneText}, {kOutputZoomPane, shelltexts::kOutputZoomPaneText},
      {kKanaPane, shelltexts::kKanaPaneText},   {kCapsLockPane, shelltexts::kCapsPaneText},
      {kNumLockPane, shelltexts::kNumPaneText}, {kScrollLockPane, shelltexts::kScrollPaneText}};
  for (const auto& [id, text] : panes) {
    auto* pane = new QLabel(&bar);
    const QString initial = QString::fromUtf8(text);
    pane->setObjectName(QString::number(id));
    pane->setFrameShape(QFrame::Panel);
    pane->setFrameShadow(QFrame::Sunken);
    // The resource text sets the width; the lock panes stay blank while their key is off.
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(initial) + 12);
    // The height too, so that a pane gone blank (its kana glyphs were taller
    // than the Latin ones) does not shrink the bar and move the drawing area.
    pane->setText(initial);
    pane->setMinimumHeight(pane->sizeHint().height());
    if (id != kScalePane && id != kOutputZoomPane) pane->clear();
    bar.addPermanentWidget(pane);
    panes_.insert(id, pane);
  }
}

void FrameStatusBar::Update(CJwDoc* document) {
  // Without a document nothing is loaded: the panes go blank, as they do for
  // an empty window, instead of keeping the last drawing's texts.
  ApplyPane(panes_.value(kScalePane), document != nullptr ? ScalePaneOf(*document) : PaneUpdate{});
  ApplyPane(panes_.value(kOutputZoomPane), document != nullptr ? OutputZoomPaneOf(*document) : PaneUpdate{});
  const std::array<std::string, 4> locks = LockKeyPaneTexts(locks_ != nullptr ? locks_->Read() : std::nullopt);
  const int lockPanes[] = {kKanaPane, kCapsLockPane, kNumLockPane, kScrollLockPane};
  for (std::size_t i = 0; i < locks.size(); ++i) {
    QLabel* pane = panes_.value(lockPanes[i]);
    const QString text = QString::fromStdString(locks[i]);
    if (pane->text() != text) pane->setText(text);
  }
  SayWhyNothingIsShown(document);
}

// A prompt shown since (a menu item's, say) is left as it is.
void FrameStatusBar::SayWhyNothingIsShown(CJwDoc* document) {
  const QString said = document != nullptr ? QString::fromStdString(ReadFailureLine(*document)) : QString();
  if (said == readFailureSaid_) return;
  if (!said.isEmpty()) {
    bar_.showMessage(said);
  } else if (bar_.currentMessage() == readFailureSaid_) {
    bar_.clearMessage();
  }
  readFailureSaid_ = said;
}

}  // namespace tarvo
