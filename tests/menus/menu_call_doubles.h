// Doubles of two menu calls, linked in place of the framework's: the menu-child
// look-up can be told to find nothing, and every shortcut call is recorded.
#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace menu_doubles {

// The number of the next Child look-ups that find no item.
inline int failingChildLookups = 0;
// Each SetShortcut call: the item's name and the shortcut given.
inline std::vector<std::pair<QString, QString>> shortcutCalls;

}  // namespace menu_doubles
