#pragma once

// Ruler along the top or the left of the label canvas: ticks and values in
// the display unit, zero at the label's origin.

#include <QList>
#include <QString>
#include <QWidget>

namespace vestra {

class RulerWidget : public QWidget
{
    Q_OBJECT

public:
    enum Orientation { Horizontal = 0, Vertical = 1 };

    struct TickConfig
    {
        double majorStep = 0;
        double minorStep = 0;
    };

    // One tick: its position in points from the label's origin, its pixel
    // along the ruler and whether it carries a value.
    struct Tick
    {
        double position = 0;
        int pixel = 0;
        bool major = false;
    };

    RulerWidget(Orientation orientation, QWidget *parent = nullptr);
    RulerWidget(Qt::Orientation orientation, QWidget *parent = nullptr);

    Orientation orientation() const { return mOrientation; }
    double scale() const { return mScale; }
    double labelOriginPixels() const { return mLabelOriginPixels; }
    int scrollValue() const { return mScrollValue; }
    QString units() const { return mUnits; }

    void setScale(double scale);
    void setLabelOriginPixels(double pixels);
    void setScrollValue(int value);
    void setUnits(const QString &units);

    TickConfig chooseTickConfig() const;
    double toDisplayUnits(double points) const;
    QString formatValue(double points) const;

    static TickConfig chooseTickConfig(const QString &units, double scale);
    static double toDisplayUnits(const QString &units, double points);
    static QString formatValue(const QString &units, double points);
    // The ticks a ruler of `length` pixels shows.
    static QList<Tick> ticks(const TickConfig &config, double scale, double origin, int scroll,
                             int length);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Orientation mOrientation;
    double mScale = 1.0;
    double mLabelOriginPixels = 0.0;
    int mScrollValue = 0;
    QString mUnits = QStringLiteral("mm");
};

} // namespace vestra
