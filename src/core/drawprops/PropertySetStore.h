#pragma once
// The property sets in the settings: slot k lives in section "DlgLinClrData"
// followed by k, the start-up default in section "DlgLinClrData". Nothing is
// cached; every call reads the settings again.
//
// Titles and face names are Shift-JIS in a set and UTF-8 text in the
// settings file (converted through the codec on each read and write), so the
// INI file stays readable and editable as ordinary text.
#include <string>
#include <string_view>
#include <vector>

#include "core/drawprops/DrawPropertySet.h"
#include "core/platform/SettingsStore.h"
#include "core/platform/TextCodec.h"

namespace tarvo {

// The most characters a set's title has: the registration dialog takes no
// more, and nothing longer can name a set.
inline constexpr std::size_t kLongestSetTitle = 255;

struct SlotTitle {
  int slot = 0;
  std::string title;  // Shift-JIS
  friend bool operator==(const SlotTitle&, const SlotTitle&) = default;
};

// Where a set registered under a title goes.
struct RegisterTarget {
  enum class Kind { Existing, Free, None };
  Kind kind = Kind::None;
  int slot = -1;
  friend bool operator==(const RegisterTarget&, const RegisterTarget&) = default;
};

class PropertySetStore {
 public:
  PropertySetStore(SettingsStore& settings, const TextCodec& codec) : settings_(settings), codec_(codec) {}

  static std::string SectionOf(int slot);
  static bool IsSlot(int slot) { return slot >= 0 && slot < kPropertySetSlotCount; }

  // Reads every value of the slot into set; a missing value gives its field
  // the default, a value that does not parse leaves the field as it was.
  // Nothing happens for a number outside 0..39.
  void LoadPropertySet(int slot, DrawPropertySet& set) const;
  // Writes every value of set into the slot (currentSetName is not stored).
  void SavePropertySet(int slot, const DrawPropertySet& set);

  // The title of the slot, empty for a free slot.
  std::string TitleOf(int slot) const;
  // The lowest slot whose title equals title byte for byte, or -1 (always for
  // an empty title, which names no set).
  int FindSlotByTitle(std::string_view title) const;
  // The non-empty titles in slot order.
  std::vector<SlotTitle> Titles() const;
  // The first slot holding title, else the highest free slot, else none.
  RegisterTarget TargetForRegistering(std::string_view title) const;

  // The title new documents apply; empty when none.
  std::string DefaultSelection() const;
  void SetDefaultSelection(std::string_view title);

  const TextCodec& Codec() const { return codec_; }

 private:
  // The value converted to Shift-JIS; the UTF-8 fallback when missing.
  std::string ReadText(const std::string& section, const std::string& name, std::string_view fallback) const;

  SettingsStore& settings_;
  const TextCodec& codec_;
};

}  // namespace tarvo
