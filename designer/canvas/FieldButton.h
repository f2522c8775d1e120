#pragma once

// A button whose menu lists the merge fields and variables of a document as
// substitution fields and announces the name the user picks.

#include <QMenu>
#include <QPushButton>

namespace vestra {
namespace merge {
class Merge;
}
namespace model {
class Variables;
}

class FieldButton : public QPushButton
{
    Q_OBJECT

public:
    explicit FieldButton(QWidget *parent = nullptr);

    // Rebuilds the menu; merge must not be null.
    void setKeys(const merge::Merge *merge, const model::Variables &variables);

signals:
    void keySelected(QString key);

private slots:
    void onMenuActionTriggered(QAction *action);

private:
    QMenu mMenu;
};

} // namespace vestra
