#pragma once

namespace vestra {

// Gives the product properties page the product dialog and the sheet
// preview; members already set (by a test) stay.
void installProductPageServices();

} // namespace vestra
