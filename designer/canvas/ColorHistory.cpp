/*
 * Keeps a short list of picked colours in QSettings as "name:#rrggbb" strings, newest last.
 * Nothing is cached: each read goes to the store, and addColor reads, edits and writes the whole
 * list before it emits changed. Callers share one instance, so a pick made in one palette reaches
 * the others through that signal.
 */
#include "canvas/ColorHistory.h"

#include "model/Settings.h"

#include <QDebug>
#include <QSettings>

namespace vestra {

namespace {

const QString GROUP = QStringLiteral("ColorHistory");
const QString KEY = QStringLiteral("colors");

// Splits "name:#rrggbb" (or a bare colour); false for an entry with more
// than one colon.
bool splitEntry(const QString &entry, QString &name, QColor &color)
{
    // "Plum:#75507b" gives name and colour; a bare "#75507b" gives the name "color #75507b",
    // translated.
    const QStringList parts = entry.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() == 2) {
        name = parts.at(0);
        color = QColor(parts.at(1));
        return true;
    }
    if (parts.size() == 1) {
        name = ColorHistory::tr("color %1").arg(entry);
        color = QColor(entry);
        return true;
    }
    qWarning() << "Invalid color history.";
    return false;
}

} // namespace

ColorHistory::ColorHistory() : QObject(nullptr) {}

ColorHistory *ColorHistory::instance()
{
    // Created on first use and never deleted.
    static ColorHistory *singletonInstance = nullptr;
    if (!singletonInstance)
        singletonInstance = new ColorHistory();
    return singletonInstance;
}

void ColorHistory::addColor(const QColor &color, const QString &name)
{
    // HexRgb drops the alpha. Name and colour form the entry together, so one colour under two
    // names takes two places.
    const QString entry = name + QLatin1Char(':') + color.name(QColor::HexRgb).toLower();
    QList<QString> list = readNameColorList();
    // Removing before appending turns a repeated pick into a move to the end.
    list.removeAll(entry);
    list.append(entry);
    while (list.size() > MAX_COLORS)
        list.removeFirst();
    writeNameColorList(list);
    emit changed();
}

QList<QColor> ColorHistory::getColors()
{
    QList<QColor> colors;
    for (const QString &entry : readNameColorList()) {
        QString name;
        QColor color;
        if (splitEntry(entry, name, color))
            colors.append(color);
    }
    return colors;
}

QStringList ColorHistory::getNames()
{
    QStringList names;
    for (const QString &entry : readNameColorList()) {
        QString name;
        QColor color;
        // Skips the same entries as getColors, which keeps the indexes of both lists matched.
        if (splitEntry(entry, name, color))
            names.append(name);
    }
    return names;
}

QList<QString> ColorHistory::readNameColorList()
{
    QSettings store;
    store.beginGroup(GROUP);
    QStringList list = store.value(KEY, QStringList()).toStringList();
    store.endGroup();
    while (list.size() > MAX_COLORS)
        list.removeFirst();
    return list;
}

void ColorHistory::writeNameColorList(const QList<QString> &list)
{
    QSettings store;
    store.beginGroup(GROUP);
    store.setValue(KEY, QStringList(list));
    store.endGroup();
    model::Settings::syncFile();
}

} // namespace vestra
