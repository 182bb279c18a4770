// What a screen reader is told about the main window: the sheets' names, shared by each tab and
// the editor box that shows the sheet, and the toolbar buttons as the buttons they are.
#pragma once

#include <QString>

namespace qel {

// "Sheet 3: Shopping" for the third sheet; an unnamed sheet (the caption "-" of a new sheet, or
// none) is just "Sheet 3".
QString sheetAccessibleName(int index, const QString &caption);

// The main toolbar's buttons are push buttons to a screen reader. Those that stay down while
// their window is up are toggle buttons that say when they are pressed, not check boxes, as the
// stock interface of a checkable button would have them. Installed once per application.
void installToolBarAccessibility();

} // namespace qel
