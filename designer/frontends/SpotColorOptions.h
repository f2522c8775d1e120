#pragma once

// Adds one named spot colour (such as a Pantone name with an alternate
// colour and a tint) to a RIP package's colour options.

#include <QColor>
#include <QMap>
#include <QString>
#include <QVariant>

class QWidget;

namespace vestra {

// The "spotColors" list for a name, colour and tint: one entry when the
// spot colour is valid, else none. Names starting with "PANTONE" in any
// letter case go to the library "Pantone", others to "User".
QVariantList spotColorList(const QString &name, const QColor &alternate, double tintPercent);

// Asks whether to add a spot colour and, if so, its name, alternate colour
// and tint. False (map untouched) when a dialog is cancelled.
bool configureSpotColorOptions(QWidget *parent, QMap<QString, QVariant> &options);

} // namespace vestra
