/*
 * Checks the label document class Model: naming, emitted signals, sizes, merge ownership, save and
 * restore, group names, hit tests and selection. Small helpers build templates, box objects and
 * CSV files, and each test sets up its own Model from them. Where signals matter, a SignalLog is
 * attached after the setup, so it holds only what the tested step emits, in order. Objects and
 * merges are created with new and handed to the Model, while the test keeps the raw pointer to
 * look at them later. The untitled numbers are the one state shared between tests, which makes the
 * order of the slots matter.
 */
#include "model/FrameContinuous.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/ModelLineObject.h"
#include "model/Template.h"
#include "merge/None.h"
#include "merge/Record.h"
#include "merge/TextCsvKeys.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/TestMain.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <functional>

using namespace vestra;
using namespace vestra::model;

namespace {

// Every signal of a document, by name, in emission order.
class SignalLog : public QObject
{
public:
    // Attach this after the setup steps, since signals emitted before the connection are not
    // recorded.
    explicit SignalLog(Model *model)
    {
        // All these signals have the same signature, so one table of member pointers can drive the
        // connections. A signal left out here goes unnoticed by every test that compares names.
        const QList<QPair<const char *, void (Model::*)()>> signalList = {
            {"changed", &Model::changed},
            {"nameChanged", &Model::nameChanged},
            {"sizeChanged", &Model::sizeChanged},
            {"selectionChanged", &Model::selectionChanged},
            {"modifiedChanged", &Model::modifiedChanged},
            {"variablesChanged", &Model::variablesChanged},
            {"mergeChanged", &Model::mergeChanged},
            {"mergeSourceChanged", &Model::mergeSourceChanged},
            {"mergeSelectionChanged", &Model::mergeSelectionChanged},
        };
        for (const auto &entry : signalList) {
            const QString name = QString::fromLatin1(entry.first);
            // The lambda takes name by value because the loop variable is gone when the signal
            // fires. Passing this as context ends the connection with the log. Model and log share
            // a thread, so names grows during the emission itself and keeps the true order.
            connect(model, entry.second, this, [this, name] { names << name; });
        }
    }
    QStringList names;
};

// A template with a single fixed-size frame of w by h points. Model takes its size from that
// frame, not from the A4 page, and setH has no effect on it.
Template rectTemplate(double w, double h)
{
    Template tmplate("Test", "R1", "Rectangles", "A4", Distance::mm(210), Distance::mm(297),
                     Distance());
    tmplate.addFrame(FrameRect(Distance::pt(w), Distance::pt(h), Distance(), Distance(),
                               Distance(), "0"));
    return tmplate;
}

// A template whose frame accepts a new height: the "setH continuous" case sets 300pt on it, which
// rectTemplate's frame refuses.
Template continuousTemplate()
{
    Template tmplate("Test", "C1", "Roll", "roll", Distance::pt(200), Distance::pt(400),
                     Distance::pt(220));
    tmplate.addFrame(FrameContinuous(Distance::pt(200), Distance::pt(50), Distance::pt(1000),
                                     Distance::pt(100), "0"));
    return tmplate;
}

// The box has no owner until it is passed to addObject. Its green fill is what hitTestsAndHandles
// looks for in the drawn image, and its 1pt outline makes the extent larger than w by h, which
// matters in selection().
ModelBoxObject *box(double x, double y, double w, double h)
{
    return new ModelBoxObject(Distance::pt(x), Distance::pt(y), Distance::pt(w), Distance::pt(h),
                              false, Distance::pt(1), ColorNode(QColor(Qt::black)),
                              ColorNode(QColor(Qt::green)));
}

// Writes the bytes unchanged and returns the full path, or an empty string if the file can't be
// opened. The QFile destructor closes the file on return, so the data is on disk before the caller
// reads it.
QString writeCsv(const QTemporaryDir &dir, const QString &name, const QByteArray &data)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(data);
    return path;
}

} // namespace

// Qt Test runs the private slots in the order of declaration, within one process. A slot that asks
// an unnamed document for its shortName uses up a number, so it has to stand after untitledNames.
class TestModel : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: the untitled numbers are process-wide.
    void untitledNames()
    {
        // This document is created first but never asked for its name. That first still gets
        // number 1 shows that numbers are given out by shortName, not by the constructor.
        Model unasked;
        Model first;
        QVERIFY(first.isModified());
        QCOMPARE(first.shortName(), QString("Untitled1"));
        // Asking again must not use up another number; otherwise second would not be Untitled2.
        QCOMPARE(first.shortName(), QString("Untitled1"));
        Model second;
        QCOMPARE(second.shortName(), QString("Untitled2"));

        // A copy keeps the number; naming a file replaces it.
        std::unique_ptr<Model> copy(first.save());
        QCOMPARE(copy->shortName(), QString("Untitled1"));
        first.setFileName("/a/b/shelf.big.ext");
        // Only the last suffix is dropped: "shelf.big.ext" gives "shelf.big", not "shelf".
        QCOMPARE(first.shortName(), QString("shelf.big"));
        QCOMPARE(first.dirPath(), QString("/a/b"));
        QCOMPARE(first.dir().absolutePath(), QString("/a/b"));
        // Without a file name, the directory falls back to the working directory of the process.
        QCOMPARE(unasked.dirPath(), QDir::currentPath());
    }

    void saveWarnsBeforeNumbering()
    {
        Model model;
        orvo::test::MessageCatcher catcher;
        // Nothing has asked for the name yet, so the copy has no number to inherit and save warns.
        std::unique_ptr<Model> copy(model.save());
        QCOMPARE(catcher.messages(),
                 QStringList() << "Model::save: Warning: called before mUntitledInstance has "
                                  "been initialized: untitled names will differ");
        catcher.clear();
        // Called for its side effect only: it fixes the number, after which save stays silent.
        model.shortName();
        std::unique_ptr<Model> second(model.save());
        QVERIFY(catcher.messages().isEmpty());
    }

    void prepressZones()
    {
        Model model;
        QCOMPARE(model.prepressBleed(), Distance::mm(2));
        QCOMPARE(model.prepressMargin(), Distance::mm(3));
        QCOMPARE(model.prepressSafety(), Distance::mm(2));

        SignalLog log(&model);
        // The negative bleed is raised to zero. The other two values equal the defaults, so the
        // bleed alone causes the signals.
        model.setPrepressZones(Distance::mm(-1), Distance::mm(3), Distance::mm(2));
        QCOMPARE(model.prepressBleed(), Distance());
        QCOMPARE(model.prepressMargin(), Distance::mm(3));
        QCOMPARE(model.prepressSafety(), Distance::mm(2));
        QCOMPARE(log.names, QStringList() << "modifiedChanged" << "changed");

        log.names.clear();
        // The stored values are already 0, 3 and 2mm, so nothing changes and nothing is emitted.
        // The comparison must therefore be with the clamped value, not with the -1mm passed
        // before.
        model.setPrepressZones(Distance(), Distance::mm(3), Distance::mm(2));
        QVERIFY(log.names.isEmpty());
    }

    void labelSize()
    {
        Model model;
        // Without a template, the size is zero.
        QCOMPARE(model.w(), Distance());
        QCOMPARE(model.h(), Distance());
        model.setTmplate(rectTemplate(100, 40));
        QCOMPARE(model.w(), Distance::pt(100));
        QCOMPARE(model.h(), Distance::pt(40));
        // Rotation swaps the reported sides: 100 by 40 becomes 40 by 100.
        model.setRotate(true);
        QCOMPARE(model.w(), Distance::pt(40));
        QCOMPARE(model.h(), Distance::pt(100));
        QVERIFY(model.frame() != nullptr);
    }

    // Every setter, with the signals it emits in order.
    void setterSignals()
    {
        struct Case
        {
            const char *name;
            // May be left empty, in which case the action runs on a new Model.
            std::function<void(Model &)> setup;
            std::function<void(Model &)> action;
            // An empty list means that the action must emit nothing.
            QStringList expected;
        };
        const QStringList modified = {"modifiedChanged", "changed"};
        // Setters given an unchanged, refused or absent value stay silent. setModified and
        // unselectAll differ: a new Model is already modified and has nothing selected, yet both
        // emit. Edits made directly on an object, its variables or its merge must also reach the
        // document's signals.
        const QList<Case> cases = {
            {"setModified", {}, [](Model &m) { m.setModified(); }, {"modifiedChanged"}},
            {"clearModified", {}, [](Model &m) { m.clearModified(); }, {"modifiedChanged"}},
            {"setFileName", {}, [](Model &m) { m.setFileName("/x/y.orvo"); }, {"nameChanged"}},
            {"setFileName same", [](Model &m) { m.setFileName("/x/y.orvo"); },
             [](Model &m) { m.setFileName("/x/y.orvo"); }, {}},
            {"setTmplate", {}, [](Model &m) { m.setTmplate(rectTemplate(10, 10)); },
             {"modifiedChanged", "changed", "sizeChanged"}},
            {"setRotate", {}, [](Model &m) { m.setRotate(true); },
             {"modifiedChanged", "changed", "sizeChanged"}},
            {"setRotate same", {}, [](Model &m) { m.setRotate(false); }, {}},
            {"setH continuous", [](Model &m) { m.setTmplate(continuousTemplate()); },
             [](Model &m) { m.setH(Distance::pt(300)); },
             {"modifiedChanged", "changed", "sizeChanged"}},
            {"setH refused", [](Model &m) { m.setTmplate(rectTemplate(10, 10)); },
             [](Model &m) { m.setH(Distance::pt(300)); }, {}},
            {"setPrepressZones", {},
             [](Model &m) { m.setPrepressZones(Distance::pt(1), Distance::pt(2), Distance::pt(3)); },
             modified},
            {"addObject", {}, [](Model &m) { m.addObject(box(0, 0, 10, 10)); }, modified},
            {"deleteObject", [](Model &m) { m.addObject(box(0, 0, 10, 10)); },
             [](Model &m) { m.deleteObject(m.objectList().first()); }, modified},
            {"object changed", [](Model &m) { m.addObject(box(0, 0, 10, 10)); },
             [](Model &m) { m.objectList().first()->setW(Distance::pt(20)); }, modified},
            {"object moved", [](Model &m) { m.addObject(box(0, 0, 10, 10)); },
             [](Model &m) { m.objectList().first()->setX0(Distance::pt(20)); }, modified},
            {"setGroupDisplayName", {}, [](Model &m) { m.setGroupDisplayName(3, "Fronts"); },
             modified},
            {"clearGroupDisplayName", [](Model &m) { m.setGroupDisplayName(3, "Fronts"); },
             [](Model &m) { m.clearGroupDisplayName(3); }, modified},
            {"clearGroupDisplayName absent", {}, [](Model &m) { m.clearGroupDisplayName(3); }, {}},
            {"variables", {},
             [](Model &m) { m.variables()->addVariable(Variable(Variable::String, "a", "1")); },
             {"modifiedChanged", "changed", "variablesChanged"}},
            {"setMerge", {}, [](Model &m) { m.setMerge(new merge::TextCsvKeys()); },
             {"modifiedChanged", "changed", "mergeChanged", "mergeSourceChanged"}},
            {"merge source", [](Model &m) { m.setMerge(new merge::TextCsvKeys()); },
             [](Model &m) { m.merge()->setSource(QString()); },
             {"modifiedChanged", "changed", "mergeSourceChanged"}},
            {"selectObject", [](Model &m) { m.addObject(box(0, 0, 10, 10)); },
             [](Model &m) { m.selectObject(m.objectList().first()); }, {"selectionChanged"}},
            {"unselectAll", {}, [](Model &m) { m.unselectAll(); }, {"selectionChanged"}},
            {"selectCurrentGroup ungrouped", [](Model &m) {
                 // The box is given no group id, so there is no current group and the selection
                 // stays as it is.
                 m.addObject(box(0, 0, 10, 10));
                 m.selectAll();
             },
             [](Model &m) { m.selectCurrentGroup(); }, {}},
        };
        for (const Case &c : cases) {
            // A new Model for each case keeps one case's state out of the next.
            Model model;
            if (c.setup)
                c.setup(model);
            SignalLog log(&model);
            c.action(model);
            // A plain comparison would not say which row failed, so the message gives the case
            // name and the signals received. A failure leaves the slot, and later rows don't run.
            QVERIFY2(log.names == c.expected,
                     qPrintable(QString("%1: %2").arg(c.name, log.names.join(", "))));
        }
    }

    void mergeSelectionLeavesModifiedFlag()
    {
        QTemporaryDir dir;
        const QString path = writeCsv(dir, "r.csv", "name\nAnn\nBob\n");
        Model model;
        auto *merge = new merge::TextCsvKeys();
        model.setMerge(merge);
        merge->setSource(path);
        QCOMPARE(merge->recordList().size(), 2);
        // Setting the merge and its source marks the document as modified, so the flag is cleared
        // before the step under test.
        model.clearModified();

        SignalLog log(&model);
        // Deselecting record 1, Bob, emits changed so that views can update, but no
        // modifiedChanged: the choice of records does not count as an edit of the document.
        merge->setSelected(1, false);
        QCOMPARE(log.names, QStringList() << "changed" << "mergeSelectionChanged");
        QVERIFY(!model.isModified());
    }

    void nullMergeIsNoMerge()
    {
        Model model;
        QVERIFY(model.merge() != nullptr);
        QCOMPARE(model.merge()->id(), QString("None"));
        model.setMerge(new merge::TextCsvKeys());
        // A null merge is replaced by the None merge, the same one a new document starts with, so
        // merge() gives a usable object in both cases.
        model.setMerge(nullptr);
        QVERIFY(model.merge() != nullptr);
        QCOMPARE(model.merge()->id(), QString("None"));
    }

    void saveAndRestore()
    {
        Model model;
        model.setTmplate(rectTemplate(100, 50));
        model.setFileName("/labels/shelf.orvo");
        auto *a = box(0, 0, 10, 10);
        auto *b = box(20, 0, 10, 10);
        a->setGroupId(3);
        b->setGroupId(3);
        model.addObject(a);
        model.addObject(b);
        // Only b is selected, so the loop below compares one unselected and one selected clone.
        model.selectObject(b);
        model.setGroupDisplayName(3, "Pair");
        model.variables()->addVariable(Variable(Variable::Integer, "n", "5"));
        auto *merge = new merge::TextCsvKeys();
        model.setMerge(merge);
        model.clearModified();

        std::unique_ptr<Model> copy(model.save());
        // The merge is shared between document and copy, while the objects are cloned.
        QCOMPARE(copy->merge(), merge);
        QCOMPARE(copy->objectList().size(), 2);
        for (int i = 0; i < 2; ++i) {
            const ModelObject *original = model.objectList().at(i);
            const ModelObject *clone = copy->objectList().at(i);
            QVERIFY(clone != original);
            // Clones get new ids, so an id can't be used to match an object with its saved
            // counterpart.
            QVERIFY(clone->id() != original->id());
            QCOMPARE(clone->isSelected(), original->isSelected());
            QCOMPARE(clone->groupId(), 3);
            QCOMPARE(clone->x0(), original->x0());
            QCOMPARE(clone->parent(), copy.get());
        }
        QCOMPARE(copy->fileName(), QString("/labels/shelf.orvo"));
        QCOMPARE(copy->groupDisplayName(3), QString("Pair"));
        QVERIFY(copy->constVariables()->hasVariable("n"));
        QVERIFY(!copy->isModified());
        QCOMPARE(copy->w(), Distance::pt(100));

        // A later merge on the document leaves the copy's merge alive.
        QPointer<merge::Merge> oldMerge(merge);
        // The copy still holds the old merge, so replacing it here must not delete it. The
        // QPointer would turn null if it did.
        model.setMerge(new merge::TextCsvKeys());
        QVERIFY(!oldMerge.isNull());
        QVERIFY(model.merge() != oldMerge.data());

        // Restoring brings the old merge back, still connected.
        model.objectList().first()->setX0(Distance::pt(70));
        SignalLog log(&model);
        // The ids are noted because restore puts in new objects again. From there on, the test
        // goes through objectList() and no longer uses a and b.
        QList<int> before;
        for (const ModelObject *object : model.objectList())
            before << object->id();
        model.restore(copy.get());
        // Restore has its own order, with changed first, and emits neither mergeChanged nor
        // mergeSourceChanged, although the merge is swapped back.
        QCOMPARE(log.names, QStringList() << "changed" << "selectionChanged" << "modifiedChanged"
                                          << "nameChanged" << "sizeChanged");
        QCOMPARE(model.merge(), oldMerge.data());
        // The flag comes from the copy, which was saved right after clearModified.
        QVERIFY(!model.isModified());
        // The move to 70pt, made after the save, is undone.
        QCOMPARE(model.objectList().first()->x0(), Distance());
        QVERIFY(!before.contains(model.objectList().first()->id()));
        QVERIFY(!before.contains(model.objectList().at(1)->id()));
        QVERIFY(model.objectList().at(1)->isSelected());

        log.names.clear();
        // Shows that restore connected the old merge to the document again: its signals arrive as
        // for a newly set merge.
        oldMerge->setSource(QString());
        QCOMPARE(log.names, QStringList() << "modifiedChanged" << "changed" << "mergeSourceChanged");

        // The merge lives as long as a holder does.
        copy.reset();
        QVERIFY(!oldMerge.isNull());
        // The document is now the last holder, so the merge is deleted inside this call. No event
        // loop runs before the check, so a deferred deletion would fail it.
        model.setMerge(nullptr);
        QVERIFY(oldMerge.isNull());
    }

    void groupDisplayNames()
    {
        Model model;
        auto *a = box(0, 0, 10, 10);
        a->setGroupId(3);
        model.addObject(a);
        SignalLog log(&model);

        // Names are trimmed before they are stored, so "Fronts" in the next call equals the stored
        // name and emits nothing.
        model.setGroupDisplayName(3, "  Fronts ");
        QCOMPARE(model.groupDisplayName(3), QString("Fronts"));
        log.names.clear();
        model.setGroupDisplayName(3, "Fronts");
        QVERIFY(log.names.isEmpty());
        // Group ids of zero or below are refused silently, and the count below stays at one.
        model.setGroupDisplayName(0, "Zero");
        model.setGroupDisplayName(-2, "Negative");
        QVERIFY(log.names.isEmpty());
        QCOMPARE(model.groupDisplayName(0), QString());
        QCOMPARE(model.groupDisplayNames().size(), 1);

        // A blank name trims to nothing, and the group then reads as unnamed. This counts as a
        // change and emits signals.
        model.setGroupDisplayName(3, "   ");
        QCOMPARE(model.groupDisplayName(3), QString());
        QCOMPARE(log.names, QStringList() << "modifiedChanged" << "changed");

        // Deleting the group's last member drops its name.
        model.setGroupDisplayName(3, "Fronts");
        // Box a is the only member of group 3.
        model.deleteObject(a);
        QVERIFY(model.groupDisplayNames().isEmpty());
    }

    void hitTestsAndHandles()
    {
        Model model;
        auto *lower = box(0, 0, 50, 50);
        auto *upper = box(20, 20, 50, 50);
        model.addObject(lower);
        model.addObject(upper);

        // The boxes cover 0 to 50 and 20 to 70, so (30, 30) lies in both, and the one added later
        // wins.
        QCOMPARE(model.objectAt(1, Distance::pt(30), Distance::pt(30)), upper);
        QCOMPARE(model.objectAt(1, Distance::pt(5), Distance::pt(5)), lower);
        QCOMPARE(model.objectAt(1, Distance::pt(90), Distance::pt(90)), nullptr);
        // A miss gives a null Handle object rather than a null pointer, so callers test isNull().
        // Nothing is selected yet, so even a corner of lower has no handle.
        QVERIFY(model.handleAt(1, Distance::pt(50), Distance::pt(50))->isNull());

        // Lower's BottomRight and upper's TopLeft handles overlap.
        upper->setPosition(Distance::pt(50), Distance::pt(50));
        model.selectAll();
        // Here the object added first wins, the reverse of objectAt.
        const Handle *handle = model.handleAt(1, Distance::pt(51), Distance::pt(51));
        QCOMPARE(handle->owner(), lower);
        QCOMPARE(handle->location(), Handle::BottomRight);

        // Hidden objects are neither hit, nor give handles, nor drawn.
        lower->setVisible(false);
        QCOMPARE(model.objectAt(1, Distance::pt(5), Distance::pt(5)), nullptr);
        handle = model.handleAt(1, Distance::pt(51), Distance::pt(51));
        QCOMPARE(handle->owner(), upper);
        QCOMPARE(handle->location(), Handle::TopLeft);

        // The painter is not scaled, so one point is one pixel. (10, 10) lies in the hidden box
        // and stays white, and (80, 80) lies in upper, now at 50 to 100.
        QImage image(120, 120, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        model.draw(&painter, false, merge::Record(), *model.constVariables());
        painter.end();
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white));
        QCOMPARE(image.pixelColor(80, 80), QColor(Qt::green));
    }

    void selection()
    {
        Model model;
        auto *a = box(0, 0, 10, 10);
        auto *b = box(20, 0, 10, 10);
        auto *hidden = box(40, 0, 10, 10);
        model.addObject(a);
        model.addObject(b);
        model.addObject(hidden);
        // Selected before it is hidden, so the selection after selectAll must leave it out even
        // though it was once part of it.
        hidden->select();
        hidden->setVisible(false);

        model.selectAll();
        QCOMPARE(model.getSelection(), (QList<ModelObject *>{a, b}));
        QVERIFY(model.canSelectionGroup());
        // Atomic means exactly one selected object: false for two here, true for b alone below.
        QVERIFY(!model.isSelectionAtomic());
        QVERIFY(model.canSelectionFill());
        QVERIFY(!model.canSelectionText());

        model.unselectAll();
        QVERIFY(model.isSelectionEmpty());
        QCOMPARE(model.getFirstSelectedObject(), nullptr);

        ModelBoxObject stranger;
        // An object that doesn't belong to the document is skipped and its own selected flag stays
        // unset.
        model.selectObjects({b, &stranger});
        QCOMPARE(model.getSelection(), (QList<ModelObject *>{b}));
        QVERIFY(model.isSelectionAtomic());
        QVERIFY(!stranger.isSelected());

        // Region corners in any order; extents (with the line) on the border count.
        model.unselectAll();
        const Region extent = a->getExtent();
        model.selectRegion(Region(extent.x2(), extent.y2(), extent.x1(), extent.y1()));
        QCOMPARE(model.getSelection(), (QList<ModelObject *>{a}));
        // Box b spans 20 to 30 and the region ends at 29, so b is only partly covered and is not
        // selected.
        model.selectRegion(Region(Distance::pt(-5), Distance::pt(-5), Distance::pt(29),
                                  Distance::pt(20)));
        QCOMPARE(model.getSelection(), (QList<ModelObject *>{a}));

        // The current group, hidden members included.
        a->setGroupId(2);
        hidden->setGroupId(2);
        model.selectObjects({a, b});
        // Group 2 comes from a. The group replaces the selection, so the ungrouped b drops out and
        // the hidden member comes in.
        model.selectCurrentGroup();
        QCOMPARE(model.getSelection(), (QList<ModelObject *>{a, hidden}));

        auto *line = new ModelLineObject();
        model.addObject(line);
        model.selectObjects({line});
        QVERIFY(model.canSelectionLineWidth());
        QVERIFY(model.canSelectionLineColor());
        QVERIFY(!model.canSelectionFill());
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file.
ORVO_TEST_MAIN(TestModel)
#include "tst_model.moc"
