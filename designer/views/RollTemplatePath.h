#pragma once

#include <QPainterPath>

namespace vestra {
namespace model {
class Template;
}

// The paper of a roll template: a strip of the roll's width, centred on the
// page, with a wavy top and bottom edge.
class RollTemplatePath : public QPainterPath
{
public:
    explicit RollTemplatePath(const model::Template &tmplate);
};

} // namespace vestra
