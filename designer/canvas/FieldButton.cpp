/*
 * Fills a button's own menu with merge keys and variable names, and emits the bare name of the
 * entry picked. setKeys rebuilds the menu from scratch, so a caller runs it again after the keys
 * or variables change.
 */
#include "canvas/FieldButton.h"

#include "merge/Merge.h"
#include "model/Variables.h"

namespace vestra {

FieldButton::FieldButton(QWidget *parent) : QPushButton(parent)
{
    setMenu(&mMenu);
    connect(&mMenu, &QMenu::triggered, this, &FieldButton::onMenuActionTriggered);
    setEnabled(false);
}

void FieldButton::setKeys(const merge::Merge *merge, const model::Variables &variables)
{
    mMenu.clear();

    mMenu.addSection(tr("Merge fields"));
    // A null merge counts as having no keys.
    const QStringList keys = merge ? merge->keys() : QStringList();
    for (const QString &key : keys) {
        QAction *action = mMenu.addAction(QStringLiteral("${%1}").arg(key));
        // The text shows ${name}, while the data holds the bare name that keySelected emits.
        action->setData(key);
    }
    if (keys.isEmpty())
        mMenu.addAction(QStringLiteral("None"))->setEnabled(false);

    mMenu.addSection(tr("Variables"));
    for (auto it = variables.constBegin(); it != variables.constEnd(); ++it) {
        QAction *action = mMenu.addAction(QStringLiteral("${%1}").arg(it.key()));
        action->setData(it.key());
    }
    if (variables.isEmpty())
        mMenu.addAction(QStringLiteral("None"))->setEnabled(false);

    setEnabled(!keys.isEmpty() || !variables.isEmpty());
}

void FieldButton::onMenuActionTriggered(QAction *action)
{
    emit keySelected(action->data().toString());
}

} // namespace vestra
