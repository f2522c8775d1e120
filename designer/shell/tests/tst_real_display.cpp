// The designer on a real X server: this program starts itself again under
// xvfb-run on a 1366 x 768 screen (platform xcb), where the main window is
// shown on the sample project on every page with every kind of object
// selected, the dialogs of the menus are opened, and the key sequences of the
// actions are pressed, under the key scheme of a plain X11 desktop (neither
// GNOME nor KDE). The key sequence rows run once more under the GNOME and the
// KDE key schemes. Screenshots land in the build folder.

#include "LayoutChecks.h"
#include "NamedViews.h"
#include "ScreenChecks.h"
#include "ShellFileTestUtil.h"
#include "barcode/Backends.h"
#include "canvas/ColorButton.h"
#include "canvas/ColorPaletteDialog.h"
#include "canvas/FieldButton.h"
#include "canvas/LabelEditor.h"
#include "canvas/ObjectEditor.h"
#include "canvas/RulerWidget.h"
#include "frontends/ColorManagementOptions.h"
#include "frontends/PrepressSettingsDialogs.h"
#include "library/LibraryDialog.h"
#include "production/ProductionTicketDialog.h"
#include "merge/Factory.h"
#include "model/Db.h"
#include "model/FileUtil.h"
#include "model/Frame.h"
#include "model/Model.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/Settings.h"
#include "model/FileUtil.h"
#include "model/XmlLabelParser.h"
#include "services/AccessKey.h"
#include "services/ObjectListEntries.h"
#include "services/Prompter.h"
#include "services/ToolkitDialogs.h"
#include "services/UsersRoles.h"
#include "services/OutputChecks.h"
#include "shell/File.h"
#include "shell/MainWindow.h"
#include "shell/ModernStyle.h"
#include "shell/ObjectToolsSplit.h"
#include "shell/Startup.h"
#include "shell/UsersRolesDialog.h"
#include "views/EditVariableDialog.h"
#include "views/MergeView.h"
#include "views/PrintPageLogic.h"
#include "views/PrintView.h"
#include "views/SelectProductDialog.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGlyphRun>
#include <QHeaderView>
#include <QJsonArray>
#include <QLibraryInfo>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWizard>
#include <QtTest/QtTest>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace vestra;
using namespace orvo::test;

namespace {

const char *const kChildMarker = "ORVO_REAL_DISPLAY_CHILD";
// The interface language of the child, when not English.
const char *const kLanguageVariable = "ORVO_REAL_DISPLAY_LANGUAGE";
const QSize kLargestMinimum(1280, 720);
// The size of the child's screen, when not 1366 x 768.
const char *const kScreenVariable = "ORVO_REAL_DISPLAY_SCREEN";
// Set: the layout rows run in every language on both screens.
const char *const kAllLanguagesVariable = "ORVO_REAL_DISPLAY_ALL_LANGUAGES";

QSize childScreen()
{
    const QStringList sides = qEnvironmentVariable(kScreenVariable).split(QLatin1Char('x'));
    if (sides.size() == 2 && sides.at(0).toInt() > 0 && sides.at(1).toInt() > 0)
        return {sides.at(0).toInt(), sides.at(1).toInt()};
    return {1366, 768};
}

QString screenshotPath(const QString &name)
{
    return QStringLiteral(ORVO_BINARY_DIR "/designer-%1.png").arg(name);
}

// "layout-fr-1280x720-merge": a picture of the layout rows.
QString layoutShotName(const QString &what)
{
    const QString language = qEnvironmentVariable(kLanguageVariable);
    const QSize screen = childScreen();
    return QStringLiteral("layout-%1-%2x%3-%4")
        .arg(language.isEmpty() ? QStringLiteral("en") : language)
        .arg(screen.width())
        .arg(screen.height())
        .arg(what);
}

// Saves the widget's picture and has pngcheck read it back.
bool saveScreenshot(QWidget *widget, const QString &name, QString *why)
{
    const QString path = screenshotPath(name);
    QFile::remove(path);
    if (!widget->grab().save(path, "PNG")) {
        *why = path + QStringLiteral(" not written");
        return false;
    }
    QProcess check;
    check.start(QStringLiteral("pngcheck"), {path});
    if (!check.waitForFinished(10000) || check.exitCode() != 0) {
        *why = QString::fromLocal8Bit(check.readAll()) + check.errorString();
        return false;
    }
    return true;
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QTest::qWait(10);
}

model::ModelObject *firstObjectOfKind(model::Model *document, const QString &kind)
{
    for (model::ModelObject *object : document->objectList()) {
        const QString name = QString::fromLatin1(object->metaObject()->className()).toLower();
        if (name.endsWith(kind + QStringLiteral("object")))
            return object;
    }
    return nullptr;
}

QString joined(const QStringList &problems)
{
    return problems.join(QLatin1Char('\n'));
}

// Long lists are cut in a failure message: each problem on a line of its own.
QString reported(const QStringList &problems)
{
    for (const QString &problem : problems)
        qWarning("%s", qPrintable(problem));
    return joined(problems);
}

// Runs xdotool on this X server: true when it succeeded in time; its
// standard output, trimmed, goes to out.
bool xdotool(const QStringList &arguments, QString *out = nullptr, int timeoutMs = 20000)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    if (out)
        *out = QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// The first visible window whose title matches, waited for.
QString waitForWindow(const QString &title)
{
    QString found;
    xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
             QStringLiteral("--name"), title},
            &found);
    return found.section(QLatin1Char('\n'), 0, 0);
}

// The window that has the keyboard focus.
QString focusedWindow()
{
    QString id;
    xdotool({QStringLiteral("getwindowfocus")}, &id);
    return id;
}

// The sample project with one object of each kind: it has no ellipse and no
// image of its own.
model::Model *sampleWithEveryKind()
{
    model::Model *doc = model::XmlLabelParser::readFile(
        QStringLiteral(ORVO_SOURCE_DIR "/batch/sample/sample-labels.orvo"));
    if (!doc)
        return nullptr;
    using model::Distance;
    doc->addObject(new model::ModelEllipseObject(
        Distance::mm(60), Distance::mm(30), Distance::mm(8), Distance::mm(8), false,
        Distance::pt(1), model::ColorNode(QColor(Qt::black)), model::ColorNode(QColor(Qt::yellow))));
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    doc->addObject(new model::ModelImageObject(Distance::mm(80), Distance::mm(5), Distance::mm(10),
                                               Distance::mm(10), false, QStringLiteral("logo.png"),
                                               image));
    doc->unselectAll();
    doc->clearModified();
    return doc;
}

// The box around the pixels of a picture that stand out from its most
// common colour, inside `area`.
QRect inkBounds(const QImage &image, const QRect &area)
{
    const QColor background = backgroundColor(image, area);
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (colorDistance(QColor::fromRgb(image.pixel(x, y)), background) >= 90)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// One character drawn black on white in a font, as the menus draw it.
QImage drawnCharacter(const QFont &font, char32_t character)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.height() * 2, metrics.height() * 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::fromUcs4(&character, 1));
    return image;
}

// The characters of a text that the font and its fallbacks draw as the
// missing-glyph box (glyph 0).
QString missingGlyphs(const QString &text, const QFont &font)
{
    QString missing;
    for (char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (QChar::isSpace(c) || missing.contains(character))
            continue;
        QTextLayout layout(character, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns())
            if (run.glyphIndexes().contains(0u))
                missing += character;
    }
    return missing;
}

bool isCjk(char32_t c)
{
    return (c >= 0x3040 && c <= 0x30ff) || (c >= 0x3400 && c <= 0x9fff) || (c >= 0xff00 && c <= 0xffef);
}

} // namespace

// Runs on the X server.
class RealDisplay : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> mWindow;
    QSize mShownSize;
    // In a translated run: the English captions that have a translation.
    QSet<QString> mEnglish;
    double mLabelX0 = -1;
    double mLabelY0 = -1;

    MainWindow *window() { return mWindow.get(); }

    const QSet<QString> *englishCaptions() const { return mEnglish.isEmpty() ? nullptr : &mEnglish; }

    void showPage(const QString &page)
    {
        if (page == "edit")
            window()->fileShowEditorPage();
        else if (page == "properties")
            window()->fileShowPropertiesPage();
        else if (page == "merge")
            window()->fileShowMergePage();
        else if (page == "variables")
            window()->fileShowVariablesPage();
        else if (page == "print")
            window()->fileShowPrintPage();
        settle();
    }

    LabelEditor *canvas() { return window()->findChild<LabelEditor *>(); }

    // The window made as large as a screen of that size lets it be; the
    // size it was shown with comes back when the guard goes.
    auto fillScreen(const QSize &screen)
    {
        window()->resize(screen.boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size()));
        settle();
        return qScopeGuard([this] {
            window()->resize(mShownSize);
            settle();
        });
    }

    // The edit page with one box selected and the keyboard on the canvas.
    void focusCanvasOnABox()
    {
        showPage("edit");
        model::Model *doc = window()->model();
        doc->unselectAll();
        doc->selectObject(firstObjectOfKind(doc, QStringLiteral("box")));
        window()->activateWindow();
        canvas()->setFocus();
        settle();
    }


    // The object list and the object editor take the whole width of their
    // panel: no band beside them, and the editor's page as wide as its view.
    QStringList objectPanelProblems()
    {
        QStringList problems;
        auto *panel = window()->findChild<QWidget *>(QStringLiteral("objectToolsPanel"));
        auto *splitter = window()->findChild<QSplitter *>(QStringLiteral("objectToolsSplitter"));
        auto *area = window()->findChild<QScrollArea *>(QStringLiteral("objectEditorScrollArea"));
        auto *list = window()->findChild<QWidget *>(QStringLiteral("objectList"));
        if (!panel || !splitter || !area || !list)
            return {QStringLiteral("the object tools panel is missing")};
        const int room = panel->contentsRect().width();
        for (const QWidget *w : {static_cast<QWidget *>(splitter), static_cast<QWidget *>(area), list})
            if (w->width() < room - 2)
                problems << QStringLiteral("%1 is %2 px wide in a panel of %3 px")
                                .arg(w->objectName()).arg(w->width()).arg(room);
        if (area->widget() && area->widget()->width() < area->viewport()->width())
            problems << QStringLiteral("the object editor is %1 px wide in a view of %2 px")
                            .arg(area->widget()->width()).arg(area->viewport()->width());
        return problems;
    }

    // Each page of a wizard, shown in turn.
    QStringList wizardPageProblems(QDialog *dialog)
    {
        auto *wizard = qobject_cast<QWizard *>(dialog);
        if (!wizard)
            return {};
        QStringList problems;
        const int start = wizard->startId();
        const int current = wizard->currentId();
        for (int id : wizard->pageIds()) {
            if (id == current)
                continue;
            wizard->setStartId(id);
            wizard->restart();
            settle();
            for (const QString &p : layoutProblems(wizard))
                problems << QStringLiteral("page %1: %2").arg(id).arg(p);
        }
        wizard->setStartId(start);
        wizard->restart();
        settle();
        return problems;
    }

    // Starts the designer program on `project` on this X server, with its
    // home and XDG folders in `home`, as a file manager would.
    static void startDesignerProgram(QProcess &designer, const QTemporaryDir &home, const QString &project)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
        env.insert("XDG_DATA_HOME", home.filePath(".local/share"));
        env.insert("XDG_CACHE_HOME", home.filePath(".cache"));
        env.insert("QT_QPA_PLATFORM", "xcb");
        designer.setProcessEnvironment(env);
        designer.start(QStringLiteral(ORVO_DESIGNER_PROGRAM), {project});
    }

    // Triggers the menu action `actionId`, the prompter answering its chooser
    // (`asks`: "file", "folder" or none) and showing each of its dialogs in
    // turn without a modal loop; `check` looks at each shown dialog (and its
    // index). Every dialog but the last is accepted to reach the next one;
    // with `presses`, the buttons of the first dialog (by object name) that
    // each open the next dialog over it, the first is left open instead.
    // What went otherwise than `dialogs` (their class names) says is added to
    // `problems`.
    void walkMenuDialogs(const QString &actionId, const QStringList &dialogs, const QString &asks,
                         const QStringList &presses, const std::function<void(QDialog *, int)> &check,
                         QStringList &problems)
    {
        showPage("edit");
        window()->model()->unselectAll();
        settle();
        RecordingPrompter prompter;
        QTemporaryDir folder;
        if (asks == "file")
            prompter.answerPath(folder.filePath(actionId + QStringLiteral(".out")));
        else if (asks == "folder")
            prompter.answerPath(folder.path());
        QStringList shown;
        for (int i = 0; i < dialogs.size(); ++i) {
            const bool last = i == dialogs.size() - 1;
            prompter.answerDialog([&, i, last](QDialog *dialog) {
                shown << QString::fromLatin1(dialog->metaObject()->className());
                dialog->show();
                if (QTest::qWaitForWindowExposed(dialog)) {
                    settle();
                    check(dialog, i);
                } else {
                    problems << shown.last() + QStringLiteral(" was never shown");
                }
                if (i == 0)
                    for (const QString &name : presses) {
                        auto *button = dialog->findChild<QAbstractButton *>(name);
                        if (button && button->isEnabled())
                            button->click(); // the next dialog opens and closes
                        else
                            problems << name + QStringLiteral(" is missing or disabled");
                    }
                dialog->hide();
                return int(last || !presses.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
            });
        }
        QAction *action = window()->action(actionId);
        if (!action || !action->isEnabled()) {
            problems << actionId + QStringLiteral(" is missing or disabled");
            return;
        }
        action->trigger();
        settle();
        if (shown != dialogs) {
            QStringList asked;
            for (const PromptCall &call : prompter.calls)
                asked << call.kind + QLatin1Char(' ') + call.title + QLatin1Char(' ') + call.text;
            problems << QStringLiteral("shown: ") + shown.join(", ") + QStringLiteral("\nasked: ") + asked.join('\n');
        }
        if (prompter.pendingAnswers() != 0)
            problems << QStringLiteral("%1 answers left unasked").arg(prompter.pendingAnswers());
    }

    // Runs `open`, which shows a file dialog through the real prompter; once
    // the dialog is on the screen, `check` looks at it and it is cancelled.
    // A modal window met before it is named in `problems` and closed. False
    // when no file dialog came.
    bool onRealFileDialog(const std::function<void()> &open, const std::function<void(QFileDialog *)> &check,
                          QStringList &problems)
    {
        bool seen = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!modal || !modal->isVisible() || !modal->windowHandle() || !modal->windowHandle()->isExposed())
                return;
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog) {
                problems << QStringLiteral("asked first: %1 \"%2\"")
                                .arg(QLatin1String(modal->metaObject()->className()), modal->windowTitle());
                modal->reject();
                return;
            }
            poll.stop();
            seen = true;
            settle();
            check(dialog);
            dialog->reject();
        });
        poll.start(50);
        open();
        poll.stop();
        settle();
        return seen;
    }

    // What a screen reader reads of a file dialog that is not so: a control
    // unnamed or named with an access letter, the accept button not named
    // by its caption `accept` (the toolkit's words, in the toolkit's
    // language), the file name field not by its caption.
    QStringList fileDialogProblems(QFileDialog *dialog, const QString &accept)
    {
        QStringList problems = unnamedFields(dialog, englishCaptions()) + unnamedViews(dialog);
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QAbstractButton *acceptButton = nullptr;
        for (QAbstractButton *b : buttons ? buttons->buttons() : QList<QAbstractButton *>())
            if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                acceptButton = b;
        const QString caption = QCoreApplication::translate("QFileDialog", accept.toLatin1().constData());
        if (!acceptButton || withoutAccessKey(acceptButton->text()) != withoutAccessKey(caption))
            problems << QStringLiteral("the accept button reads \"%1\", not \"%2\"")
                            .arg(acceptButton ? acceptButton->text() : QString(), caption);
        else if (spokenName(acceptButton) != withoutAccessKey(caption))
            problems << QStringLiteral("the accept button \"%1\" is named \"%2\"")
                            .arg(acceptButton->text(), spokenName(acceptButton));
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("fileNameLabel"));
        if (!field || !label)
            problems << QStringLiteral("the file name field is missing");
        else if (spokenName(field) != withoutAccessKey(label->text()))
            problems << QStringLiteral("the file name field under \"%1\" is named \"%2\"")
                            .arg(label->text(), spokenName(field));
        return problems;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), childScreen());
        model::Db::init();
        merge::Factory::init();
        barcode::Backends::init();
        model::Model *doc = sampleWithEveryKind();
        QVERIFY(doc);
        const QString language = qEnvironmentVariable(kLanguageVariable);
        if (!language.isEmpty()) {
            mEnglish = translatedSources(QStringLiteral(ORVO_SOURCE_DIR "/translations/vestra_%1.ts").arg(language));
            QVERIFY(mEnglish.size() > 500);
        }
        mWindow = std::make_unique<MainWindow>();
        window()->setModel(doc);
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        settle();
        mShownSize = window()->size();
    }

    void cleanupTestCase() { mWindow.reset(); }

    void mainWindowPages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("kind");
        for (const char *page : {"edit", "properties", "merge", "variables", "print"})
            for (const char *kind : {"none", "text", "box", "line", "ellipse", "image", "barcode"})
                QTest::addRow("%s/%s", page, kind) << QString::fromLatin1(page) << QString::fromLatin1(kind);
    }

    // The window fits the screen on every page whatever is selected, never
    // grows itself, and shows every control and its status bar.
    void mainWindowPages()
    {
        QFETCH(QString, page);
        QFETCH(QString, kind);
        model::Model *doc = window()->model();
        doc->unselectAll();
        if (kind != "none") {
            model::ModelObject *object = firstObjectOfKind(doc, kind);
            QVERIFY2(object, qPrintable(kind));
            doc->selectObject(object);
        }
        showPage(page);

        const QSize minimum = window()->minimumSize().expandedTo(window()->minimumSizeHint());
        QVERIFY2(minimum.width() <= kLargestMinimum.width() && minimum.height() <= kLargestMinimum.height(),
                 qPrintable(QStringLiteral("minimum %1x%2").arg(minimum.width()).arg(minimum.height())));
        QCOMPARE(window()->size(), mShownSize);
        const QStringList problems = screenProblems(window());
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));

        QStatusBar *status = window()->statusBar();
        status->showMessage(QStringLiteral("Barcode inserted"));
        settle();
        QVERIFY(status->isVisible());
        const QRect statusOnScreen(status->mapToGlobal(QPoint(0, 0)), status->size());
        QVERIFY(window()->screen()->availableGeometry().contains(statusOnScreen));
        status->clearMessage();

        for (QToolBar *bar : window()->findChildren<QToolBar *>()) {
            const auto *overflow = bar->findChild<QWidget *>(QStringLiteral("qt_toolbar_ext_button"));
            QVERIFY2(!overflow || !overflow->isVisible(), qPrintable(bar->objectName() + " overflows"));
        }

        if (page == "edit") {
            // The object list keeps a few rows; the object editor scrolls
            // inside the panel instead of moving the label.
            const auto *list = window()->findChild<QWidget *>(QStringLiteral("objectList"));
            QVERIFY(list);
            QVERIFY2(list->height() >= kObjectListMinimumRows * kObjectListRowHeight,
                     qPrintable(QString::number(list->height())));
            auto *editor = window()->findChild<ObjectEditor *>();
            QVERIFY(editor && scrollAreaOfViewport(editor->parentWidget()));
            if (mLabelX0 < 0) {
                mLabelX0 = canvas()->labelX0Pixels();
                mLabelY0 = canvas()->labelY0Pixels();
            }
            QCOMPARE(canvas()->labelX0Pixels(), mLabelX0);
            QCOMPARE(canvas()->labelY0Pixels(), mLabelY0);

            // Every button and combo box of the object list, its command rows
            // and every page of the object editor says what it does.
            const QStringList unnamed =
                unnamedControls(window()->findChild<QWidget *>(QStringLiteral("editorPage")));
            QVERIFY2(unnamed.isEmpty(), qPrintable(joined(unnamed)));
        }

        // What a screen reader reads: no access letters, no unnamed field.
        const QStringList unread = accessibleTreeProblems(window());
        QVERIFY2(unread.isEmpty(), qPrintable(joined(unread)));

        if (kind == "text") {
            QString why;
            QVERIFY2(saveScreenshot(window(), page + QStringLiteral("-page"), &why), qPrintable(why));
        }
    }

    void objectEditorShowsTheMainValue_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("kind");
        for (const QSize &screen : {QSize(1366, 768), QSize(1280, 720)})
            for (const char *kind : {"text", "box", "line", "ellipse", "image", "barcode"})
                QTest::addRow("%dx%d/%s", screen.width(), screen.height(), kind)
                    << screen << QString::fromLatin1(kind);
    }

    // On a laptop screen the object editor shows its first page down to the
    // value the user came for without scrolling: the list gives way first.
    void objectEditorShowsTheMainValue()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, kind);
        const auto restore = fillScreen(screen);
        showPage("edit");
        model::Model *doc = window()->model();
        doc->unselectAll();
        doc->selectObject(firstObjectOfKind(doc, kind));
        settle();

        auto *editor = window()->findChild<ObjectEditor *>();
        auto *area = window()->findChild<QScrollArea *>(QStringLiteral("objectEditorScrollArea"));
        QVERIFY(editor && area);
        area->verticalScrollBar()->setValue(0);
        settle();
        Ui_ObjectEditor &ui = editor->ui();
        QCOMPARE(ui.notebook->currentIndex(), 0);
        QList<QWidget *> fields;
        if (kind == "text")
            fields = {ui.textFontFamilyCombo, ui.textEdit};
        else if (kind == "barcode")
            fields = {ui.barcodeStyleButton, ui.barcodeDataEdit};
        else if (kind == "image")
            fields = {ui.imageFilenameLineEdit, ui.imageBrowseButton};
        else if (kind == "line")
            fields = {ui.lineWidthSpin, ui.lineColorButton};
        else
            fields = {ui.lineColorButton, ui.fillColorButton};
        QStringList problems;
        const QRect view = area->viewport()->rect();
        for (QWidget *field : fields) {
            const QRect place(field->mapTo(area->viewport(), QPoint(0, 0)), field->size());
            if (!field->isVisible() || !view.contains(place))
                problems << QStringLiteral("%1 at %2 lies outside the editor's %3")
                                .arg(field->objectName(), rectText(place), rectText(view));
        }
        // A text field shows a few lines at least.
        for (QWidget *text : {static_cast<QWidget *>(ui.textEdit), static_cast<QWidget *>(ui.barcodeDataEdit)})
            if (fields.contains(text) && text->height() < 3 * text->fontMetrics().lineSpacing())
                problems << QStringLiteral("%1 is only %2 px high").arg(text->objectName()).arg(text->height());
        const auto *list = window()->findChild<QWidget *>(QStringLiteral("objectList"));
        if (list->height() < kObjectListMinimumRows * kObjectListRowHeight)
            problems << QStringLiteral("the object list is squeezed to %1 px").arg(list->height());
        if (!problems.isEmpty() || kind == "text") {
            QString why;
            const QString name = QStringLiteral("editor-%1-%2x%3").arg(kind).arg(screen.width()).arg(screen.height());
            QVERIFY2(saveScreenshot(window(), name, &why), qPrintable(why));
        }
        doc->unselectAll();
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
    }

    void canvasClickRevealsTheRow_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1280x720") << QSize(1280, 720);
    }

    // A click on the sample's last object, the Code 39 barcode, scrolls its
    // row of the object list into view.
    void canvasClickRevealsTheRow()
    {
        QFETCH(QSize, screen);
        const auto restore = fillScreen(screen);
        showPage("edit");
        model::Model *doc = window()->model();
        doc->unselectAll();
        window()->viewZoomToFit();
        settle();
        model::ModelObject *code = nullptr;
        for (model::ModelObject *object : doc->objectList())
            if (object->bcStyle().id() == QLatin1String("code39"))
                code = object;
        QVERIFY(code);
        auto *list = window()->findChild<QListView *>(QStringLiteral("objectList"));
        QVERIFY(list);
        list->scrollToTop();
        settle();
        const auto rowOf = [list](const model::ModelObject *object) {
            for (int i = 0; i < list->model()->rowCount(); ++i)
                if (list->model()->index(i, 0).data(Qt::UserRole).toInt() == object->id())
                    return list->model()->index(i, 0);
            return QModelIndex();
        };
        const auto inView = [list](const QModelIndex &row) {
            return list->viewport()->rect().contains(list->visualRect(row));
        };
        QVERIFY2(!inView(rowOf(code)), "the list shows every row: nothing to scroll");

        LabelEditor *editor = canvas();
        const QPointF centre((code->x0() + code->w() * 0.5).pt(), (code->y0() + code->h() * 0.5).pt());
        const QPoint pixel(int((centre.x() + editor->x0().pt()) * editor->scale()),
                           int((centre.y() + editor->y0().pt()) * editor->scale()));
        window()->activateWindow();
        QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, pixel);
        settle();
        QVERIFY(code->isSelected());
        QCOMPARE(doc->getSelection().size(), 1);
        const QModelIndex row = rowOf(code);
        QVERIFY(row.isValid());
        QVERIFY2(inView(row), qPrintable(rectText(list->visualRect(row)) + QStringLiteral(" outside ")
                                         + rectText(list->viewport()->rect())));
        doc->unselectAll();
        settle();
    }

    // The categories of the product dialog show whole or shortened with the
    // whole name as tool tip, never cut at the edge; in Japanese too (the
    // program runs this row once more in Japanese).
    void productCategoriesFit()
    {
        SelectProductDialog dialog(window());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *area = dialog.findChild<QScrollArea *>(QStringLiteral("categoriesScrollArea"));
        QVERIFY(area);
        dialog.findChild<QTabWidget *>(QStringLiteral("modeNotebook"))->setCurrentIndex(0);
        settle();
        QStringList problems = accessibleTreeProblems(&dialog) + unnamedInputs(&dialog);
        bool folderLabels = false;
        const QRect view = area->viewport()->rect();
        for (QCheckBox *check : area->widget()->findChildren<QCheckBox *>()) {
            const QString name = check->accessibleName();
            folderLabels = folderLabels || name == QStringLiteral("ファイルフォルダー用ラベル");
            // The list scrolls up and down, never sideways.
            const QRect place(check->mapTo(area->viewport(), QPoint(0, 0)), check->size());
            if (place.left() < view.left() || place.right() > view.right())
                problems << QStringLiteral("\"%1\" at %2 is cut by %3").arg(name, rectText(place), rectText(view));
            const bool whole = check->text() == name;
            const int needed = check->sizeHint().width();
            if (whole && check->width() < needed - 2)
                problems << QStringLiteral("\"%1\" needs %2 px of %3").arg(name).arg(needed).arg(check->width());
            if (!whole && (check->toolTip() != name || !check->text().endsWith(QChar(0x2026))))
                problems << QStringLiteral("\"%1\" shows \"%2\" with the tool tip \"%3\"")
                                .arg(name, check->text(), check->toolTip());
        }
        const bool japanese = qEnvironmentVariable(kLanguageVariable) == QLatin1String("ja");
        QVERIFY(folderLabels || !japanese);
        QString why;
        QVERIFY2(saveScreenshot(&dialog, QStringLiteral("product-dialog") + (japanese ? QStringLiteral("-ja") : QString()), &why),
                 qPrintable(why));
        dialog.reject();
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
    }

    // Starting the first object makes the object editor show its pages; the
    // label must stay where it is under the pointer while the drag goes on.
    void creationDragKeepsTheLabelStill()
    {
        showPage("edit");
        model::Model *doc = window()->model();
        doc->unselectAll();
        settle();
        LabelEditor *editor = canvas();
        const double x0 = editor->labelX0Pixels();
        const double y0 = editor->labelY0Pixels();
        const int before = doc->objectList().size();
        window()->action(QStringLiteral("objectsCreateBox"))->trigger();
        const QPoint start(int(x0) + 40, int(y0) + 40);
        QTest::mousePress(editor, Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 6; ++step) {
            QTest::mouseMove(editor, start + QPoint(10 * step, 6 * step));
            settle();
            QCOMPARE(editor->labelX0Pixels(), x0);
            QCOMPARE(editor->labelY0Pixels(), y0);
        }
        QTest::mouseRelease(editor, Qt::LeftButton, Qt::NoModifier, start + QPoint(60, 36));
        settle();
        QCOMPARE(doc->objectList().size(), before + 1);
        QCOMPARE(editor->labelX0Pixels(), x0);
        QCOMPARE(window()->size(), mShownSize);
        window()->editUndo();
        settle();
        QCOMPARE(doc->objectList().size(), before);
    }

    void objectEditorTabsFitInEveryLanguage_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : model::Settings::supportedInterfaceLanguages())
            if (code != QLatin1String("system") && code != QLatin1String("zh"))
                QTest::newRow(qPrintable(code)) << code;
    }

    // The object editor's page tabs show whole in the panel in every
    // language, whatever kind of object is selected: no scroll buttons, no
    // tab cut or shortened at the panel's edge.
    void objectEditorTabsFitInEveryLanguage()
    {
        QFETCH(QString, code);
        QTranslator catalogue;
        installTranslator(*qApp, catalogue, localeForLanguageCode(code), QStringLiteral("vestra"),
                          model::FileUtil::translationsDir().canonicalPath());
        showPage("edit");
        model::Model *doc = window()->model();
        auto *notebook = window()->findChild<ObjectEditor *>()->findChild<QTabWidget *>(QStringLiteral("notebook"));
        QVERIFY(notebook);
        QStringList problems;
        for (const char *kind : {"text", "box", "line", "ellipse", "image", "barcode"}) {
            doc->unselectAll();
            doc->selectObject(firstObjectOfKind(doc, QString::fromLatin1(kind)));
            settle();
            const QTabBar *bar = notebook->tabBar();
            QStringList texts;
            for (int t = 0; t < bar->count(); ++t)
                texts << bar->tabText(t);
            bool scrolls = false;
            for (const QToolButton *button : bar->findChildren<QToolButton *>())
                scrolls = scrolls || button->isVisible();
            const QRect last = bar->tabRect(bar->count() - 1);
            if (scrolls || bar->sizeHint().width() > bar->width() || last.right() >= bar->width())
                problems << QStringLiteral("%1: %2 need %3 px of %4").arg(QLatin1String(kind), texts.join(" | "))
                                .arg(bar->sizeHint().width()).arg(bar->width());
        }
        doc->unselectAll();
        QCoreApplication::removeTranslator(&catalogue);
        settle();
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
    }

    void popupsOpenOnTheScreen_data()
    {
        QTest::addColumn<QPoint>("buttonAt");
        QTest::newRow("top left") << QPoint(10, 10);
        QTest::newRow("bottom left") << QPoint(10, 700);
        QTest::newRow("bottom right") << QPoint(1250, 700);
        QTest::newRow("middle right") << QPoint(1250, 380);
    }

    // The colour palette and the field menu inside it open where they fit.
    void popupsOpenOnTheScreen()
    {
        QFETCH(QPoint, buttonAt);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget host(nullptr, Qt::FramelessWindowHint);
        auto *button = new ColorButton(&host);
        button->init(QStringLiteral("No fill"), QColor(0, 0, 0, 0), Qt::black, true);
        button->setKeys(window()->model()->merge(), *window()->model()->variables());
        button->move(0, 0);
        host.resize(button->minimumSize());
        host.move(buttonAt);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::mouseClick(button, Qt::LeftButton);
        ColorPaletteDialog *palette = button->paletteDialog();
        QVERIFY(QTest::qWaitForWindowExposed(palette));
        settle();
        QVERIFY2(screen.contains(palette->frameGeometry()), qPrintable(rectText(palette->frameGeometry())));
        const QStringList problems = unreachableControls(palette);
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));

        auto *fields = palette->findChild<FieldButton *>();
        QVERIFY(fields && fields->isEnabled() && fields->isVisible());
        bool shown = false;
        QRect menuPlace;
        QTimer::singleShot(0, [&] {
            QMenu *menu = fields->menu();
            shown = menu->isVisible();
            menuPlace = menu->geometry();
            menu->close();
        });
        fields->showMenu(); // returns when the menu closes
        QVERIFY(shown);
        QVERIFY2(screen.contains(menuPlace), qPrintable(rectText(menuPlace)));
        palette->reject();
        settle();
    }

    void welcomePage()
    {
        MainWindow empty;
        empty.show();
        QVERIFY(QTest::qWaitForWindowExposed(&empty));
        settle();
        QCOMPARE(empty.findChild<QStackedWidget *>()->currentIndex(), 0);
        const QStringList problems = screenProblems(&empty);
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
        QString why;
        QVERIFY2(saveScreenshot(&empty, QStringLiteral("welcome-page"), &why), qPrintable(why));
    }

    // No key sequence may reach two actions: the toolkit then calls it
    // ambiguous and triggers neither.
    void actionsHoldDistinctKeySequences()
    {
        QHash<QString, QStringList> holders;
        for (const QAction *a : window()->findChildren<QAction *>())
            for (const QKeySequence &key : a->shortcuts())
                holders[key.toString(QKeySequence::PortableText)] << a->objectName();
        QStringList shared;
        for (auto it = holders.cbegin(); it != holders.cend(); ++it)
            if (it.value().size() > 1)
                shared << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
        QVERIFY2(shared.isEmpty(), qPrintable(joined(shared)));
        QVERIFY(holders.contains(QStringLiteral("Ctrl+D")));
        QVERIFY(holders.contains(QStringLiteral("Del")));
    }

    void keySequencesReachTheirActions_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("objectsAdded");
        QTest::addColumn<bool>("zoomsIn");
        QTest::newRow("Ctrl+D duplicates") << int(Qt::Key_D) << int(Qt::ControlModifier) << 1 << false;
        QTest::newRow("Delete deletes") << int(Qt::Key_Delete) << int(Qt::NoModifier) << -1 << false;
        QTest::newRow("Ctrl+= zooms in") << int(Qt::Key_Equal) << int(Qt::ControlModifier) << 0 << true;
        QTest::newRow("Ctrl++ zooms in") << int(Qt::Key_Plus) << int(Qt::ControlModifier) << 0 << true;
    }

    // Pressed on the canvas with one object selected.
    void keySequencesReachTheirActions()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, objectsAdded);
        QFETCH(bool, zoomsIn);
        focusCanvasOnABox();
        model::Model *doc = window()->model();
        window()->viewZoom1To1();
        settle();
        const int before = doc->objectList().size();
        const double zoom = canvas()->zoom();
        QTest::keyClick(canvas(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        settle();
        QCOMPARE(doc->objectList().size(), before + objectsAdded);
        QCOMPARE(canvas()->zoom() > zoom, zoomsIn);
        if (objectsAdded != 0) {
            window()->editUndo();
            settle();
            QCOMPARE(doc->objectList().size(), before);
        }
    }

    // Save As and Redo keep a key on desktops whose key scheme gives them none.
    void saveAsAndRedoKeys()
    {
        focusCanvasOnABox();
        model::Model *doc = window()->model();
        const int before = doc->objectList().size();
        QTest::keyClick(canvas(), Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(canvas(), Qt::Key_Z, Qt::ControlModifier);
        settle();
        QCOMPARE(doc->objectList().size(), before);
        QTest::keyClick(canvas(), Qt::Key_Y, Qt::ControlModifier);
        settle();
        QCOMPARE(doc->objectList().size(), before + 1);
        window()->editUndo();
        settle();
        QCOMPARE(doc->objectList().size(), before);

        RecordingPrompter prompter; // the chooser is cancelled
        QTest::keyClick(canvas(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        settle();
        QCOMPARE(prompter.callsOf(QStringLiteral("saveFileName")).size(), 1);
    }

    // The file dialogs' navigation buttons (back, forward, parent folder, new
    // folder, list and detail view) keep room for their icons under the
    // style sheet's button padding: the designer's own chooser is opened and
    // photographed.
    void fileDialogIconsHaveRoom()
    {
        QStringList problems;
        bool seen = false;
        QString why;
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll->stop();
            seen = true;
            settle();
            const char *const names[] = {"backButton",    "forwardButton",  "toParentButton",
                                         "newFolderButton", "listModeButton", "detailModeButton"};
            for (const char *name : names) {
                auto *button = dialog->findChild<QToolButton *>(QLatin1String(name));
                if (!button || !button->isVisible()) {
                    problems << QStringLiteral("%1 is not shown").arg(QLatin1String(name));
                    continue;
                }
                const QImage image = button->grab().toImage();
                const QRect icon = inkBounds(image, image.rect().adjusted(3, 3, -3, -3));
                const QSize natural = button->iconSize();
                if (icon.width() < natural.width() * 3 / 4 && icon.height() < natural.height() * 3 / 4)
                    problems << QStringLiteral("%1 draws its %2 px icon %3 px across in %4")
                                    .arg(QLatin1String(name))
                                    .arg(natural.width())
                                    .arg(std::max(icon.width(), icon.height()))
                                    .arg(rectText(button->rect()));
            }
            if (!saveScreenshot(dialog, QStringLiteral("file-dialog"), &why))
                problems << why;
            dialog->reject();
        });
        poll->start(50);
        QTemporaryDir folder;
        WidgetPrompter chooser;
        chooser.saveFileName(window(), QStringLiteral("Export PDF"), folder.filePath("label.pdf"),
                             QStringLiteral("PDF files (*.pdf)"), nullptr, {});
        delete poll;
        QVERIFY(seen);
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
    }

    void translatedMenusDrawTheirGlyphs_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("ja") << QStringLiteral("ja");
        QTest::newRow("zh_CN") << QStringLiteral("zh_CN");
    }

    // Japanese and Chinese menus are drawn in glyphs, not in the box of a
    // missing glyph: every character of the menu bar and the File menu has a
    // glyph in the menu's font or a fallback, and the characters drawn differ
    // from one another and from the box.
    void translatedMenusDrawTheirGlyphs()
    {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY(installTranslator(*qApp, translator, localeForLanguageCode(code),
                                  QStringLiteral("vestra"),
                                  model::FileUtil::translationsDir().canonicalPath()));
        {
            MainWindow translated;
            translated.show();
            QVERIFY(QTest::qWaitForWindowExposed(&translated));
            QMenu *file = translated.menuBar()->actions().constFirst()->menu();
            QVERIFY(file);
            file->popup(translated.menuBar()->mapToGlobal(QPoint(0, translated.menuBar()->height())));
            QVERIFY(QTest::qWaitForWindowExposed(file));
            settle();

            QStringList problems;
            QString cjk;
            const auto check = [&](const QString &where, QString text, const QFont &font) {
                text.remove(QLatin1Char('&'));
                const QString missing = missingGlyphs(text, font);
                if (!missing.isEmpty())
                    problems << QStringLiteral("%1 \"%2\" has no glyph for \"%3\"").arg(where, text, missing);
                for (char32_t c : text.toUcs4())
                    if (isCjk(c) && !cjk.contains(QString::fromUcs4(&c, 1)))
                        cjk += QString::fromUcs4(&c, 1);
            };
            for (QAction *title : translated.menuBar()->actions())
                check(QStringLiteral("menu bar"), title->text(), translated.menuBar()->font());
            for (QAction *entry : file->actions())
                if (!entry->isSeparator() && !entry->text().isEmpty())
                    check(QStringLiteral("File menu"), entry->text(), file->font());
            QVERIFY2(cjk.size() >= 8, qPrintable(cjk));

            // The box of a missing glyph is the same picture for every
            // character; real glyphs differ.
            const char32_t unassigned = 0x0378;
            QList<QImage> drawn{drawnCharacter(file->font(), unassigned)};
            for (char32_t c : cjk.toUcs4()) {
                const QImage image = drawnCharacter(file->font(), c);
                if (drawn.contains(image))
                    problems << QStringLiteral("\"%1\" is drawn like another character or the missing-glyph box")
                                    .arg(QString::fromUcs4(&c, 1));
                drawn << image;
            }

            QString why;
            if (!saveScreenshot(file, QStringLiteral("menu-") + code, &why))
                problems << why;
            if (!saveScreenshot(translated.menuBar(), QStringLiteral("menubar-") + code, &why))
                problems << why;
            file->close();
            QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
        }
        QCoreApplication::removeTranslator(&translator);
    }

    // The variable dialog's choices are named by what they choose, not by the
    // value they show.
    void editVariableDialog()
    {
        EditVariableDialog dialog(window());
        model::Variable variable(model::Variable::Integer, QStringLiteral("count"),
                                 QStringLiteral("1"), model::Variable::PerItem,
                                 QStringLiteral("1"));
        dialog.setVariable(variable);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        settle();
        const QStringList problems =
            screenProblems(&dialog) + unnamedInputs(&dialog) + unnamedControls(&dialog);
        QString why;
        QVERIFY2(saveScreenshot(&dialog, QStringLiteral("edit-variable"), &why), qPrintable(why));
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
    }

    // Ctrl+= then Ctrl+- on the canvas (and turning the label): the rulers
    // put 0 on the label's edges at every step and end where they started.
    void rulersFollowZoomKeys()
    {
        showPage("edit");
        model::Model *doc = window()->model();
        doc->unselectAll();
        window()->viewZoomToFit();
        window()->activateWindow();
        canvas()->setFocus();
        settle();
        auto *top = window()->findChild<RulerWidget *>(QStringLiteral("horizontalRuler"));
        auto *left = window()->findChild<RulerWidget *>(QStringLiteral("verticalRuler"));
        auto *area = qobject_cast<QScrollArea *>(canvas()->parentWidget()->parentWidget());
        QVERIFY(top && left && area);
        const auto mismatch = [&] {
            const double x = canvas()->labelX0Pixels() - area->horizontalScrollBar()->value();
            const double y = canvas()->labelY0Pixels() - area->verticalScrollBar()->value();
            const double rx = top->labelOriginPixels() - top->scrollValue();
            const double ry = left->labelOriginPixels() - left->scrollValue();
            if (std::abs(x - rx) < 1e-9 && std::abs(y - ry) < 1e-9 && top->scale() == canvas()->scale()
                && left->scale() == canvas()->scale())
                return QString();
            return QStringLiteral("label corner %1,%2 px, rulers' 0 at %3,%4 px").arg(x).arg(y).arg(rx).arg(ry);
        };
        QCOMPARE(mismatch(), QString());
        const double zoom = canvas()->zoom();

        // From the fitted zoom one step up makes the label larger than the
        // view, one step down smaller again.
        QTest::keyClick(canvas(), Qt::Key_Equal, Qt::ControlModifier);
        settle();
        QVERIFY(canvas()->zoom() > zoom);
        QCOMPARE(mismatch(), QString());
        QTest::keyClick(canvas(), Qt::Key_Minus, Qt::ControlModifier);
        settle();
        QVERIFY(canvas()->zoom() < zoom + 0.5);
        QCOMPARE(mismatch(), QString());
        QString why;
        QVERIFY2(saveScreenshot(window(), QStringLiteral("rulers-after-zoom-keys"), &why), qPrintable(why));

        doc->setRotate(!doc->rotate());
        settle();
        QCOMPARE(mismatch(), QString());
        doc->setRotate(!doc->rotate());
        settle();
        QCOMPARE(mismatch(), QString());
        window()->viewZoomToFit();
        doc->clearModified();
        settle();
    }

    // A Code 39 barcode whose width is typed too small: once Enter takes it
    // the field and the summary show the width the bars keep.
    void objectEditorShowsTheBarcodeItKept()
    {
        showPage("edit");
        model::Model *doc = window()->model();
        model::ModelObject *code = nullptr;
        for (model::ModelObject *object : doc->objectList())
            if (object->bcStyle().id() == QLatin1String("code39"))
                code = object;
        QVERIFY(code);
        doc->unselectAll();
        doc->selectObject(code);
        settle();
        auto *editor = window()->findChild<ObjectEditor *>();
        Ui_ObjectEditor &ui = editor->ui();
        ui.notebook->setCurrentWidget(ui.posSizePage);
        window()->activateWindow();
        ui.sizeWSpin->setFocus();
        ui.sizeWSpin->selectAll();
        settle();
        QTest::keyClicks(ui.sizeWSpin, QStringLiteral("33"));
        QTest::keyClick(ui.sizeWSpin, Qt::Key_Return);
        settle();
        const QString kept = QString::number(code->w().mm(), 'f', 2);
        QVERIFY2(code->w().mm() > 33.01, qPrintable(kept));
        QCOMPARE(ui.sizeWSpin->cleanText(), kept);
        QVERIFY2(editor->objectSummaryText().contains(QStringLiteral("W ") + kept),
                 qPrintable(editor->objectSummaryText()));
        QString why;
        QVERIFY2(saveScreenshot(window(), QStringLiteral("barcode-width-kept"), &why), qPrintable(why));
        window()->editUndo();
        doc->unselectAll();
        doc->clearModified();
        settle();
    }

    void usersAndRolesWithFourProfiles()
    {
        QDir().mkpath(usersRolesDirectoryPath());
        QFile::remove(usersRolesAuditPath());
        auto profile = [](const char *name, const char *role, bool enabled, const char *notes) {
            return QJsonObject{{"name", name}, {"role", role}, {"enabled", enabled},
                               {"permissions", usersRolesDefaultPermissions(role)},
                               {"notes", notes}, {"createdAt", "2026-12-01T08:00:00.000Z"}};
        };
        const QJsonObject store{
            {"activeOperator", "Maria Keller"},
            {"users", QJsonArray{profile("Maria Keller", "admin", true, "Shift lead"),
                                 profile("Tom Berger", "production", true, "Press 2"),
                                 profile("Lena Wolf", "designer", true, ""),
                                 profile("Jonas Brandt", "proof", false, "On leave")}}};
        QVERIFY(writeUsersRolesRoot(usersRolesStorePath(), store));
        QSettings().setValue("UsersRoles/activeOperator", "Maria Keller");
        appendUsersRolesAudit("user-created", store.value("users").toArray().at(2).toObject());
        appendUsersRolesAudit("permission-denied", {{"operator", "Tom Berger"},
                                                    {"permission", "design"},
                                                    {"actionLabel", "Undo"}});
        appendUsersRolesAudit("active-operator-changed",
                              store.value("users").toArray().at(0).toObject());

        UsersRolesDialog dialog(usersRolesRoot(), window());
        dialog.refreshUsersRolesTable();
        dialog.refreshUsersRolesAudit();
        QCOMPARE(dialog.profilesTable()->rowCount(), 4);
        QCOMPARE(dialog.auditTable()->rowCount(), 3);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        settle();
        const QStringList problems = screenProblems(&dialog);
        QString why;
        QVERIFY2(saveScreenshot(&dialog, QStringLiteral("users-roles"), &why), qPrintable(why));
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));

        // Back to no operators for the rows that follow.
        QFile::remove(usersRolesStorePath());
        QSettings().remove("UsersRoles/activeOperator");
    }

    void menuDialogs_data()
    {
        QTest::addColumn<QString>("actionId");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<QString>("asks");
        QTest::addColumn<QStringList>("presses");
        // Every dialog but the last is accepted with what it shows, to reach
        // the next one; or the buttons pressed in the first open the others.
        const struct
        {
            const char *actionId;
            std::initializer_list<const char *> dialogs;
            const char *asks; // the chooser asked first: "file", "folder" or none
            std::initializer_list<const char *> presses = {};
        } rows[] = {
            {"fileNew", {"vestra::SelectProductDialog"}, nullptr},
            {"fileRecoveryCopies", {"vestra::RecoveryCopiesDialog"}, nullptr},
            {"fileTemplateDesigner", {"vestra::TemplateDesigner"}, nullptr},
            {"fileExportCutContour", {"vestra::CutContourOptionsDialog"}, "file"},
            {"viewConfigurePrepressZones", {"vestra::PrepressZonesDialog"}, nullptr},
            {"viewConfigureSoftProof", {"vestra::SoftProofDialog"}, nullptr},
            {"editPreferences", {"vestra::PreferencesDialog"}, nullptr},
            {"toolsPrinterCalibration", {"vestra::PrinterCalibrationDialog"}, nullptr},
            {"toolsSeparationPreview", {"vestra::SeparationPreviewDialog"}, nullptr},
            {"toolsPrepressValidation", {"QDialog"}, nullptr},
            {"toolsColorRipAudit", {"vestra::ColorManagementDialog", "QDialog"}, nullptr},
            {"toolsInkCoverageAudit", {"vestra::ColorManagementDialog"}, nullptr},
            {"toolsBarcodeAssistant", {"vestra::BarcodeAssistantDialog"}, nullptr},
            {"toolsBarcodeValidation", {"QDialog"}, nullptr},
            {"toolsAutomation", {"vestra::AutomationDialog"}, nullptr},
            {"toolsProductionQueueAudit", {"vestra::ProductionQueueAuditDialog"}, "folder"},
            {"toolsMediaInventory",
             {"vestra::MediaInventoryDialog", "vestra::MediaFormDialog", "vestra::RollFormDialog",
              "vestra::MovementFormDialog"},
             nullptr,
             {"addMediaButton", "addRollButton", "createMovementButton"}},
            {"toolsEcommerceConnectors",
             {"vestra::EcommerceConnectorsDialog", "vestra::ManualOrderForm", "vestra::SkuMappingForm"},
             nullptr,
             {"createButton", "addMappingButton"}},
            {"toolsProofApproval", {"vestra::ProofApprovalDialog", "vestra::CreateProofForm"}, nullptr, {"createButton"}},
            {"toolsUsersRoles", {"vestra::UsersRolesDialog", "vestra::UserProfileDialog"}, nullptr, {"addButton"}},
            {"toolsHotfolderManager", {"vestra::HotfolderManagerDialog"}, nullptr},
            {"toolsProductionJobTicket", {"vestra::ProductionTicketDialog"}, nullptr},
            {"toolsProjectVersionSnapshot",
             {"vestra::library::ProjectSnapshotDialog", "vestra::library::SnapshotHistoryDialog"},
             nullptr,
             {"History Browser..."}},
            {"toolsTemplateAssetLibrary", {"vestra::LibraryDialog"}, nullptr},
            {"toolsShortRunAssistant", {"vestra::ShortRunAssistantDialog"}, nullptr},
            {"toolsPluginManager", {"vestra::PluginManagerDialog"}, nullptr},
            {"helpContents", {"vestra::ManualDialog"}, nullptr},
            {"helpReportBug", {"vestra::ReportBugDialog"}, nullptr},
            {"helpAbout", {"vestra::AboutDialog"}, nullptr},
        };
        for (const auto &row : rows) {
            QStringList dialogs;
            for (const char *d : row.dialogs)
                dialogs << QString::fromLatin1(d);
            QStringList presses;
            for (const char *p : row.presses)
                presses << QString::fromLatin1(p);
            QTest::newRow(row.actionId) << QString::fromLatin1(row.actionId) << dialogs << QString::fromLatin1(row.asks)
                                        << presses;
        }
    }

    // Each dialog is shown without a modal loop, checked (its input fields
    // named for screen readers too), photographed and closed.
    void menuDialogs()
    {
        QFETCH(QString, actionId);
        QFETCH(QStringList, dialogs);
        QFETCH(QString, asks);
        QFETCH(QStringList, presses);
        QStringList problems;
        walkMenuDialogs(actionId, dialogs, asks, presses, [&](QDialog *dialog, int i) {
            const QString name = QString::fromLatin1(dialog->metaObject()->className());
            for (const QString &p : screenProblems(dialog) + unnamedInputs(dialog))
                problems << name + QStringLiteral(": ") + p;
            if (auto *library = qobject_cast<LibraryDialog *>(dialog)) {
                // The tree shows its names whole beside the details.
                QAbstractItemView *tree = library->tree();
                const int names = tree->sizeHintForColumn(0);
                if (library->tree()->columnWidth(0) < names)
                    problems << QStringLiteral("the library tree cuts its names to %1 px of %2")
                                    .arg(library->tree()->columnWidth(0))
                                    .arg(names);
            }
            QString why;
            if (!saveScreenshot(dialog, QStringLiteral("dialog-%1%2").arg(actionId, i ? QString::number(i + 1) : QString()),
                                &why))
                problems << why;
        }, problems);
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
        QCOMPARE(window()->size(), mShownSize);
        QVERIFY(QApplication::topLevelWidgets().contains(window()));
    }

    void pagesFitTheScreen_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("kind"); // of the object selected
        QTest::newRow("welcome") << QStringLiteral("welcome") << QString();
        for (const char *kind : {"none", "text", "box", "line", "ellipse", "image", "barcode"})
            QTest::addRow("edit/%s", kind) << QStringLiteral("edit") << QString::fromLatin1(kind);
        for (const char *page : {"properties", "merge", "variables", "print"})
            QTest::newRow(page) << QString::fromLatin1(page) << QStringLiteral("text");
    }

    // Every page of the window, in the language and on the screen of this
    // run, keeps its controls on the screen and in its width (it may scroll
    // up and down, never sideways), and lays no widget over another; on the
    // edit page the object list and editor fill their panel.
    void pagesFitTheScreen()
    {
        QFETCH(QString, page);
        QFETCH(QString, kind);
        std::unique_ptr<MainWindow> empty;
        QWidget *shown = window();
        if (page == "welcome") {
            empty = std::make_unique<MainWindow>();
            empty->show();
            QVERIFY(QTest::qWaitForWindowExposed(empty.get()));
            shown = empty.get();
        } else {
            model::Model *doc = window()->model();
            doc->unselectAll();
            if (kind != "none")
                doc->selectObject(firstObjectOfKind(doc, kind));
            showPage(page);
        }
        settle();
        QStringList problems = layoutProblems(shown);
        if (page == "edit")
            problems << objectPanelProblems();
        QString why;
        if ((page != "edit" || kind == "text")
            && !saveScreenshot(shown, layoutShotName(page), &why))
            problems << why;
        window()->model()->unselectAll();
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
    }

    void dialogsFitTheScreen_data()
    {
        // In English on 1366 x 768 in the full run only: menuDialogs shows
        // them there already.
        if (qEnvironmentVariable(kLanguageVariable).isEmpty() && childScreen() == QSize(1366, 768)
            && !QCoreApplication::arguments().contains(QStringLiteral("dialogsFitTheScreen")))
            QSKIP("the English dialogs on 1366x768 are menuDialogs' rows");
        menuDialogs_data();
    }

    // Every dialog of the menus, in the language and on the screen of this
    // run, as the pages above.
    void dialogsFitTheScreen()
    {
        QFETCH(QString, actionId);
        QFETCH(QStringList, dialogs);
        QFETCH(QString, asks);
        QFETCH(QStringList, presses);
        QStringList problems;
        walkMenuDialogs(actionId, dialogs, asks, presses, [&](QDialog *dialog, int i) {
            const QString name = QString::fromLatin1(dialog->metaObject()->className());
            for (const QString &p : layoutProblems(dialog) + wizardPageProblems(dialog))
                problems << name + QStringLiteral(": ") + p;
            QString why;
            if (!saveScreenshot(dialog, layoutShotName(actionId + (i ? QString::number(i + 1) : QString())), &why))
                problems << why;
        }, problems);
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
    }

    // ---- What a screen reader reads, and texts in the interface language ----

    // Every input, button, list, table, tree and toolbar of the window's
    // pages, toolbars and panels is named in the interface language without
    // an access letter, none by its group's title alone, no two controls
    // shown at once alike; the colour buttons of the object editor are buttons
    // named by their caption whose value is the colour, whatever object is
    // selected.
    void mainWindowViewsAndColorButtonsAreNamed()
    {
        showPage("edit");
        QStringList problems = unnamedViews(window()) + namesNotTheirOwn(window());
        model::Model *doc = window()->model();
        for (const char *kind : {"none", "text", "box", "line", "ellipse", "image", "barcode"}) {
            doc->unselectAll();
            if (qstrcmp(kind, "none") != 0)
                doc->selectObject(firstObjectOfKind(doc, QLatin1String(kind)));
            settle();
            for (const QString &p : colorButtonProblems(window()))
                problems << QLatin1String(kind) + QStringLiteral(": ") + p;
            problems << unnamedFields(window(), englishCaptions());
        }
        doc->unselectAll();
        QVERIFY(!window()->findChildren<ColorButton *>().isEmpty());
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(), qPrintable(reported(problems)));
    }

    void dialogViewsAreNamed_data() { menuDialogs_data(); }

    // The inputs, buttons, lists, tables, trees and toolbars of every dialog
    // of the menus (on each page of a wizard) are named in the interface
    // language without an access letter, and so are their colour buttons; the
    // variable dialog's too. No field is named by its group's title alone and
    // no two controls shown at once share a name.
    void dialogViewsAreNamed()
    {
        QFETCH(QString, actionId);
        QFETCH(QStringList, dialogs);
        QFETCH(QString, asks);
        QFETCH(QStringList, presses);
        QStringList problems;
        walkMenuDialogs(actionId, dialogs, asks, presses, [&](QDialog *dialog, int) {
            const QString name = QString::fromLatin1(dialog->metaObject()->className());
            for (const QString &p : unnamedViews(dialog) + colorButtonProblems(dialog)
                                        + unnamedFields(dialog, englishCaptions()) + namesNotTheirOwn(dialog))
                problems << name + QStringLiteral(": ") + p;
            // A wizard's pages other than the first are hidden until reached.
            if (auto *wizard = qobject_cast<QWizard *>(dialog)) {
                const int start = wizard->startId();
                for (int id : wizard->pageIds()) {
                    wizard->setStartId(id);
                    wizard->restart();
                    settle();
                    for (const QString &p : unnamedFields(dialog, englishCaptions()) + namesNotTheirOwn(dialog, true))
                        problems << QStringLiteral("%1 page %2: ").arg(name).arg(id) + p;
                }
                wizard->setStartId(start);
                wizard->restart();
            }
        }, problems);
        QVERIFY2(problems.isEmpty(), qPrintable(reported(problems)));

        if (actionId == QLatin1String("helpAbout")) {
            EditVariableDialog variable(window());
            variable.setVariable(model::Variable(model::Variable::Color, QStringLiteral("ink"),
                                                 QStringLiteral("#336699"), model::Variable::Never,
                                                 QString()));
            const QStringList colour = colorButtonProblems(&variable) + unnamedViews(&variable)
                                       + unnamedFields(&variable, englishCaptions());
            QVERIFY2(colour.isEmpty(), qPrintable(joined(colour)));
            auto *button = variable.findChild<ColorButton *>();
            QVERIFY(button);
            QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Value), QStringLiteral("#336699"));
        }
    }

    // The toolkit's file chooser, in the interface language: sizes in its
    // units ("799 octets"), dates in its format, and the size and date
    // columns wide enough for what they show. Photographed.
    void fileDialogSpeaksTheLanguage()
    {
        const QString code = qEnvironmentVariable(kLanguageVariable, QStringLiteral("en"));
        // English keeps the process's own formats.
        const QLocale language = code == QLatin1String("en") ? QLocale::system() : localeForLanguageCode(code);
        QTemporaryDir folder;
        const QList<QPair<QString, int>> files{{QStringLiteral("records.csv"), 799},
                                               {QStringLiteral("large records.csv"), 368'000}};
        for (const auto &file : files) {
            QFile out(folder.filePath(file.first));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(QByteArray(file.second, 'x'));
        }
        QStringList problems;
        bool seen = false;
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll->stop();
            seen = true;
            if (auto *detail = dialog->findChild<QToolButton *>(QStringLiteral("detailModeButton")))
                detail->click();
            auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            if (!view || !view->model()) {
                problems << QStringLiteral("no detail view");
                dialog->reject();
                return;
            }
            QAbstractItemModel *model = view->model();
            const QModelIndex root = view->rootIndex();
            QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(root), int(files.size()), 5000);
            QTest::qWait(300); // the headers are fitted once the folder is read
            settle();
            const QFontMetrics metrics(view->font());
            // What the style leaves of a column for its text.
            const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
            for (int row = 0; row < model->rowCount(root); ++row) {
                const QString name = model->index(row, 0, root).data().toString();
                const QFileInfo info(folder.filePath(name));
                const QString size = model->index(row, 1, root).data().toString();
                const QString wantedSize = language.formattedDataSize(info.size());
                if (size != wantedSize)
                    problems << QStringLiteral("%1 shows the size \"%2\", not \"%3\"").arg(name, size, wantedSize);
                const QString date = model->index(row, 3, root).data().toString();
                const QString wantedDate = language.toString(info.lastModified(), QLocale::ShortFormat);
                if (date != wantedDate)
                    problems << QStringLiteral("%1 shows the date \"%2\", not \"%3\"").arg(name, date, wantedDate);
                for (int column : {1, 3}) {
                    const QString text = model->index(row, column, root).data().toString();
                    const int needed = metrics.horizontalAdvance(text) + margins;
                    if (view->columnWidth(column) < needed)
                        problems << QStringLiteral("column %1 is %2 px for \"%3\" (%4 px)")
                                        .arg(column)
                                        .arg(view->columnWidth(column))
                                        .arg(text)
                                        .arg(needed);
                }
            }
            // Every column lies inside the view: none pushed off to its right.
            QHeaderView *header = view->header();
            const int right = header->sectionViewportPosition(header->logicalIndex(header->count() - 1))
                              + header->sectionSize(header->logicalIndex(header->count() - 1));
            if (right > view->viewport()->width() + 1)
                problems << QStringLiteral("the columns take %1 px of %2").arg(right).arg(view->viewport()->width());
            QString why;
            if (!saveScreenshot(dialog, QStringLiteral("file-dialog-") + code, &why))
                problems << why;
            dialog->reject();
        });
        poll->start(50);
        WidgetPrompter chooser;
        chooser.openFileName(window(), QStringLiteral("Open"), folder.path(), QStringLiteral("CSV (*.csv)"), nullptr);
        delete poll;
        QVERIFY(seen);
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
    }

    void fileDialogsNameTheirControls_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("accept"); // the accept button's caption, in the toolkit's words
        for (const char *road : {"open", "save as", "export", "print to file", "browse"})
            QTest::newRow(road) << QString::fromLatin1(road)
                                << QString::fromLatin1(qstrcmp(road, "open") == 0 || qstrcmp(road, "browse") == 0
                                                           ? "&Open"
                                                           : "&Save");
        QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("&Choose");
    }

    // The real file dialog of each road (File > Open, Save As, Export PDF,
    // Print to file, a Browse button, the queue audit's folder), as a screen
    // reader reads it in the language of the run: every control named without
    // an access letter ("打开", not "打开(O)"), the accept button and the
    // file name field by their captions; Save turned Open on a folder follows.
    // Photographed.
    void fileDialogsNameTheirControls()
    {
        QFETCH(QString, road);
        QFETCH(QString, accept);
        showPage(road == "print to file" ? "print" : "edit");
        window()->model()->clearModified(); // Open asks nothing first
        QTemporaryDir folder;
        QStringList problems;
        const bool seen = onRealFileDialog(
            [&] {
                if (road == "open")
                    window()->action(QStringLiteral("fileOpen"))->trigger();
                else if (road == "save as")
                    window()->action(QStringLiteral("fileSaveAs"))->trigger();
                else if (road == "export")
                    window()->action(QStringLiteral("fileExportPdf"))->trigger();
                else if (road == "folder")
                    window()->action(QStringLiteral("toolsProductionQueueAudit"))->trigger();
                else if (road == "print to file") {
                    auto *page = window()->findChild<PrintView *>();
                    const int destination = page->destinationCombo->currentIndex();
                    page->destinationCombo->setCurrentIndex(page->destinationCombo->count() - 1);
                    page->printButton->click();
                    page->destinationCombo->setCurrentIndex(destination);
                } else {
                    SoftProofDialog settings(window());
                    settings.show();
                    if (QTest::qWaitForWindowExposed(&settings))
                        settings.sourceBrowseButton()->click();
                }
            },
            [&](QFileDialog *dialog) {
                problems << fileDialogProblems(dialog, accept);
                if (road == "save as") {
                    // A folder typed into the name makes Save open it.
                    dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(folder.path() + "/");
                    settle();
                    for (const QString &p : fileDialogProblems(dialog, QStringLiteral("&Open")))
                        problems << QStringLiteral("on a folder: ") + p;
                }
                QString why;
                const QString code = qEnvironmentVariable(kLanguageVariable, QStringLiteral("en"));
                if (!saveScreenshot(dialog, QStringLiteral("file-dialog-%1-%2").arg(code, road).replace(' ', '-'), &why))
                    problems << why;
            },
            problems);
        QVERIFY2(seen, qPrintable(QStringLiteral("no file dialog\n") + joined(problems)));
        QVERIFY2(problems.isEmpty(), qPrintable(reported(problems)));
    }

    // Fields a screen reader names for themselves, in the language of the
    // run: the Print page's copies by their caption and its range fields each
    // by its own (not the group's title), its Print button and the variables'
    // Edit apart from the page bar's; the production ticket's and the
    // hotfolder manager's Browse and Open buttons by what each is for, the
    // grid's two Reset buttons by what they reset, the template designer's
    // fields by their captions and layout;
    // the two Browse buttons of the ICC settings by what each browses for,
    // their rendering-intent list by its caption with the intent as its
    // value; the Merge page's location as read-only, drawn apart from the
    // fields one types into.
    void controlsNamedForThemselves()
    {
        QStringList problems;
        const auto expect = [&](QWidget *w, QAccessible::Text text, const QString &wanted) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
            const QString heard = face ? face->text(text) : QString();
            if (heard != wanted)
                problems << QStringLiteral("%1 says \"%2\" as its %3, not \"%4\"")
                                .arg(widgetPath(w), heard, text == QAccessible::Name ? "name" : "value", wanted);
        };
        const auto translated = [](const char *context, const char *text) {
            return withoutAccessKey(QCoreApplication::translate(context, text));
        };

        showPage("print");
        auto *print = window()->findChild<PrintView *>();
        QVERIFY(print);
        expect(print->mergeCopiesSpin, QAccessible::Name, translated("PrintView", "Copies:"));
        expect(print->printRangePagesSpin, QAccessible::Name, translated("PrintView", "Pages"));
        expect(print->printRangeStartPositionSpin, QAccessible::Name, translated("vestra::PrintView", "Positions from"));
        expect(print->printRangeLastPositionSpin, QAccessible::Name, translated("vestra::PrintView", "Positions to"));
        expect(print->printButton, QAccessible::Name, translated("vestra::PrintView", "Print labels"));
        auto *variables = window()->findChild<QWidget *>(QStringLiteral("VariablesView"));
        QVERIFY(variables);
        expect(variables->findChild<QPushButton *>(QStringLiteral("editButton")), QAccessible::Name,
               translated("vestra::VariablesView", "Edit Variable"));
        problems << namesNotTheirOwn(window());

        // Dialogs whose buttons or fields shared a name: each says its own.
        const auto named = [](QDialog *dialog, const char *objectName) {
            QWidget *w = dialog->findChild<QWidget *>(QLatin1String(objectName));
            if (!w)
                qWarning("%s has no %s", dialog->metaObject()->className(), objectName);
            return w;
        };
        const auto folder = [&](const char *text, const char *row) {
            return translated("vestra::MainWindow", text).arg(translated("vestra::MainWindow", row));
        };
        QString pitch = translated("TemplateDesignerTwoLayoutPage", "Vertical pitch (dy):");
        pitch.remove(QRegularExpression(QStringLiteral("\\s*[:\\x{FF1A}]\\s*$")));
        const QString pitchOf = translated("vestra::TemplateDesignerTwoLayoutPage", "Layout %1: %2");
        const std::pair<const char *, const char *> dialogs[] = {
            {"toolsProductionJobTicket", "vestra::ProductionTicketDialog"},
            {"toolsHotfolderManager", "vestra::HotfolderManagerDialog"},
            {"editPreferences", "vestra::PreferencesDialog"},
            {"fileTemplateDesigner", "vestra::TemplateDesigner"}};
        for (const auto &[action, className] : dialogs) {
            const QString id = QLatin1String(action);
            const QString dialogClass = QLatin1String(className);
            walkMenuDialogs(id, {dialogClass}, QString(), {}, [&](QDialog *dialog, int) {
                for (const QString &p : namesNotTheirOwn(dialog))
                    problems << dialogClass + QStringLiteral(": ") + p;
                QString why;
                if (!saveScreenshot(dialog, QStringLiteral("names-%1-%2")
                                                .arg(qEnvironmentVariable(kLanguageVariable, QStringLiteral("en")), id),
                                    &why))
                    problems << why;
                if (auto *ticket = qobject_cast<ProductionTicketDialog *>(dialog)) {
                    expect(ticket->proofBrowseButton, QAccessible::Name,
                           translated("vestra::MainWindow", "Browse for the approved proof"));
                    expect(ticket->dataBrowseButton, QAccessible::Name,
                           translated("vestra::MainWindow", "Browse for the data file"));
                } else if (id == "toolsHotfolderManager") {
                    expect(named(dialog, "automationRetryBrowse"), QAccessible::Name,
                           folder("Browse for the %1 folder", "Automation retry"));
                    expect(named(dialog, "ripHotfolderOpen"), QAccessible::Name,
                           folder("Open the %1 folder", "RIP hotfolder"));
                } else if (id == "editPreferences") {
                    expect(named(dialog, "gridSpacingResetButton"), QAccessible::Name,
                           translated("PreferencesDialog", "Reset spacing"));
                    expect(named(dialog, "gridSubdivisionResetButton"), QAccessible::Name,
                           translated("PreferencesDialog", "Reset subdivisions"));
                } else {
                    expect(named(dialog, "contRollWSpin"), QAccessible::Name,
                           translated("TemplateDesignerContinuousPage", "Roll width:"));
                    expect(named(dialog, "dySpin1"), QAccessible::Name, pitchOf.arg(QStringLiteral("1"), pitch));
                    expect(named(dialog, "dySpin2"), QAccessible::Name, pitchOf.arg(QStringLiteral("2"), pitch));
                }
            }, problems);
        }

        SoftProofDialog proof(window());
        ColorManagementDialog colour(window(), {});
        for (QDialog *dialog : {static_cast<QDialog *>(&proof), static_cast<QDialog *>(&colour)}) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            settle();
            const bool soft = dialog == &proof;
            expect(soft ? proof.sourceBrowseButton() : colour.sourceBrowseButton(), QAccessible::Name,
                   translated("vestra::MainWindow", "Browse for the source ICC profile"));
            expect(soft ? proof.destinationBrowseButton() : colour.destinationBrowseButton(), QAccessible::Name,
                   translated("vestra::MainWindow", "Browse for the destination ICC profile"));
            QComboBox *intent = soft ? proof.intentBox() : colour.intentBox();
            expect(intent, QAccessible::Name, translated("vestra::MainWindow", "Rendering intent"));
            expect(intent, QAccessible::Value, intent->currentText());
            QString why;
            if (!saveScreenshot(dialog, QStringLiteral("icc-names-%1-%2")
                                            .arg(qEnvironmentVariable(kLanguageVariable, QStringLiteral("en")),
                                                 soft ? "soft-proof" : "colour"),
                                &why))
                problems << why;
            dialog->hide();
        }

        showPage("merge");
        auto *merge = window()->findChild<MergeView *>();
        QVERIFY(merge && merge->isEnabled());
        QLineEdit *location = merge->locationLineEdit;
        QVERIFY(!location->text().isEmpty());
        expect(location, QAccessible::Name, translated("MergeView", "Location:"));
        const QAccessible::State state = QAccessible::queryAccessibleInterface(location)->state();
        if (!state.readOnly || state.editable)
            problems << QStringLiteral("the location is announced %1").arg(state.editable ? "editable" : "not read-only");
        QString why;
        if (!saveScreenshot(window(), QStringLiteral("merge-location-%1")
                                          .arg(qEnvironmentVariable(kLanguageVariable, QStringLiteral("en"))),
                            &why))
            problems << why;
        const auto background = [](QWidget *w) {
            const QImage image = w->grab().toImage();
            return backgroundColor(image, image.rect().adjusted(4, 4, -4, -4));
        };
        const QColor readOnly = background(location);
        const QColor ink = inkColor(location->grab().toImage());
        {
            // A field one types into, in the same place.
            QLineEdit typed(location->parentWidget());
            typed.setGeometry(location->geometry());
            typed.show();
            settle();
            const QColor editable = background(&typed);
            if (colorDistance(readOnly, editable) < 24)
                problems << QStringLiteral("the location is drawn %1 as the editable fields (%2)")
                                .arg(readOnly.name(), editable.name());
        }
        if (colorDistance(ink, QColor(0x17, 0x20, 0x2a)) > 60)
            problems << QStringLiteral("the location's text is drawn %1, as if disabled").arg(ink.name());
        QVERIFY2(problems.isEmpty(), qPrintable(reported(problems)));
    }

    // The product dialog shows every value of a product whole (wrapped where
    // the translation is long), here Avery J8160's layout of 21 labels.
    void productDialogShowsWholeTexts()
    {
        SelectProductDialog dialog(window());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.findChild<QTabWidget *>(QStringLiteral("modeNotebook"))->setCurrentIndex(0);
        auto *search = dialog.findChild<QLineEdit *>(QStringLiteral("searchEntry"));
        QVERIFY(search);
        search->setText(QStringLiteral("J8160"));
        auto *picker = dialog.findChild<QListView *>(QStringLiteral("templatePicker"));
        QVERIFY(picker && picker->model());
        QModelIndex found;
        for (int row = 0; row < picker->model()->rowCount() && !found.isValid(); ++row)
            if (!picker->isRowHidden(row))
                found = picker->model()->index(row, 0);
        QVERIFY(found.isValid());
        picker->setCurrentIndex(found);
        picker->selectionModel()->select(found, QItemSelectionModel::ClearAndSelect);
        settle();
        auto *layout = dialog.findChild<QLabel *>(QStringLiteral("layoutLabel"));
        QVERIFY(layout && layout->isVisible());
        QVERIFY2(layout->text().contains(QLatin1String("21")), qPrintable(layout->text()));
        QStringList problems;
        for (const char *name : {"vendorLabel", "partLabel", "descriptionLabel", "pageSizeLabel", "labelSizeLabel",
                                 "layoutLabel"}) {
            auto *label = dialog.findChild<QLabel *>(QLatin1String(name));
            if (!label || !label->isVisible() || label->text().isEmpty())
                continue;
            const bool cut = label->wordWrap() ? label->heightForWidth(label->contentsRect().width()) > label->contentsRect().height()
                                               : label->sizeHint().width() > label->width();
            if (cut)
                problems << QStringLiteral("%1 cuts \"%2\" at %3").arg(QLatin1String(name), label->text(), rectText(label->geometry()));
        }
        QString why;
        const QString code = qEnvironmentVariable(kLanguageVariable, QStringLiteral("en"));
        if (!saveScreenshot(&dialog, QStringLiteral("product-dialog-j8160-") + code, &why))
            problems << why;
        dialog.reject();
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
    }

    // The profile fields of the soft-proof and the colour-management dialogs
    // show a profile path of the system's colour folder whole, without
    // scrolling it. Photographed.
    void profilePathsShowWhole()
    {
        const QString source = QStringLiteral("/usr/share/color/icc/ghostscript/srgb.icc");
        const QString destination = QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc");
        SoftProofDialog softProof(window());
        ColorManagementDialog colorManagement(window(), {});
        const struct
        {
            QDialog *dialog;
            QLineEdit *source;
            QLineEdit *destination;
            const char *name;
        } dialogs[] = {
            {&softProof, softProof.sourceEdit(), softProof.destinationEdit(), "soft-proof-paths"},
            {&colorManagement, colorManagement.sourceEdit(), colorManagement.destinationEdit(),
             "color-management-paths"},
        };
        QStringList problems;
        for (const auto &d : dialogs) {
            d.source->setText(source);
            d.destination->setText(destination);
            d.dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(d.dialog));
            settle();
            for (QLineEdit *edit : {d.source, d.destination}) {
                const QString field = edit == d.source ? QStringLiteral("source") : QStringLiteral("destination");
                // The caret moves from the first to the last character without
                // the text scrolling (the field scrolls as it paints): the
                // distance is the whole text's width.
                const auto caretAt = [edit](int position) {
                    edit->setCursorPosition(position);
                    edit->repaint();
                    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
                };
                const int first = caretAt(0);
                const int last = caretAt(edit->text().size());
                const int needed = edit->fontMetrics().horizontalAdvance(edit->text());
                if (last - first < needed - 1)
                    problems << QStringLiteral("%1: the %2 field shows %3 px of \"%4\", %5 px")
                                    .arg(QLatin1String(d.name), field)
                                    .arg(last - first)
                                    .arg(edit->text())
                                    .arg(needed);
            }
            problems << screenProblems(d.dialog);
            QString why;
            if (!saveScreenshot(d.dialog, QLatin1String(d.name), &why))
                problems << why;
            d.dialog->hide();
        }
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
    }

    // The library's "Type" column names the kinds of assets in the interface
    // language, never by their ids. Photographed.
    void libraryShowsKindsByName()
    {
        RecordingPrompter prompter;
        QStringList problems;
        int rows = 0;
        prompter.answerDialog([&](QDialog *dialog) {
            auto *library = qobject_cast<LibraryDialog *>(dialog);
            if (!library) {
                problems << QStringLiteral("no library");
                return int(QDialog::Rejected);
            }
            dialog->show();
            if (!QTest::qWaitForWindowExposed(dialog))
                problems << QStringLiteral("the library was never shown");
            settle();
            auto *tree = qobject_cast<QTreeWidget *>(library->tree());
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                ++rows;
                const QString type = (*it)->text(1);
                if (type.contains(QRegularExpression(QStringLiteral("^[a-z]+(-[a-z]+)*$"))))
                    problems << QStringLiteral("\"%1\" has the type \"%2\"").arg((*it)->text(0), type);
            }
            const QString code = qEnvironmentVariable(kLanguageVariable, QStringLiteral("en"));
            QString why;
            if (!saveScreenshot(dialog, QStringLiteral("library-") + code, &why))
                problems << why;
            dialog->hide();
            return int(QDialog::Rejected);
        });
        window()->action(QStringLiteral("toolsTemplateAssetLibrary"))->trigger();
        settle();
        QVERIFY(rows > 6);
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
    }

    void printPageSaysWhyItWillNotPrint_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("unknown type") << QStringLiteral("unknown");
        QTest::newRow("header-only") << QStringLiteral("header");
        QTest::newRow("readable again after Reload") << QStringLiteral("reloaded");
    }

    // The Print page of a merge that cannot give records says why, as the
    // print button does, in words that wrap inside the page, and its preview
    // shows no label; once Reload reads records, the count and the labels
    // come back. Photographed in the language of the run.
    void printPageSaysWhyItWillNotPrint()
    {
        QFETCH(QString, source);
        window()->hide();
        const auto showAgain = qScopeGuard([this] {
            window()->show();
            QVERIFY(QTest::qWaitForWindowExposed(window()));
            settle();
        });
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("items.csv"));
        QFile header(csv);
        QVERIFY(header.open(QIODevice::WriteOnly) && header.write("kind,color,product,sku,bin,ean\n") > 0);
        header.close();
        const QString type = source == "unknown" ? QStringLiteral("plugin:com.example.nowhere")
                                                 : QStringLiteral("Text/Comma/Line1Keys");
        const QString project = shelltest::writeSampleWithMerge(
            dir.path(), QStringLiteral("labels.orvo"), QStringLiteral("<Merge type=\"%1\" src=\"items.csv\"/>").arg(type));
        QVERIFY(!project.isEmpty());
        MainWindow shown;
        shown.setModel(File::readProject(project));
        QVERIFY(shown.model());
        shown.resize(mShownSize);
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        if (source == "reloaded") {
            QFile::remove(csv);
            QVERIFY(QFile::copy(QStringLiteral(ORVO_SOURCE_DIR "/batch/sample/sample-items.csv"), csv));
            shown.fileShowMergePage();
            settle();
            auto *reload = shown.findChild<MergeView *>()->findChild<QPushButton *>(QStringLiteral("pushButton"));
            QVERIFY(reload && reload->isVisible());
            QTest::mouseClick(reload, Qt::LeftButton);
        }
        shown.fileShowPrintPage();
        settle();
        auto *page = shown.findChild<PrintView *>();
        QVERIFY(page && page->isVisible());

        const QString reason = OutputChecks::mergeRefusal(*shown.model());
        QLabel *summary = page->printDescriptionLabel;
        if (source == "unknown")
            QCOMPARE(summary->text(), OutputChecks::unavailableTypeText(type));
        else if (source == "header")
            QCOMPARE(summary->text(), printDescription(0, 1) + QLatin1Char('\n') + reason);
        else
            QCOMPARE(summary->text(), printDescription(12, 2));
        QCOMPARE(reason.isEmpty(), source == "reloaded");

        QStringList problems = layoutProblems(&shown);
        // The whole text in the label's room: lines wrap (after a blank or a
        // slash), no word is cut.
        const QRect room = summary->contentsRect();
        if (!summary->isVisible() || summary->heightForWidth(room.width()) > room.height())
            problems << QStringLiteral("the summary is cut at %1").arg(rectText(summary->geometry()));
        for (const QString &word : summary->text().split(QRegularExpression(QStringLiteral("\\s+|(?<=/)"))))
            if (summary->fontMetrics().horizontalAdvance(word) > room.width())
                problems << QStringLiteral("\"%1\" is wider than the summary").arg(word);
        const QRect onWindow(summary->mapTo(&shown, QPoint(0, 0)), summary->size());
        if (!shown.rect().contains(onWindow))
            problems << QStringLiteral("the summary at %1 leaves the window").arg(rectText(onWindow));

        // Ink in each label position of the preview: blank labels would
        // show their band and captions.
        const QImage preview = page->preview->grab().toImage();
        const model::Frame *frame = shown.model()->frame();
        QVERIFY(frame);
        int inked = 0;
        for (const model::Point &origin : frame->getOrigins()) {
            const QRect cell = page->preview->mapFromScene(QRectF(origin.x().pt(), origin.y().pt(), frame->w().pt(),
                                                                  frame->h().pt()))
                                   .boundingRect()
                                   .adjusted(3, 3, -3, -3);
            bool ink = false;
            for (int y = cell.top(); y <= cell.bottom() && !ink; ++y)
                for (int x = cell.left(); x <= cell.right() && !ink; ++x)
                    ink = qGray(preview.pixel(x, y)) < 110;
            inked += ink ? 1 : 0;
        }
        QCOMPARE(inked, source == "reloaded" ? int(frame->getOrigins().size()) : 0);

        QString why;
        const QString code = qEnvironmentVariable(kLanguageVariable, QStringLiteral("en"));
        if (!saveScreenshot(&shown, QStringLiteral("print-page-%1-%2").arg(source, code), &why))
            problems << why;
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));

        // The print button gives the reason the page shows; a readable merge
        // is not refused (and is not printed here).
        if (!reason.isEmpty()) {
            RecordingPrompter prompter;
            QTest::mouseClick(page->printButton, Qt::LeftButton);
            QCOMPARE(prompter.calls.size(), 1);
            QCOMPARE(prompter.calls.first().text, reason);
        }
    }

    // The program started on a project merged from a spreadsheet, as a file
    // manager starts it: the merge page shows the records and Save As keeps
    // the merge. Driven with xdotool like a user.
    void programStartsOnASpreadsheetMergedProject()
    {
        // Last of the rows: this window makes room for the program's own.
        window()->hide();
        QTemporaryDir home;
        const QString project = shelltest::writeSpreadsheetMergedSample(home.path());
        QVERIFY(!project.isEmpty());
        QProcess designer;
        startDesignerProgram(designer, home, project);
        QVERIFY(designer.waitForStarted());
        const auto stop = qScopeGuard([&designer] {
            designer.kill();
            designer.waitForFinished();
        });

        const QString main = waitForWindow(QStringLiteral("merged-from-records"));
        QVERIFY2(!main.isEmpty(), "the designer's window did not appear");
        // A click on the toolbar's free end makes it the focused window.
        QTRY_VERIFY_WITH_TIMEOUT(xdotool({"mousemove", "--window", main, "600", "40", "click", "1"})
                                     && focusedWindow() == main,
                                 10000);
        QVERIFY(xdotool({"key", "--clearmodifiers", "ctrl+3"})); // the merge page
        QTest::qWait(500);
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(main.toULongLong()).toImage();
        QVERIFY(shot.save(screenshotPath(QStringLiteral("startup-merge-page"))));

        QVERIFY(xdotool({"key", "--clearmodifiers", "alt+f"})); // File > Save As...
        QVERIFY(xdotool({"key", "a"}));
        const QString chooser = waitForWindow(QStringLiteral("Save Project As"));
        QVERIFY2(!chooser.isEmpty(), "Save As did not ask for a file");
        const QString saved = home.filePath("saved-merge.orvo");
        QVERIFY(xdotool({"key", "--clearmodifiers", "ctrl+a"}));
        QVERIFY(xdotool({"type", "--delay", "5", saved}));
        QVERIFY(xdotool({"key", "Return"}));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(saved).size() > 0, 20000);
        QTest::qWait(200); // written through a temporary file: complete once there
        QCOMPARE(shelltest::xmlXPath(saved, "string(/Vestra-document/Merge/@type)"), shelltest::kExcelMergeId);
        QCOMPARE(shelltest::xmlXPath(saved, "string(/Vestra-document/Merge/@src)"), QStringLiteral("records.xlsx"));
    }

    // The program's windows on X11 carry the titles it gives them, the
    // program named once: the warning about a merge type no installed plugin
    // reads, the main window and the open chooser.
    void programNamedOnceInWindowTitles()
    {
        window()->hide();
        QTemporaryDir home;
        QFile sample(QStringLiteral(ORVO_SOURCE_DIR "/batch/sample/sample-labels.orvo"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        QByteArray xml = sample.readAll();
        QVERIFY(xml.contains("<Merge type=\"Text/Comma/Line1Keys\""));
        xml.replace("<Merge type=\"Text/Comma/Line1Keys\"", "<Merge type=\"plugin:com.example.nowhere\"");
        const QString project = home.filePath("nowhere.orvo");
        QFile out(project);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(xml) == xml.size());
        out.close();

        QProcess designer;
        startDesignerProgram(designer, home, project);
        QVERIFY(designer.waitForStarted());
        const auto stop = qScopeGuard([&designer] {
            designer.kill();
            designer.waitForFinished();
        });
        const auto titleOf = [](const QString &id) {
            QString name;
            xdotool({QStringLiteral("getwindowname"), id}, &name);
            return name;
        };

        const QString notice = waitForWindow(QStringLiteral("^Open Project"));
        QVERIFY2(!notice.isEmpty(), "the merge type was not named when the project opened");
        QCOMPARE(titleOf(notice), QStringLiteral("Open Project"));
        QTRY_VERIFY_WITH_TIMEOUT(xdotool({"mousemove", "--window", notice, "5", "5", "click", "1"})
                                     && focusedWindow() == notice,
                                 10000);
        QVERIFY(xdotool({"key", "--clearmodifiers", "Return"}));

        const QString main = waitForWindow(QStringLiteral("^Quillmark - nowhere"));
        QVERIFY2(!main.isEmpty(), "the designer's window did not appear");
        QCOMPARE(titleOf(main), QStringLiteral("Quillmark - nowhere"));
        QTRY_VERIFY_WITH_TIMEOUT(xdotool({"mousemove", "--window", main, "600", "40", "click", "1"})
                                     && focusedWindow() == main,
                                 10000);
        QVERIFY(xdotool({"key", "--clearmodifiers", "ctrl+o"}));
        const QString chooser = waitForWindow(QStringLiteral("Open Project$"));
        QVERIFY2(!chooser.isEmpty(), "Open did not ask for a file");
        QCOMPARE(titleOf(chooser), QStringLiteral("Quillmark - Open Project"));
    }
};

namespace {

// Runs this program again on a new X server; returns its exit code.
int runUnderXvfb(const QStringList &arguments, const QByteArray &desktop, const QString &language = QString(),
                 const QSize &screen = QSize(1366, 768))
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildMarker), QStringLiteral("1"));
    env.insert(QString::fromLatin1(kScreenVariable),
               QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()));
    if (language.isEmpty())
        env.remove(QString::fromLatin1(kLanguageVariable));
    else
        env.insert(QString::fromLatin1(kLanguageVariable), language);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The desktop chooses the platform theme and with it the key scheme.
    env.remove(QStringLiteral("KDE_FULL_SESSION"));
    env.remove(QStringLiteral("DESKTOP_SESSION"));
    env.remove(QStringLiteral("GNOME_DESKTOP_SESSION_ID"));
    env.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QString::fromLatin1(desktop));
    if (desktop == "KDE")
        env.insert(QStringLiteral("KDE_SESSION_VERSION"), QStringLiteral("5"));
    else
        env.remove(QStringLiteral("KDE_SESSION_VERSION"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList args{QStringLiteral("-a"), QStringLiteral("-s"),
                     QStringLiteral("-screen 0 %1x%2x24").arg(screen.width()).arg(screen.height()),
                     QCoreApplication::applicationFilePath()};
    child.start(QStringLiteral("xvfb-run"), args + arguments);
    if (!child.waitForStarted()) {
        qCritical("xvfb-run is missing (Debian package xvfb)");
        return 1;
    }
    child.waitForFinished(-1);
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 1;
}

// The page and dialog layout rows in the translations, on a 1366 x 768 and a
// 1280 x 720 screen. A representative table by default (the longest
// captions: French on the large screen, German and Japanese on the small
// one); every language on both screens when ORVO_REAL_DISPLAY_ALL_LANGUAGES
// is set (bench/layout_walk.sh).
int runLayoutRows()
{
    const QString pages = QStringLiteral("pagesFitTheScreen");
    const QString dialogs = QStringLiteral("dialogsFitTheScreen");
    const QSize large(1366, 768);
    const QSize small(1280, 720);
    struct Run
    {
        QString language;
        QSize screen;
        QStringList rows;
    };
    QList<Run> runs{{QStringLiteral("fr"), large, {pages, dialogs}},
                    {QStringLiteral("de"), small, {pages, dialogs}},
                    {QStringLiteral("ja"), small, {pages}}};
    if (qEnvironmentVariableIsSet(kAllLanguagesVariable)) {
        runs.clear();
        for (const QSize &screen : {large, small}) {
            runs.append({QString(), screen, {pages, dialogs}});
            for (const char *code : {"de", "es", "fr", "it", "ja", "zh_CN"})
                runs.append({QString::fromLatin1(code), screen, {pages, dialogs}});
        }
    }
    int status = 0;
    for (const Run &run : runs) {
        std::printf("Layout in %s on %dx%d:\n", run.language.isEmpty() ? "English" : qPrintable(run.language),
                    run.screen.width(), run.screen.height());
        std::fflush(stdout);
        status |= runUnderXvfb(run.rows, QByteArray(), run.language, run.screen);
    }
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    orvo::test::TestEnvironment environment;
    const bool child = qEnvironmentVariableIsSet(kChildMarker);
    if (!child) {
        QCoreApplication app(argc, argv);
        QStringList arguments = app.arguments().mid(1);
        // The full walk of the layout rows only.
        if (qEnvironmentVariableIsSet(kAllLanguagesVariable))
            return runLayoutRows();
        // A plain X11 desktop first: its key scheme has the fewest keys.
        int status = runUnderXvfb(arguments, QByteArray());
        // The key schemes of the other desktops, for the key sequence rows.
        if (arguments.isEmpty()) {
            const QStringList keyRows{QStringLiteral("actionsHoldDistinctKeySequences"),
                                      QStringLiteral("keySequencesReachTheirActions"),
                                      QStringLiteral("saveAsAndRedoKeys")};
            for (const QByteArray &desktop : {QByteArray("GNOME"), QByteArray("KDE")}) {
                std::printf("Key scheme of %s:\n", desktop.constData());
                std::fflush(stdout);
                status |= runUnderXvfb(keyRows, desktop);
            }
            // The toolkit's file chooser in three languages; French, the
            // longest texts, for the product dialog and the library too;
            // Japanese, the longest captions, for the window's pages. What a
            // screen reader reads of the window and every dialog in French
            // (access letters inside the word) and Japanese (in brackets
            // after it), and of the file dialogs and the fields named for
            // themselves in Japanese and Chinese.
            const struct
            {
                const char *code;
                QStringList rows;
            } languages[] = {
                {"fr", {QStringLiteral("productDialogShowsWholeTexts"), QStringLiteral("libraryShowsKindsByName"),
                        QStringLiteral("mainWindowViewsAndColorButtonsAreNamed"), QStringLiteral("dialogViewsAreNamed"),
                        QStringLiteral("printPageSaysWhyItWillNotPrint")}},
                {"ja", {QStringLiteral("productCategoriesFit"), QStringLiteral("mainWindowPages"),
                        QStringLiteral("objectEditorShowsTheMainValue"),
                        QStringLiteral("mainWindowViewsAndColorButtonsAreNamed"), QStringLiteral("dialogViewsAreNamed"),
                        QStringLiteral("fileDialogsNameTheirControls"), QStringLiteral("controlsNamedForThemselves")}},
                {"zh_CN", {QStringLiteral("fileDialogsNameTheirControls"), QStringLiteral("controlsNamedForThemselves")}},
            };
            for (const auto &language : languages) {
                std::printf("Texts in %s:\n", language.code);
                std::fflush(stdout);
                const QStringList rows = QStringList{QStringLiteral("fileDialogSpeaksTheLanguage")} + language.rows;
                status |= runUnderXvfb(rows, QByteArray(), QLatin1String(language.code));
            }
            status |= runLayoutRows();
        }
        return status;
    }
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    const QString language = qEnvironmentVariable(kLanguageVariable);
    // As the program starts: the toolkit formats in the interface language.
    ToolkitFormatLocale formats(language);
    QApplication app(argc, argv);
    formats.restore();
    QCoreApplication::setOrganizationName("ORVO");
    QCoreApplication::setApplicationName("orvo-quillmark");
    // Installed before the template database reads its translated names.
    QTranslator catalogues[3];
    if (!language.isEmpty()) {
        const QString folder = model::FileUtil::translationsDir().canonicalPath();
        const QLocale locale = localeForLanguageCode(language);
        if (!installTranslator(app, catalogues[0], locale, QStringLiteral("vestra"), folder)
            || !installTranslator(app, catalogues[1], locale, QStringLiteral("templates"), folder)) {
            qCritical("no %s catalogues in %s", qPrintable(language), qPrintable(folder));
            return 1;
        }
        // The toolkit's own buttons and formats in that language, as the
        // program shows them.
        QLocale::setDefault(locale);
        installTranslator(app, catalogues[2], locale, QStringLiteral("qt"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    QIcon::setThemeName("vestra-flat");
    ModernStyle::apply(app);
    fitToolkitDialogHeaders(app);
    installScreenReaderNames();
    model::Settings::init();
    RealDisplay test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_real_display.moc"
