#pragma once

#include "model/Distance.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

class QImage;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

namespace vestra::merge {
class Merge;
class Record;
}

namespace vestra::model {

class Model;
class Variables;

// Lays the labels of one document out on pages (copies, start position,
// collation and grouping of merge records) and paints them, with optional
// outlines, crop marks and mirror images. Only reads the document.
class PageRenderer : public QObject
{
    Q_OBJECT

public:
    explicit PageRenderer(const Model *model = nullptr);
    ~PageRenderer() override;

    void setModel(const Model *model);
    const Model *model() const { return mModel; }

    void setNCopies(int nCopies);
    void setStartItem(int startItem);
    void setIsCollated(bool isCollated);
    void setAreGroupsContiguous(bool areGroupsContiguous);
    void setPrintOutlines(bool printOutlines);
    void setPrintCropMarks(bool printCropMarks);
    void setPrintReverse(bool printReverse);
    void setIPage(int iPage);

    int nItems() const { return mNItems; }
    int nPages() const { return mNPages; }

    // The sheet at (0, 0) in points; empty without a document.
    QRectF pageRect() const;

    // Paints one page (0-based) on a painter whose unit is one point.
    void printPage(QPainter *painter, int iPage) const;
    void printPage(QPainter *painter) const;
    // Paints one page onto a raster image at scale pixels per point, with the
    // smoothing every raster output uses (antialiasing, smooth pixmaps).
    void printPageToImage(QImage *image, int iPage, double scale) const;
    // Told before the first page (0 done) and after each page how many of
    // the total are done; false stops the job after that page.
    using PageDone = std::function<bool(int done, int total)>;
    // Prints every page; false when the printer could not be opened or
    // pageDone stopped the job.
    bool print(QPrinter *printer, const PageDone &pageDone = {}) const;
    // Writes every page; false when the file could not be written. Needs no
    // printing system, unlike a printer set to PDF output.
    bool print(QPdfWriter *writer) const;

signals:
    void changed();

private slots:
    void onModelChanged();

private:
    struct WalkState;
    struct JobCache;
    struct LabelClip;

    // Sets the device's page to the sheet, without margins.
    void setSheet(QPagedPaintDevice *device) const;
    // Prints every page onto the device, scaled from points to its pixels.
    bool printPages(QPagedPaintDevice *device, double sx, double sy, const PageDone &pageDone = {}) const;
    void updateNPages();
    void dropCache() const;
    bool hasLabelPositions() const;

    void printCropMarks(QPainter *painter) const;
    void printOutline(QPainter *painter, const QPointF &origin) const;
    void clipLabel(QPainter *painter) const;
    // What decides, for the page being painted, whether a label needs the
    // clip of its shape: only when some content can reach outside it.
    void prepareLabelClip(const QPainter *painter) const;
    bool contentLeavesLabel(const merge::Record &record, const Variables &variables) const;
    void printLabel(QPainter *painter, const merge::Record &record,
                    const Variables &variables) const;
    void printItem(QPainter *painter, int iItem, const merge::Record &record,
                   const Variables &variables) const;

    // The walk over the job's items up to the requested page, resumed from
    // the latest kept state that lies on or before that page.
    void walk(QPainter *painter, int iPage) const;
    // One item of the walk: draws it when on the requested page, then moves on.
    void stepSimple(WalkState &state, QPainter *painter, int iPage) const;
    void stepMerge(WalkState &state, QPainter *painter, int iPage) const;
    bool walkGoesOn(const WalkState &state, int iPage) const;
    JobCache &jobCache() const;

    const Model *mModel = nullptr;
    merge::Merge *mMerge = nullptr;
    int mNCopies = 0;
    int mStartItem = 0;
    int mLastItem = 0;
    int mNGroups = 0;
    int mNItemsPerGroup = 0;
    int mNPagesPerGroup = 0;
    int mIPage = 0;
    bool mIsMerge = false;
    int mNItems = 0;
    int mNPages = 0;
    int mNItemsPerPage = 0;
    bool mIsCollated = false;
    bool mAreGroupsContiguous = false;
    bool mPrintOutlines = false;
    bool mPrintCropMarks = false;
    bool mPrintReverse = false;
    QList<Point> mOrigins;

    // Walk states kept between page calls so that printing a job in page
    // order walks every item once. Dropped on every change.
    mutable std::unique_ptr<JobCache> mCache;
    mutable std::unique_ptr<LabelClip> mLabelClip;
};

// The file of page iPage (0-based) of nPages when each page of a raster
// export goes to a file of its own: the output path itself below two pages,
// else "<folder>/<complete base name>_0001.<suffix>" and so on ("tiff" when
// the path has no suffix).
QString pageFilePath(const QString &outputPath, int iPage, int nPages);

} // namespace vestra::model
