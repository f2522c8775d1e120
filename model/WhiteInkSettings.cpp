/*
 * Compares two settings field by field; a field added to the struct must be added here too, or a
 * change to it will count as none.
 */
#include "model/WhiteInkSettings.h"

namespace vestra::model {

bool WhiteInkSettings::operator==(const WhiteInkSettings &other) const
{
    return printInCmyk == other.printInCmyk && printInWhite == other.printInWhite
        && useAsWhiteMask == other.useAsWhiteMask && generateUnderprint == other.generateUnderprint
        && excludeUnderprint == other.excludeUnderprint && densityPercent == other.densityPercent
        && spread == other.spread && choke == other.choke;
}

} // namespace vestra::model
