#pragma once

// The colours last picked in any colour palette, kept in the designer's
// settings store so that every palette (of every designer process) can offer
// them again.

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

namespace vestra {

class ColorHistory : public QObject
{
    Q_OBJECT

public:
    static ColorHistory *instance();

    // Records one pick: the entry moves to (or is added at) the newest place.
    void addColor(const QColor &color, const QString &name);

    // The colours and names of the valid entries, oldest first; index i of
    // both lists describes one entry.
    QList<QColor> getColors();
    QStringList getNames();

    // The raw stored entries, cut to the newest nine.
    QList<QString> readNameColorList();
    void writeNameColorList(const QList<QString> &list);

    static constexpr int MAX_COLORS = 9;

signals:
    void changed();

private:
    ColorHistory();
};

} // namespace vestra
