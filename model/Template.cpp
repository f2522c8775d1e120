/*
 * Holds one label product and answers questions about its size, paper and fit with other products.
 * The constructor derives the roll flag, the paper size class and the name; the frame is added
 * later through addFrame() and may be missing, so methods that use it check for null first. Each
 * template owns its frame alone, and copying clones it. For a continuous frame the height comes
 * from the frame and not from the stored page height, which is why code here chooses between
 * pageHeight() and mPageHeight.
 */
#include "model/Template.h"

#include "model/Db.h"
#include "model/FrameContinuous.h"
#include "model/StrUtil.h"

#include <QDebug>
#include <cmath>

namespace vestra::model {

Template::Template() = default;

Template::Template(const QString &brand, const QString &part, const QString &description,
                   const QString &paperId, Distance pageWidth, Distance pageHeight,
                   Distance rollWidth, const QString &fileName, bool isUserDefined)
    : mBrand(brand), mPart(part), mDescription(description), mPaperId(paperId),
      mPageWidth(pageWidth), mPageHeight(pageHeight), mRollWidth(rollWidth),
      mIsRoll(paperId == QLatin1String("roll")), mFileName(fileName),
      mIsUserDefined(isUserDefined), mName(brandPartToName(brand, part))
{
    // An id the paper database does not know leaves both flags false, so isSizeOther() returns
    // true. The lookup happens once, at construction.
    if (Db::isPaperIdKnown(paperId)) {
        const Paper paper = Db::lookupPaperFromId(paperId);
        mIsSizeIso = paper.isSizeIso();
        mIsSizeUs = paper.isSizeUs();
    }
}

// Members are listed by hand because the owning frame pointer cannot be copied. A member added to
// the class must be added here and in the copy assignment, or copies lose it.
Template::Template(const Template &other)
    : mBrand(other.mBrand), mPart(other.mPart), mDescription(other.mDescription),
      mPaperId(other.mPaperId), mPageWidth(other.mPageWidth), mPageHeight(other.mPageHeight),
      mRollWidth(other.mRollWidth), mIsSizeIso(other.mIsSizeIso), mIsSizeUs(other.mIsSizeUs),
      mIsRoll(other.mIsRoll), mFileName(other.mFileName), mIsUserDefined(other.mIsUserDefined),
      mEquivPart(other.mEquivPart), mName(other.mName), mProductUrl(other.mProductUrl),
      mCategories(other.mCategories), mFrame(other.mFrame ? other.mFrame->clone() : nullptr)
{
}

Template::Template(Template &&other) noexcept = default;
Template &Template::operator=(Template &&other) noexcept = default;
Template::~Template() = default;

Template &Template::operator=(const Template &other)
{
    if (this == &other)
        return *this;
    mBrand = other.mBrand;
    mPart = other.mPart;
    mDescription = other.mDescription;
    mPaperId = other.mPaperId;
    mPageWidth = other.mPageWidth;
    mPageHeight = other.mPageHeight;
    mRollWidth = other.mRollWidth;
    mIsSizeIso = other.mIsSizeIso;
    mIsSizeUs = other.mIsSizeUs;
    mIsRoll = other.mIsRoll;
    mFileName = other.mFileName;
    mIsUserDefined = other.mIsUserDefined;
    mEquivPart = other.mEquivPart;
    mName = other.mName;
    mProductUrl = other.mProductUrl;
    mCategories = other.mCategories;
    // A frameless source leaves the target frameless too: keeping the old
    // frame would pair one product's labels with another's paper.
    mFrame = other.mFrame ? other.mFrame->clone() : nullptr;
    return *this;
}

Template::Limit Template::exceededLimit() const
{
    // NaN compares false with the maximum, so only the isfinite() test catches it. Exactly 14400
    // pt still passes.
    const auto tooLarge = [](Distance d) { return !std::isfinite(d.pt()) || d.pt() > MAX_SIZE_PT; };
    if (tooLarge(mPageWidth) || tooLarge(mPageHeight) || tooLarge(mRollWidth))
        return Limit::Size;
    if (!mFrame)
        return Limit::None;
    // pageHeight() is tested besides mPageHeight because a continuous frame reports its own
    // height.
    if (tooLarge(mFrame->w()) || tooLarge(mFrame->h()) || tooLarge(pageHeight()))
        return Limit::Size;
    if (mFrame->nLabels() > MAX_LABELS_PER_SHEET)
        return Limit::LabelsPerSheet;
    for (const Layout &layout : mFrame->layouts()) {
        // Each direction is bounded on its own too, so a huge nx or ny is caught whatever total
        // nLabels() reports.
        if (layout.nx() > MAX_LABELS_PER_SHEET || layout.ny() > MAX_LABELS_PER_SHEET)
            return Limit::LabelsPerSheet;
    }
    return Limit::None;
}

Distance Template::pageHeight() const
{
    // Without a frame the cast yields null and the stored height is returned.
    if (auto continuous = dynamic_cast<const FrameContinuous *>(mFrame.get()))
        return continuous->h();
    return mPageHeight;
}

const Frame *Template::frame(const QString &) const
{
    // The template keeps ownership: the pointer dies with it, and also when addFrame() or an
    // assignment replaces the frame.
    return mFrame.get();
}

void Template::addFrame(const Frame &frame)
{
    mFrame = frame.clone();
}

bool Template::setH(Distance h)
{
    // Only the frame changes; mPageHeight keeps its value.
    return mFrame ? mFrame->setH(h) : false;
}

void Template::addCategory(const QString &id)
{
    // An id added twice is stored twice.
    mCategories.append(id);
}

bool Template::hasCategory(const QString &id) const
{
    return mCategories.contains(id);
}

bool Template::operator==(const Template &other) const
{
    return mBrand == other.mBrand && mPart == other.mPart;
}

bool Template::isSimilarTo(const Template &other) const
{
    if (mPaperId != other.mPaperId)
        return false;
    if (mPageWidth != other.mPageWidth || mPageHeight != other.mPageHeight)
        return false;
    // Labels of a template without a label shape fit nothing.
    if (!mFrame || !other.mFrame)
        return false;
    if (!mFrame->isSimilarTo(*other.mFrame))
        return false;
    // The test runs one way: each layout here needs a match in the other template, which may have
    // more. With one layout against the same one plus another, this returns true, but the reverse
    // call returns false.
    for (const Layout &mine : mFrame->layouts()) {
        bool found = false;
        for (const Layout &theirs : other.mFrame->layouts()) {
            if (mine.isSimilarTo(theirs)) {
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

QString Template::paperDescription(const Units &units) const
{
    if (mPaperId != QLatin1String("other"))
        return Db::lookupPaperNameFromId(mPaperId);
    // Inches are shown as fractions, so a page of 8.5 by 11 gives "8¹/₂ x 11" and the unit name;
    // other units get up to five significant digits, such as 215.9.
    if (units.toEnum() == Units::IN)
        return QStringLiteral("%1 x %2 %3")
            .arg(StrUtil::formatFraction(mPageWidth.in()),
                 StrUtil::formatFraction(mPageHeight.in()), units.toTrName());
    return QStringLiteral("%1 x %2 %3")
        .arg(QString::number(mPageWidth.inUnits(units), 'g', 5),
             QString::number(mPageHeight.inUnits(units), 'g', 5), units.toTrName());
}

QString Template::brandPartToName(const QString &brand, const QString &part)
{
    // Passing both texts in one arg() call keeps a "%2" inside a brand from being replaced in
    // turn.
    return QStringLiteral("%1 %2").arg(brand, part);
}

Template Template::fromEquiv(const QString &brand, const QString &part,
                             const QString &equivPart)
{
    // The equivalent product must be registered before this call; otherwise the caller gets an
    // empty template, for which isNull() is true.
    if (!Db::isTemplateKnown(brand, equivPart)) {
        qWarning() << "Error: cannot create equivalent template for " << brand << ", "
                   << equivPart << ". Forward references not supported.";
        return Template();
    }
    // Sizes, frame and categories come from the registered template. The name is built from brand
    // and part, so it has to be rebuilt once the part changes.
    Template tmplate = Db::lookupTemplateFromBrandPart(brand, equivPart);
    tmplate.mPart = part;
    tmplate.mEquivPart = equivPart;
    tmplate.mName = brandPartToName(brand, part);
    return tmplate;
}

QDebug operator<<(QDebug dbg, const Template &t)
{
    // Restores the caller's spacing settings on return, since nospace() would otherwise carry over
    // to later output.
    QDebugStateSaver saver(dbg);
    dbg.nospace() << "Template{ " << t.mBrand << "," << t.mPart << "," << t.mDescription << ","
                  << t.mPaperId << "," << t.mPageWidth << "," << t.pageHeight() << ","
                  << t.mRollWidth << "," << t.isSizeIso() << "," << t.isSizeUs() << ","
                  << t.isSizeOther() << "," << t.isRoll() << ",";
    if (t.mFrame)
        dbg << *t.mFrame;
    dbg << "," << " }";
    return dbg;
}

} // namespace vestra::model
