#pragma once

#include "model/Distance.h"
#include "model/Handle.h"
#include "model/Region.h"
#include "model/Template.h"
#include "model/Variables.h"

#include <QDir>
#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <memory>

class QMimeData;
class QPainter;

namespace vestra::merge {
class Merge;
class Record;
}

namespace vestra::model {

class ColorNode;
class Frame;
class ModelObject;
class PictureBudget;

// One label design: template and rotation, the objects in drawing order
// (bottom first), group names, prepress zones, merge source and variables.
class Model : public QObject
{
    Q_OBJECT

public:
    Model();
    ~Model() override;

    // Holds the document's change notifications back while it lives; when
    // the outermost batch ends, each kind that was raised is sent once
    // (modifiedChanged, changed, selectionChanged, sizeChanged, in this
    // order). Every editing operation of the document runs in one, so that
    // one edit of many objects tells the views once.
    class ChangeBatch
    {
    public:
        explicit ChangeBatch(Model *model);
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch &) = delete;
        ChangeBatch &operator=(const ChangeBatch &) = delete;

    private:
        Model *mModel;
    };

    // Grows with every change of the content or of the selection, so that a
    // view can tell whether it is still up to date.
    quint64 revision() const { return mRevision; }

    bool isModified() const { return mModified; }
    void setModified();
    void clearModified();

    QString fileName() const { return mFileName; }
    void setFileName(const QString &fileName);
    // Window-title name; numbers an untitled document on first use.
    QString shortName();
    QDir dir() const;
    QString dirPath() const;

    const Template &tmplate() const { return mTmplate; }
    const Frame *frame(const QString &id = QStringLiteral("0")) const;
    void setTmplate(const Template &tmplate);
    bool rotate() const { return mRotate; }
    void setRotate(bool rotate);
    Distance w() const;
    Distance h() const;
    void setH(Distance h);

    Distance prepressBleed() const { return mPrepressBleed; }
    Distance prepressMargin() const { return mPrepressMargin; }
    Distance prepressSafety() const { return mPrepressSafety; }
    void setPrepressZones(Distance bleed, Distance margin, Distance safety);

    const QList<ModelObject *> &objectList() const { return mObjectList; }
    void addObject(ModelObject *object);
    void deleteObject(ModelObject *object);
    ModelObject *objectAt(double scale, Distance x, Distance y) const;
    const Handle *handleAt(double scale, Distance x, Distance y) const;

    const QHash<int, QString> &groupDisplayNames() const { return mGroupDisplayNames; }
    QString groupDisplayName(int groupId) const;
    void setGroupDisplayName(int groupId, const QString &name);
    void clearGroupDisplayName(int groupId);

    Variables *variables() { return &mVariables; }
    const Variables *constVariables() const { return &mVariables; }

    // Never null: a document without a data source holds a None source.
    merge::Merge *merge() const { return mMerge.data(); }
    // Takes ownership; null stands for no data source (a new None source).
    void setMerge(merge::Merge *merge);
    // The merge type stored in the project file when no registered source
    // reads it (the document then holds a None source), and its source file
    // as an absolute path; empty otherwise. Saving writes them back as they
    // were. Cleared by setMerge.
    QString unavailableMergeType() const { return mUnavailableMergeType; }
    QString unavailableMergeSource() const { return mUnavailableMergeSource; }
    void setUnavailableMergeType(const QString &type, const QString &source = QString())
    {
        mUnavailableMergeType = type;
        mUnavailableMergeSource = source;
    }

    // Draws the visible objects, as if the painter were translated by origin,
    // and puts the painter's state back.
    void draw(QPainter *painter, bool inEditor, const merge::Record &record,
              const Variables &variables) const;
    void draw(QPainter *painter, const QPointF &origin, bool inEditor,
              const merge::Record &record, const Variables &variables) const;

    // What the document's pictures may take in memory once decoded, and the
    // field pictures kept while labels are drawn.
    PictureBudget &pictureBudget() const { return *mPictures; }

    // A complete copy sharing this document's merge source; the caller owns it.
    Model *save() const;
    void restore(const Model *savedModel);
    // Trades objects (with their selected flags), template, rotation,
    // prepress zones and group names with a saved copy, moving the objects
    // rather than copying them; file name, untitled number, merge source and
    // variables stay. This document is marked modified and says so; the
    // saved copy says nothing.
    void exchangeContent(Model *saved);

    // Selection
    void selectObject(ModelObject *object);
    void unselectObject(ModelObject *object);
    void selectAll();
    void unselectAll();
    void selectObjects(const QList<ModelObject *> &objects);
    void selectRegion(const Region &region);
    void selectCurrentGroup();
    QList<ModelObject *> getSelection() const;
    ModelObject *getFirstSelectedObject() const;
    bool isSelectionEmpty() const;
    bool isSelectionAtomic() const;
    bool canSelectionGroup() const;
    bool canSelectionText() const;
    bool canSelectionFill() const;
    bool canSelectionLineColor() const;
    bool canSelectionLineWidth() const;

    // Editing (ModelEditing.cpp)
    void setSelectionFontFamily(const QString &fontFamily);
    void setSelectionFontSize(double fontSize);
    void setSelectionFontWeight(QFont::Weight fontWeight);
    void setSelectionFontItalicFlag(bool fontItalicFlag);
    void setSelectionTextHAlign(Qt::Alignment textHAlign);
    void setSelectionTextVAlign(Qt::Alignment textVAlign);
    void setSelectionTextColorNode(const ColorNode &textColorNode);
    void setSelectionTextLineSpacing(double textLineSpacing);
    void setSelectionLineWidth(Distance lineWidth);
    void setSelectionLineColorNode(const ColorNode &lineColorNode);
    void setSelectionFillColorNode(const ColorNode &fillColorNode);
    void moveSelection(Distance dx, Distance dy);
    void rotateSelection(double thetaDegs);
    void rotateSelectionLeft();
    void rotateSelectionRight();
    void flipSelectionHoriz();
    void flipSelectionVert();
    void alignSelectionLeft();
    void alignSelectionRight();
    void alignSelectionHCenter();
    void alignSelectionTop();
    void alignSelectionBottom();
    void alignSelectionVCenter();
    void centerSelectionHoriz();
    void centerSelectionVert();
    void centerSelection();
    void distributeSelectionHoriz();
    void distributeSelectionVert();
    void distributeSelectionHorizGaps();
    void distributeSelectionVertGaps();
    void raiseSelection();
    void lowerSelection();
    void raiseSelectionToTop();
    void lowerSelectionToBottom();
    void reorderObjects(const QList<int> &ids);
    void groupSelection();
    void ungroupSelection();
    void duplicateSelection();
    void deleteSelection();

    // Clipboard (ModelClipboard.cpp)
    static const QString MIME_TYPE;
    // The longest text, in characters, that a paste or a drop makes into a
    // text object: far more than any label holds, and laid out at once.
    static constexpr int MAX_PASTED_TEXT_LENGTH = 65536;
    // Whether `paste` would take the data's text and the text is too long.
    static bool isTextTooLongToPaste(const QMimeData *data);
    // What the user is told when a text is too long to paste or drop.
    static QString textTooLongMessage(qsizetype length);
    void copySelection();
    void cutSelection();
    bool canPaste() const;
    void paste(const Point &point);
    void pasteAsNativeObjects(const QMimeData *data, const Point &point);
    void pasteAsUrls(const QMimeData *data, const Point &point);
    void pasteAsImage(const QMimeData *data, const Point &point);
    void pasteAsText(const QMimeData *data, const Point &point);

signals:
    void changed();
    void nameChanged();
    void sizeChanged();
    void selectionChanged();
    void modifiedChanged();
    void variablesChanged();
    void mergeChanged();
    void mergeSourceChanged();
    void mergeSelectionChanged();

private slots:
    void onObjectChanged();
    void onObjectMoved();
    void onVariablesChanged();
    void onMergeSourceChanged();
    void onMergeSelectionChanged();

private:
    enum Pending : unsigned {
        PendingModified = 1,
        PendingChanged = 2,
        PendingSelection = 4,
        PendingSize = 8
    };
    void notify(unsigned kinds);
    void endBatch();
    void adoptObject(ModelObject *object);
    void deleteAllObjects();
    static void pruneUnusedGroupNames(const QList<ModelObject *> &objects,
                                      QHash<int, QString> &names);

    // Editing helpers (ModelEditing.cpp)
    enum class Edge { Left, Right, Top, Bottom };
    void alignSelectionEdge(Edge edge);
    void alignSelectionCenter(bool horizontal);
    void distributeSelectionCenters(bool horizontal);
    void distributeSelectionGaps(bool horizontal);

    static int untitledCount;

    int mBatchDepth = 0;
    unsigned mPending = 0;
    quint64 mRevision = 0;

    int mUntitledInstance = 0;
    bool mModified = true;
    QString mFileName;
    Template mTmplate;
    bool mRotate = false;
    Distance mPrepressBleed;
    Distance mPrepressMargin;
    Distance mPrepressSafety;
    QList<ModelObject *> mObjectList;
    QHash<int, QString> mGroupDisplayNames;
    Variables mVariables;
    QSharedPointer<merge::Merge> mMerge;
    QString mUnavailableMergeType;
    QString mUnavailableMergeSource;
    std::unique_ptr<PictureBudget> mPictures;
};

} // namespace vestra::model
