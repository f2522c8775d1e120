/*
 * Creates dialog buttons whose object name is their untranslated text and finds them again by that
 * name.
 */
#include "production/NamedButtons.h"

#include "production/ProductionData.h"

#include <QLayout>
#include <QPushButton>

namespace vestra {

QPushButton *addNamedButton(QLayout *row, const char *text, QList<QPushButton *> &buttons)
{
    auto *pushButton = new QPushButton(productionTr(text));
    pushButton->setObjectName(QString::fromLatin1(text));
    pushButton->setAutoDefault(false);
    // The button is created without a parent; the layout's widget takes ownership.
    row->addWidget(pushButton);
    buttons.append(pushButton);
    return pushButton;
}

QPushButton *namedButton(const QList<QPushButton *> &buttons, const QString &objectName)
{
    // If names repeat, the button added first is returned.
    for (QPushButton *pushButton : buttons)
        if (pushButton->objectName() == objectName)
            return pushButton;
    return nullptr;
}

} // namespace vestra
