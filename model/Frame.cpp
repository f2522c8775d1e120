/*
 * Holds what label shapes have in common: the layouts, the running label count, the text
 * describing them, and the markups. Each added layout updates the count first and then the text,
 * which is built from that count. Copying replays the layouts, and getOrigins() expands them into
 * label positions.
 */
#include "model/Frame.h"

#include "model/StrUtil.h"

#include <QCoreApplication>
#include <QDebug>
#include <algorithm>
#include <limits>

namespace vestra::model {

Frame::Frame(const QString &id) : mId(id) {}

Frame::Frame(const Frame &other) : mId(other.mId)
{
    for (const Layout &layout : other.mLayouts)
        appendLayout(layout);
    // Without layouts the text stays empty; the call would turn it into "0 per sheet".
    if (!mLayouts.empty())
        updateLayoutDescription();
    // The list owns its markups through unique_ptr, so a copy needs clones.
    for (const auto &markup : other.mMarkups)
        mMarkups.push_back(markup->clone());
}

Frame::~Frame() = default;

bool Frame::setH(Distance)
{
    return false;
}

void Frame::addLayout(const Layout &layout)
{
    appendLayout(layout);
    updateLayoutDescription();
}

void Frame::appendLayout(const Layout &layout)
{
    mLayouts.push_back(layout);
    // Summed in 64 bits and capped at the largest int, so the count cannot overflow.
    const qint64 n = qint64(mNLabels) + layout.nLabels();
    mNLabels = n > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(n);
}

void Frame::updateLayoutDescription()
{
    if (mLayouts.size() == 1) {
        const Layout &layout = mLayouts.front();
        mLayoutDescription = QCoreApplication::translate("Frame", "%1 x %2 (%3 per sheet)")
                                 .arg(layout.nx())
                                 .arg(layout.ny())
                                 .arg(mNLabels);
    } else {
        // Several layouts share no single grid, so counts of 10 and 3 just read "13 per sheet".
        mLayoutDescription = QCoreApplication::translate("Frame", "%1 per sheet").arg(mNLabels);
    }
}

void Frame::addMarkup(const Markup &markup)
{
    mMarkups.push_back(markup.clone());
}

QList<Point> Frame::getOrigins() const
{
    QList<Point> origins;
    origins.reserve(mNLabels);
    for (const Layout &layout : mLayouts) {
        for (int iy = 0; iy < layout.ny(); ++iy) {
            const Distance y = layout.y0() + iy * layout.dy();
            for (int ix = 0; ix < layout.nx(); ++ix)
                origins.append(Point(layout.x0() + ix * layout.dx(), y));
        }
    }
    // Layouts are expanded one after another, but their rows may interleave on the sheet.
    std::stable_sort(origins.begin(), origins.end());
    return origins;
}

void Frame::printLists(QDebug &dbg) const
{
    dbg.nospace() << "list{ ";
    for (const Layout &layout : mLayouts)
        dbg << layout << ",";
    dbg << " }";
    dbg << "list{ ";
    for (const auto &markup : mMarkups)
        dbg << *markup << ",";
    dbg << " }";
}

QString Frame::lengthText(Distance d, const Units &units)
{
    if (units.toEnum() == Units::IN)
        return StrUtil::formatFraction(d.in());
    // Trailing zeros are dropped: 50.8 stays "50.8", while 99.0619 becomes "99.062".
    return QString::number(d.inUnits(units), 'g', 5);
}

QDebug operator<<(QDebug dbg, const Frame &frame)
{
    QDebugStateSaver saver(dbg);
    frame.print(dbg);
    return dbg;
}

} // namespace vestra::model
