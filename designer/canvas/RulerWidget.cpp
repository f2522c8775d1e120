/*
 * Draws a ruler strip whose ticks follow the zoom, origin and scroll position of a canvas. The
 * setters store a value and ask for a repaint only if it really changed. paintEvent then picks a
 * step for the scale, has ticks() work out positions and pixels, and draws them with their values.
 * Lengths are in points until formatValue converts them for display, and the static functions do
 * the arithmetic without a widget.
 */
#include "canvas/RulerWidget.h"

#include <QPainter>
#include <QPaintEvent>
#include <cmath>

namespace vestra {

namespace {

constexpr double kPointsPerMm = 2.834645669291339;
constexpr int kThickness = 20;
constexpr double kMinMajorPixels = 70;

// Relative comparison to about twelve digits. Near zero the tolerance shrinks to nothing, so 0
// equals only 0; a tiny remainder would not pass for it.
bool fuzzyEqual(double a, double b)
{
    return std::fabs(a - b) * 1000000000000.0 <= std::min(std::fabs(a), std::fabs(b));
}

} // namespace

RulerWidget::RulerWidget(Orientation orientation, QWidget *parent)
    : QWidget(parent), mOrientation(orientation)
{
    if (mOrientation == Horizontal) {
        setFixedHeight(kThickness);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(kThickness);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    // Promises Qt that paintEvent fills every pixel, which is why the background is painted there
    // before any early return.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The two enums number their values differently (Qt starts at 1, this class at 0), so the value is
// mapped, not cast.
RulerWidget::RulerWidget(Qt::Orientation orientation, QWidget *parent)
    : RulerWidget(orientation == Qt::Vertical ? Vertical : Horizontal, parent)
{
}

void RulerWidget::setScale(double scale)
{
    if (fuzzyEqual(scale, mScale))
        return;
    mScale = scale;
    update();
}

void RulerWidget::setLabelOriginPixels(double pixels)
{
    if (fuzzyEqual(pixels, mLabelOriginPixels))
        return;
    mLabelOriginPixels = pixels;
    update();
}

void RulerWidget::setScrollValue(int value)
{
    if (value == mScrollValue)
        return;
    mScrollValue = value;
    update();
}

void RulerWidget::setUnits(const QString &units)
{
    if (units == mUnits)
        return;
    mUnits = units;
    update();
}

RulerWidget::TickConfig RulerWidget::chooseTickConfig() const
{
    return chooseTickConfig(mUnits, mScale);
}

double RulerWidget::toDisplayUnits(double points) const
{
    return toDisplayUnits(mUnits, points);
}

QString RulerWidget::formatValue(double points) const
{
    return formatValue(mUnits, points);
}

RulerWidget::TickConfig RulerWidget::chooseTickConfig(const QString &units, double scale)
{
    if (units == QLatin1String("in")) {
        static const TickConfig kCandidates[] = {{9, 4.5}, {18, 9}, {36, 18},
                                                 {72, 18}, {144, 36}, {288, 72}};
        // Takes the first, and so finest, step whose major ticks are at least 70 pixels apart. At
        // scale 1.333, 36 points give 48 pixels and 72 give 96, so the result is {72, 18}.
        for (const TickConfig &c : kCandidates) {
            if (c.majorStep * scale >= kMinMajorPixels)
                return c;
        }
        return {288, 72};
    }
    static const double kMmSteps[] = {1, 2, 5, 10, 20, 50, 100, 200};
    // Same search in millimetres. At scale 1.333, 10 mm give about 38 pixels and 20 mm about 76,
    // so majors stand 20 mm apart and minors 4 mm.
    for (double mm : kMmSteps) {
        const double major = mm * kPointsPerMm;
        if (major * scale >= kMinMajorPixels)
            return {major, major / 5};
    }
    return {566.9291338582677, 141.73228346456693};
}

double RulerWidget::toDisplayUnits(const QString &units, double points)
{
    if (units == QLatin1String("in"))
        return points / 72.0;
    if (units == QLatin1String("pt"))
        return points;
    return points / kPointsPerMm;
}

QString RulerWidget::formatValue(const QString &units, double points)
{
    const double v = toDisplayUnits(units, points);
    const double r = std::round(v);
    // Whole values print without decimals, even when the conversion leaves a little noise; others
    // get three significant digits.
    if (fuzzyEqual(v, r))
        return QString::number(qint64(r));
    return QString::number(v, 'g', 3);
}

QList<RulerWidget::Tick> RulerWidget::ticks(const TickConfig &config, double scale, double origin,
                                            int scroll, int length)
{
    QList<Tick> result;
    // Either value at zero would mean a division by zero below.
    if (scale <= 0 || config.minorStep <= 0)
        return result;
    const double minor = config.minorStep;
    const double last = (length + scroll - origin) / scale + minor / 2;
    // Positions are whole multiples of the minor step, so that the origin
    // is exactly 0 rather than the rounding noise of a running sum.
    const double first = std::floor(((scroll - origin) / scale) / minor);
    // Starts at or before the visible edge and may end just past it. With scale 2, origin 30,
    // scroll 0, minor 10 and length 100, first is floor(-1.5) = -2 and last is 40, giving pixels
    // -10 to 110.
    for (double k = first; k * minor <= last; k += 1) {
        const double p = k * minor;
        Tick tick;
        tick.position = p;
        // Rounding to millionths of a major step absorbs floating-point noise, so a multiple of
        // the major step is still recognised.
        tick.major = std::llround(p / config.majorStep * 1000000) % 1000000 == 0;
        tick.pixel = int(std::round(p * scale + origin - scroll));
        result.append(tick);
    }
    return result;
}

void RulerWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), palette().brush(QPalette::Window));
    if (mScale <= 0)
        return;

    const TickConfig config = chooseTickConfig();
    painter.setPen(palette().color(QPalette::Dark));
    if (mOrientation == Horizontal)
        painter.drawLine(0, h - 1, w - 1, h - 1);
    else
        painter.drawLine(w - 1, 0, w - 1, h - 1);

    QFont font = this->font();
    font.setPointSizeF(7.5);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::Text));

    const int length = mOrientation == Horizontal ? w : h;
    const QList<Tick> all = ticks(config, mScale, mLabelOriginPixels, mScrollValue, length);
    for (const Tick &tick : all) {
        const int tickLength = tick.major ? 12 : 6;
        if (mOrientation == Horizontal) {
            const int x = tick.pixel;
            painter.drawLine(x, h - 1, x, h - 1 - tickLength);
            if (tick.major) {
                painter.drawText(QRect(x + 2, 0, 40, h - 13), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                                 formatValue(tick.position));
            }
        } else {
            const int y = tick.pixel;
            painter.drawLine(w - 1, y, w - 1 - tickLength, y);
            if (tick.major) {
                const int g = w / 2;
                painter.save();
                // Turned by -90 degrees, the text runs upwards from the tick; the negative y of
                // its rectangle puts it in the left half of the strip.
                painter.translate(w / 2.0, y);
                painter.rotate(-90);
                painter.drawText(QRect(2, -g, 40, g), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                                 formatValue(tick.position));
                painter.restore();
            }
        }
    }
}

} // namespace vestra
