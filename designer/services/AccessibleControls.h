#pragma once

// What screen readers learn of combo boxes and read-only line edits, the same
// on every platform.

namespace vestra {

// From here on, a combo box is named by a name of its own, else by the
// caption whose buddy it is (without its access letter), else by its
// current item, and its value is its current item (the toolkit names it by
// its current item on X11 and never says its caption). A line edit that is
// read-only when a screen reader first asks for it is announced read-only and
// not editable (the toolkit calls every line edit editable). Once per
// process.
void installAccessibleControls();

} // namespace vestra
