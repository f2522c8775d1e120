#pragma once

// A check box whose caption is shortened with "…" when its layout gives it
// less width than the caption needs; the whole caption is then its tool tip.
// Screen readers always get the whole caption.

#include <QCheckBox>

namespace vestra {

class ElidingCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit ElidingCheckBox(const QString &caption, QWidget *parent = nullptr);

    QString caption() const { return mCaption; }
    void setCaption(const QString &caption);
    bool isElided() const { return text() != mCaption; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitCaption();

    QString mCaption;
};

} // namespace vestra
