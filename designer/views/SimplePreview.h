#pragma once

#include "model/Template.h"

#include <QGraphicsView>

class QGraphicsScene;

namespace vestra {

// A template's sheet with its label outlines and, on request, an "Up" arrow
// that shows which way the label stands.
class SimplePreview : public QGraphicsView
{
    Q_OBJECT

public:
    explicit SimplePreview(QWidget *parent = nullptr);

    void setTemplate(const model::Template &tmplate);
    void setShowArrow(bool showArrow);
    void setRotate(bool rotate);

    const model::Template &tmplate() const { return mTmplate; }
    bool showArrow() const { return mShowArrow; }
    bool rotate() const { return mRotate; }

    // Redraws the scene from scratch.
    void update();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void drawPaper();
    void drawLabels();
    void drawArrow();

    QGraphicsScene *mScene;
    model::Template mTmplate;
    bool mShowArrow = false;
    bool mRotate = false;
};

} // namespace vestra
