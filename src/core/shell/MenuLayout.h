#pragma once
// The layout of the main frame's menus: the menu bar without a document
// (resource 128), the one of a drawing document (resource 130) and the popups
// of the context menu resource 132.
#include <string>
#include <vector>

namespace tarvo {

struct MenuEntry {
  // RecentFiles, PropertySets and WindowList stand for lists the frame fills
  // when the menu opens.
  enum class Kind { Command, Separator, Popup, RecentFiles, PropertySets, WindowList } kind = Kind::Command;
  int id = 0;        // Command
  std::string text;  // Popup; a Command takes its text from CommandTexts
  std::vector<MenuEntry> children;
};

enum class MainMenu { Frame, Document };

// The popups of the menu bar, in order.
const std::vector<MenuEntry>& MainMenuLayout(MainMenu menu);

inline constexpr int kBrowseModePopup = 3;
inline constexpr int kToolBarPopup = 4;
// Popup 0-4 of the context menu resource.
const MenuEntry& ContextMenuPopup(int index);

// Every command id that appears in an entry and its children, in order.
std::vector<int> CommandIdsOf(const MenuEntry& entry);

// The text of entry index of a numbered list (recent files, open windows):
// "&1 text" .. "1&0 text" .. "16 text", with the text's ampersands doubled.
std::string NumberedMenuText(std::size_t index, const std::string& text);

}  // namespace tarvo
