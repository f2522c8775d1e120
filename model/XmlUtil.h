/*
 * Converts XML attributes to and from typed values, so that code working on a DOM tree handles
 * lengths, colours, fonts and paths rather than raw text. The readers take the element as const
 * and return the value, while the writers change the element passed in. The class has no
 * instances. Its one piece of state is a static Units value, shared by the whole process and
 * reached through units() and setUnits().
 */
#pragma once

#include "model/ColorNode.h"
#include "model/Distance.h"
#include "model/Units.h"

#include <QDomElement>
#include <QFont>
#include <QPainterPath>
#include <QString>
#include <QTextOption>

namespace vestra::model {

// Typed read and write operations for XML attributes, shared by every file
// format of the engine. Reads never fail hard: a missing or empty attribute
// gives the caller's default, a malformed one the default and a warning.
class XmlUtil
{
public:
    // Leaves the class usable as a set of static functions only, so no instance can suggest state
    // of its own.
    XmlUtil() = delete;

    // This setting belongs to no document: a value stored through setUnits() stays in force for
    // other callers until someone replaces it.
    static Units units();
    static void setUnits(const Units &units);

    static QString getStringAttr(const QDomElement &node, const QString &name,
                                 const QString &defaultValue);
    static double getDoubleAttr(const QDomElement &node, const QString &name,
                                double defaultValue);
    static bool getBoolAttr(const QDomElement &node, const QString &name, bool defaultValue);
    static int getIntAttr(const QDomElement &node, const QString &name, int defaultValue);
    static uint getUIntAttr(const QDomElement &node, const QString &name, uint defaultValue);
    static Distance getLengthAttr(const QDomElement &node, const QString &name,
                                  const Distance &defaultValue);
    static Units getUnitsAttr(const QDomElement &node, const QString &name,
                              const Units &defaultValue);
    static QFont::Weight getWeightAttr(const QDomElement &node, const QString &name,
                                       QFont::Weight defaultValue);
    static Qt::Alignment getAlignmentAttr(const QDomElement &node, const QString &name,
                                          Qt::Alignment defaultValue);
    static QTextOption::WrapMode getWrapModeAttr(const QDomElement &node, const QString &name,
                                                 QTextOption::WrapMode defaultValue);
    static QString getI18nAttr(const QDomElement &node, const QString &name,
                               const QString &defaultValue);
    // rgba: the literal colour packed as 0xRRGGBBAA.
    static ColorNode getColorNodeAttr(const QDomElement &node, const QString &name, uint rgba);
    // Takes no default, unlike the other readers. The units come from the caller and not from the
    // shared setting, so a path must be read with the units it was written with.
    static QPainterPath getPathDataAttr(const QDomElement &node, const QString &name,
                                        const Units &units);

    // The writers reach the caller's document because QDomElement is a handle: copies of it refer
    // to the same node, and the new value shows through them too.
    static void setStringAttr(QDomElement &node, const QString &name, const QString &value);
    static void setDoubleAttr(QDomElement &node, const QString &name, double value);
    static void setBoolAttr(QDomElement &node, const QString &name, bool value);
    static void setIntAttr(QDomElement &node, const QString &name, int value);
    static void setUIntAttr(QDomElement &node, const QString &name, uint value);
    static void setLengthAttr(QDomElement &node, const QString &name, const Distance &value);
    static void setUnitsAttr(QDomElement &node, const QString &name, const Units &value);
    static void setWeightAttr(QDomElement &node, const QString &name, QFont::Weight value);
    static void setAlignmentAttr(QDomElement &node, const QString &name, Qt::Alignment value);
    static void setWrapModeAttr(QDomElement &node, const QString &name,
                                QTextOption::WrapMode value);
    // Takes a whole ColorNode, whereas the reader's fallback is a packed literal, for example
    // 0xFF0000FF for opaque red.
    static void setColorNodeAttr(QDomElement &node, const QString &name, const ColorNode &value);
    static void setPathDataAttr(QDomElement &node, const QString &name,
                                const QPainterPath &path, const Units &units);

private:
    static Units mUnits;
};

} // namespace vestra::model
