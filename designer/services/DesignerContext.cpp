/*
 * Gives the interface's virtual destructor its one out-of-line definition.
 */
#include "services/DesignerContext.h"

namespace vestra {

DesignerContext::~DesignerContext() = default;

} // namespace vestra
