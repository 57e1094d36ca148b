#pragma once
// The menu of one file or folder, built from the core's entries; shows it and
// returns the command chosen.
#include <QPoint>
#include <optional>
#include <vector>

#include "core/browser/ItemCommands.h"

class QWidget;

namespace tarvo {

std::optional<ItemCommand> ChooseItemCommand(const std::vector<ItemMenuEntry>& entries, QWidget* owner,
                                             const QPoint& globalPosition);

}  // namespace tarvo
