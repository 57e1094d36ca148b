#pragma once
// The dialogs the draw property dialog opens on top of itself: the colour
// dialog, the font dialog and the registration dialog. The desktop uses the
// Qt ones; tests answer from a script.
#include <QColor>
#include <QString>
#include <optional>

#include "core/drawprops/PropertySetStore.h"
#include "gui/drawprops/FontChoiceDialog.h"

class QWidget;

namespace tarvo {

class DrawPropertyChoosers {
 public:
  virtual ~DrawPropertyChoosers() = default;
  // Each returns nothing when the user cancels.
  virtual std::optional<QColor> ChooseColour(QWidget* parent, const QColor& start) = 0;
  virtual std::optional<QtFontChoice> ChooseFont(QWidget* parent, const QtFontChoice& start) = 0;
  virtual std::optional<QString> AskRegisterTitle(QWidget* parent, const PropertySetStore& store,
                                                  const QString& title) = 0;
};

// The colour dialog fully open (QColorDialog), FontChoiceDialog and
// RegisterTitleDialog.
class QtDrawPropertyChoosers : public DrawPropertyChoosers {
 public:
  std::optional<QColor> ChooseColour(QWidget* parent, const QColor& start) override;
  std::optional<QtFontChoice> ChooseFont(QWidget* parent, const QtFontChoice& start) override;
  std::optional<QString> AskRegisterTitle(QWidget* parent, const PropertySetStore& store,
                                          const QString& title) override;
};

}  // namespace tarvo
