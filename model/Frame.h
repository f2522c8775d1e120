#pragma once

#include "model/Distance.h"
#include "model/Layout.h"
#include "model/Markup.h"
#include "model/Units.h"

#include <QList>
#include <QPainterPath>
#include <QString>
#include <list>
#include <memory>

class QDebug;

namespace vestra::model {

// The shape of one label, the layouts that place labels of that shape on a
// sheet, and the guide markups drawn on it.
class Frame
{
public:
    explicit Frame(const QString &id);
    virtual ~Frame();

    virtual std::unique_ptr<Frame> clone() const = 0;
    virtual Distance w() const = 0;
    virtual Distance h() const = 0;
    // Takes a new height if the shape allows it; only continuous frames do.
    virtual bool setH(Distance h);
    virtual QString sizeDescription(const Units &units) const = 0;
    virtual bool isSimilarTo(const Frame &other) const = 0;
    virtual const QPainterPath &path() const = 0;
    virtual const QPainterPath &clipPath() const = 0;
    virtual QPainterPath marginPath(Distance xSize, Distance ySize) const = 0;
    virtual void print(QDebug &dbg) const = 0;

    const QString &id() const { return mId; }
    int nLabels() const { return mNLabels; }
    const QString &layoutDescription() const { return mLayoutDescription; }
    const std::list<Layout> &layouts() const { return mLayouts; }
    const std::list<std::unique_ptr<Markup>> &markups() const { return mMarkups; }

    void addLayout(const Layout &layout);
    // Stores a clone; the caller keeps its own markup.
    void addMarkup(const Markup &markup);

    // Top-left origins of all labels of a sheet, ordered by y, then x.
    QList<Point> getOrigins() const;

protected:
    // Re-adds the layouts and clones the markups of the other frame.
    Frame(const Frame &other);
    Frame &operator=(const Frame &) = delete;

    // Writes the layout and markup lists of the debug print.
    void printLists(QDebug &dbg) const;
    // A length of a size description: inch fractions, else 5 significant digits.
    static QString lengthText(Distance d, const Units &units);

private:
    void appendLayout(const Layout &layout);
    void updateLayoutDescription();

    QString mId;
    int mNLabels = 0;
    QString mLayoutDescription;
    std::list<Layout> mLayouts;
    std::list<std::unique_ptr<Markup>> mMarkups;
};

QDebug operator<<(QDebug dbg, const Frame &frame);

} // namespace vestra::model
