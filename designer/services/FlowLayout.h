#pragma once

// A layout that places its items left to right in their order and starts a
// new row when the next one does not fit the width: a row of many buttons
// wraps instead of widening its window.

#include <QLayout>
#include <QList>

namespace vestra {

class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    int horizontalGap() const;
    int verticalGap() const;
    // Lays the items out in `rect` (or only measures); returns the height used.
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> mItems;
};

} // namespace vestra
