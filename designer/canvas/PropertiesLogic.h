#pragma once

// Window-free rules of the product properties page.

#include "model/Distance.h"
#include "model/Template.h"

#include <QString>

namespace vestra {

// The orientation list's index (0 horizontal, 1 vertical) for a frame and rotation.
int orientationIndex(model::Distance w, model::Distance h, bool rotated);
// The document rotation that an orientation index asks for.
bool rotationForOrientation(model::Distance w, model::Distance h, int index);

// Escaped text, as a link only when the URL is http or https.
QString linkOrText(const QString &url, const QString &text);

// The vendor and part label texts (rich text, values escaped).
QString vendorLabelText(const QString &brand);
QString partLabelText(const model::Template &tmplate);

} // namespace vestra
