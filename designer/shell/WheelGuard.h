#pragma once

// Inside a scroll area, turning the wheel over a spin box or combo box that
// does not have the focus scrolls the area instead of changing the field, so
// that scrolling through a form never edits it by accident.

class QScrollArea;

namespace vestra {

// Guards the fields that lie in the area's widget now.
void guardFieldsFromTheWheel(QScrollArea *area);

} // namespace vestra
