/*
 * Groups an object's white-ink choices into one value. By default an object prints in CMYK alone,
 * with no white, mask or underprint, at 100 percent density.
 */
#pragma once

#include "model/Distance.h"

#include <QMetaType>

namespace vestra::model {

// White-ink roles of one label object.
struct WhiteInkSettings
{
    bool printInCmyk = true;
    bool printInWhite = false;
    bool useAsWhiteMask = false;
    bool generateUnderprint = false;
    bool excludeUnderprint = false;
    double densityPercent = 100.0;
    Distance spread;
    Distance choke;

    bool operator==(const WhiteInkSettings &other) const;
    bool operator!=(const WhiteInkSettings &other) const { return !(*this == other); }
};

} // namespace vestra::model

// Lets the struct be carried in a QVariant.
Q_DECLARE_METATYPE(vestra::model::WhiteInkSettings)
