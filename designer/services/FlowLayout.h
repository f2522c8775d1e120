#pragma once

// A layout that places its items left to right in their order and starts a
// new row when the next one does not fit the width: a row of many buttons
// wraps instead of widening its window.

#include <QLayout>
#include <QList>
#include <QWidget>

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

    // The size asked for: all items on one row when set, else one item a
    // row (the default). Either way the items wrap to the width given.
    void setPrefersOneRow(bool oneRow) { mPrefersOneRow = oneRow; }

private:
    int horizontalGap() const;
    int verticalGap() const;
    // Lays the items out in `rect` (or only measures); returns the height used.
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> mItems;
    bool mPrefersOneRow = false;
};

// A widget whose items flow in a FlowLayout, and whose least height follows
// its width: the rows its items wrap into are kept whole also where the
// parent layouts only read least sizes (a page in a scroll area, a dialog).
class FlowRow : public QWidget
{
public:
    explicit FlowRow(QWidget *parent = nullptr);

    FlowLayout *flow() const { return mFlow; }

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitHeight();

    FlowLayout *mFlow;
};

} // namespace vestra
