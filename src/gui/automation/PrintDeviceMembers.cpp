// The members of com.quorvik.Tarvo.PrintDevice: the three fields of the
// printer settings and the printer setup dialog.
#include "core/automation/AutomationErrors.h"
#include "core/platform/PrinterDevice.h"
#include "gui/automation/AutomationMembers.h"
#include "gui/automation/AutomationServer.h"

namespace tarvo {
namespace {

struct PrinterField {
  std::string_view name;
  std::int16_t PrinterSettingsRecord::*field;
  std::optional<AutomationError> (*check)(int);
};

constexpr PrinterField kFields[] = {{"PaperSize", &PrinterSettingsRecord::paperSize, CheckPaperSize},
                                    {"Orientation", &PrinterSettingsRecord::orientation, CheckOrientation},
                                    {"Quality", &PrinterSettingsRecord::printQuality, CheckQuality}};

const PrinterField& FieldNamed(std::string_view name) {
  for (const PrinterField& field : kFields) {
    if (field.name == name) return field;
  }
  return kFields[0];
}

// Any integer that fits: a caller's language may not let it say int16.
std::optional<int> IntegerOf(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
      bool fits = false;
      const qlonglong number = value.toLongLong(&fits);
      if (fits && number >= INT16_MIN && number <= INT16_MAX) return static_cast<int>(number);
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

AutomationReply RunPrintDeviceMember(const MemberCall& call, std::string_view member) {
  if (member == "SetupDialog") {
    call.server.Actions().PrinterSetupDialog();
    return AutomationReply::Done();
  }
  // A field called as a method reads it.
  return AutomationReply::Of(ReadPrintDeviceProperties(call).value(QString::fromUtf8(member.data(), member.size())));
}

QVariantMap ReadPrintDeviceProperties(const MemberCall& call) {
  // Without a printer the user is told so, and the fields read 0.
  const auto settings = call.server.Actions().PrinterSettings();
  QVariantMap values;
  for (const PrinterField& field : kFields) {
    const std::int16_t value = settings ? (*settings).*field.field : 0;
    values.insert(QString::fromUtf8(field.name.data(), static_cast<int>(field.name.size())),
                  QVariant::fromValue<short>(value));
  }
  return values;
}

AutomationReply WritePrintDeviceProperty(const MemberCall& call, std::string_view property, const QVariant& value) {
  const PrinterField& field = FieldNamed(property);
  const std::optional<int> number = IntegerOf(value);
  if (!number) {
    return AutomationReply::Failed({automation::kInvalidArgs, std::string(property) + " takes an integer (n, int16)"});
  }
  if (auto error = field.check(*number)) return AutomationReply::Failed(*error);
  AutomationActions& actions = call.server.Actions();
  auto settings = actions.PrinterSettings();
  if (!settings) return AutomationReply::Failed(NoPrinterError());
  // Only this field changes; the others stay as the printer has them.
  (*settings).*field.field = static_cast<std::int16_t>(*number);
  if (!actions.WritePrinterSettings(*settings)) return AutomationReply::Failed(NoPrinterError());
  return AutomationReply::Done();
}

}  // namespace tarvo
