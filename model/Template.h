#pragma once

#include "model/Distance.h"
#include "model/Frame.h"
#include "model/Units.h"

#include <QString>
#include <QStringList>
#include <memory>

class QDebug;

namespace vestra::model {

// One label product: brand and part, the paper it is printed on and the
// label frame with its layouts and markups. A plain value; copies clone the
// frame.
class Template
{
public:
    Template();
    Template(const QString &brand, const QString &part, const QString &description,
             const QString &paperId, Distance pageWidth, Distance pageHeight,
             Distance rollWidth, const QString &fileName = QString(),
             bool isUserDefined = false);
    Template(const Template &other);
    Template(Template &&other) noexcept;
    Template &operator=(const Template &other);
    Template &operator=(Template &&other) noexcept;
    ~Template();

    const QString &brand() const { return mBrand; }
    const QString &part() const { return mPart; }
    const QString &description() const { return mDescription; }
    const QString &paperId() const { return mPaperId; }
    Distance pageWidth() const { return mPageWidth; }
    // The current height of a continuous frame, else the stored page height.
    Distance pageHeight() const;
    Distance rollWidth() const { return mRollWidth; }
    const QString &fileName() const { return mFileName; }
    bool isUserDefined() const { return mIsUserDefined; }
    const QString &equivPart() const { return mEquivPart; }
    const QString &name() const { return mName; }
    const QString &productUrl() const { return mProductUrl; }
    const QStringList &categories() const { return mCategories; }

    bool isSizeIso() const { return mIsSizeIso; }
    bool isSizeUs() const { return mIsSizeUs; }
    bool isSizeOther() const { return !mIsSizeIso && !mIsSizeUs; }
    bool isRoll() const { return mIsRoll; }
    bool isNull() const { return mBrand.isEmpty() || mPart.isEmpty(); }

    void setFileName(const QString &fileName) { mFileName = fileName; }
    void setIsUserDefined(bool isUserDefined) { mIsUserDefined = isUserDefined; }
    void setEquivPart(const QString &equivPart) { mEquivPart = equivPart; }
    void setProductUrl(const QString &productUrl) { mProductUrl = productUrl; }

    // The template's only frame, or null; the id is not consulted.
    const Frame *frame(const QString &id = QStringLiteral("0")) const;
    // Stores a clone of the frame, replacing the one held before.
    void addFrame(const Frame &frame);
    // Asks the frame to take a new height; false without a frame.
    bool setH(Distance h);

    void addCategory(const QString &id);
    bool hasCategory(const QString &id) const;

    // Same brand and part; nothing else is compared.
    bool operator==(const Template &other) const;
    bool operator!=(const Template &other) const { return !(*this == other); }
    // Whether labels made for this template fit the other one.
    bool isSimilarTo(const Template &other) const;
    QString paperDescription(const Units &units) const;

    static QString brandPartToName(const QString &brand, const QString &part);

    // Bounds no real product reaches: label positions on one sheet (also
    // across or down one layout) and the page, roll and label sizes.
    static constexpr int MAX_LABELS_PER_SHEET = 10000;
    static constexpr double MAX_SIZE_PT = 14400.0; // 200 inches
    enum class Limit { None, Size, LabelsPerSheet };
    // The first bound the template passes, or None.
    Limit exceededLimit() const;
    // A copy of the registered template (brand, equivPart) under another part.
    static Template fromEquiv(const QString &brand, const QString &part,
                              const QString &equivPart);

private:
    QString mBrand;
    QString mPart;
    QString mDescription;
    QString mPaperId;
    Distance mPageWidth;
    Distance mPageHeight;
    Distance mRollWidth;
    bool mIsSizeIso = false;
    bool mIsSizeUs = false;
    bool mIsRoll = false;
    QString mFileName;
    bool mIsUserDefined = false;
    QString mEquivPart;
    QString mName;
    QString mProductUrl;
    QStringList mCategories;
    std::unique_ptr<Frame> mFrame;

    friend class XmlTemplateCreator; // writes the stored page height
    friend QDebug operator<<(QDebug dbg, const Template &tmplate);
};

QDebug operator<<(QDebug dbg, const Template &tmplate);

} // namespace vestra::model

// Texts, numbers and an owning pointer: lists may move templates as bytes.
Q_DECLARE_TYPEINFO(vestra::model::Template, Q_RELOCATABLE_TYPE);
