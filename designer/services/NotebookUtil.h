#pragma once

class QTabWidget;

namespace vestra {

// Lets a dialog with tabs take the size of its largest tab before it is shown.
class NotebookUtil
{
public:
    static void establishSize(QTabWidget *notebook);
};

} // namespace vestra
