#pragma once

// The status line of the main window a tool or dialog runs over.

class QStatusBar;
class QString;
class QWidget;

namespace vestra {

// How long a tool's message stays on the status line, in ms.
constexpr int kStatusMessageTimeout = 5000;

// The status bar of `window` when it is a main window, else null.
QStatusBar *statusBarOf(QWidget *window);

// Shows `text` on the status bar of `window` for `timeout` ms; nothing when
// `window` is no main window.
void showStatusMessage(QWidget *window, const QString &text, int timeout = kStatusMessageTimeout);

// Shows the refusals of stored files that wait to be shown (the settings
// file, the operators store, the audit log, recovery copies) in one warning
// over `window`, or over the modal dialog in front of it, and on its status
// line. Each refusal is shown once; false when none was waiting.
bool showPendingStoreNotices(QWidget *window);

} // namespace vestra
