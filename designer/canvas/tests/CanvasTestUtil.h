/*
 * Builds label documents for tests from plain numbers, all taken as points. makeModel puts a
 * one-frame template into a new document and then sets the rotation; addBox places a box in it.
 */
#pragma once

// Small documents for the canvas tests.

#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/Template.h"

#include <memory>

namespace canvastest {

inline vestra::model::Distance pt(double v)
{
    return vestra::model::Distance::pt(v);
}

inline vestra::model::Template rectTemplate(double w, double h)
{
    vestra::model::Template t("Test", "R", "rectangle", "Other", pt(612), pt(792), pt(0));
    t.addFrame(vestra::model::FrameRect(pt(w), pt(h), pt(0), pt(0), pt(0), "0"));
    return t;
}

// The caller owns the document and must keep it alive while using it.
inline std::unique_ptr<vestra::model::Model> makeModel(double w, double h, bool rotate = false)
{
    auto model = std::make_unique<vestra::model::Model>();
    model->shortName();
    model->setTmplate(rectTemplate(w, h));
    model->setRotate(rotate);
    return model;
}

// The returned pointer is for inspecting or changing the box; the box has already been handed to
// the document.
inline vestra::model::ModelBoxObject *addBox(vestra::model::Model *model, double x, double y,
                                             double w, double h)
{
    auto *box = new vestra::model::ModelBoxObject();
    box->setPosition(pt(x), pt(y));
    box->setSize(pt(w), pt(h));
    model->addObject(box);
    return box;
}

} // namespace canvastest
