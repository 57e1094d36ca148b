#pragma once
// What a member's work answers: its results, or an error instead.
#include <QVariantList>
#include <optional>

#include "core/automation/AutomationErrors.h"

namespace tarvo {

struct AutomationReply {
  QVariantList values;
  std::optional<AutomationError> error;

  static AutomationReply Of(const QVariant& value) { return {{value}, std::nullopt}; }
  static AutomationReply Done() { return {}; }
  static AutomationReply Failed(AutomationError error) { return {{}, std::move(error)}; }
};

}  // namespace tarvo
