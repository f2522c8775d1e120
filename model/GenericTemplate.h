/*
 * Declares a stateless set of factory functions, each returning a new Template by value. The fixed
 * page splits are shorthands for sheetTemplate(), which accepts other grids as well.
 */
#pragma once

#include "model/Paper.h"
#include "model/Template.h"

namespace vestra::model {

// The built-in templates made for every known paper.
class GenericTemplate
{
public:
    GenericTemplate() = delete;

    static Template envelope(const Paper &paper);
    static Template sheetTemplate(const Paper &paper, int nx, int ny, const QString &description);
    static Template fullPage(const Paper &paper);
    static Template halfPage1x2(const Paper &paper);
    static Template halfPage2x1(const Paper &paper);
    static Template quarterPage2x2(const Paper &paper);
};

} // namespace vestra::model
