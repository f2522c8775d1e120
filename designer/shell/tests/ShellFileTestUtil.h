#pragma once

// Helpers of the project-file tests: documents, scripted boxes and xmllint.

#include "model/Distance.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/Template.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace shelltest {

inline vestra::model::Template labelTemplate(double wMm, double hMm, bool withFrame = true)
{
    using vestra::model::Distance;
    vestra::model::Template t(QStringLiteral("Test"), QStringLiteral("T-1"),
                              QStringLiteral("Test labels"), QStringLiteral("A4"),
                              Distance::mm(210), Distance::mm(297), Distance());
    if (withFrame) {
        vestra::model::FrameRect frame(Distance::mm(wMm), Distance::mm(hMm), Distance(),
                                       Distance(), Distance(), QStringLiteral("0"));
        frame.addLayout(vestra::model::Layout(1, 1, Distance::mm(10), Distance::mm(10),
                                              Distance::mm(wMm), Distance::mm(hMm)));
        t.addFrame(frame);
    }
    return t;
}

// A document that has unsaved changes.
inline vestra::model::Model *modifiedDocument()
{
    auto *doc = new vestra::model::Model();
    doc->setTmplate(labelTemplate(60, 40));
    doc->setModified();
    return doc;
}

// What a scripted message box showed.
struct Box
{
    QString title;
    QString text;
    QString informative;
    Qt::TextFormat format = Qt::AutoText;
    QWidget *parent = nullptr;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Answers a message box with a button and records it.
inline std::function<int(QDialog *)> answerBox(QList<Box> *boxes, QMessageBox::StandardButton answer)
{
    return [boxes, answer](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box)
            return int(QDialog::Rejected);
        Box b;
        b.title = box->windowTitle();
        b.text = box->text();
        b.informative = box->informativeText();
        b.format = box->textFormat();
        b.parent = box->parentWidget();
        b.buttons = box->standardButtons();
        if (box->defaultButton())
            b.defaultButton = box->standardButton(box->defaultButton());
        boxes->append(b);
        return int(answer);
    };
}

// What xmllint's XPath expression gives on the file, trimmed.
inline QString xmlXPath(const QString &path, const QString &expression)
{
    QProcess xpath;
    xpath.start(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), expression, path});
    xpath.waitForFinished(10000);
    return QString::fromUtf8(xpath.readAllStandardOutput()).trimmed();
}

// xmllint's verdict and the root element's name.
inline QString xmlRoot(const QString &path)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    if (!lint.waitForFinished(10000) || lint.exitCode() != 0)
        return QStringLiteral("xmllint failed: ") + QString::fromUtf8(lint.readAllStandardError());
    return xmlXPath(path, QStringLiteral("name(/*)"));
}

// Main windows other than the given ones; deleted by the caller.
inline QList<vestra::MainWindow *> otherWindows(const QList<vestra::MainWindow *> &known)
{
    QList<vestra::MainWindow *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *mw = qobject_cast<vestra::MainWindow *>(w))
            if (!known.contains(mw))
                out << mw;
    return out;
}

// The merge type of the spreadsheet data-source plugin.
inline const QString kExcelMergeId = QStringLiteral("plugin:com.orvo.plugins.datasource.excel");

// The bundled 10-up sample project (12 records from a CSV file) with its
// merge element replaced, written into `folder` as `name`. Returns the
// project's path, or an empty string when it could not be written.
inline QString writeSampleWithMerge(const QString &folder, const QString &name, const QString &mergeElement)
{
    QFile sample(QStringLiteral(ORVO_SOURCE_DIR "/batch/sample/sample-labels.orvo"));
    if (!sample.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(sample.readAll());
    const QString csvMerge = QStringLiteral("<Merge type=\"Text/Comma/Line1Keys\" src=\"sample-items.csv\"/>");
    if (!text.contains(csvMerge))
        return QString();
    text.replace(csvMerge, mergeElement);
    const QString path = QDir(folder).filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0)
        return QString();
    return path;
}

// The bundled sample project merged from the spreadsheet "records.xlsx"
// (two records) through the spreadsheet plugin, written into folder beside a
// copy of the workbook. Returns the project's path, or an empty string when
// it could not be written.
inline QString writeSpreadsheetMergedSample(const QString &folder)
{
    const QDir dir(folder);
    const QString workbook = dir.filePath(QStringLiteral("records.xlsx"));
    QFile::remove(workbook);
    if (!QFile::copy(QStringLiteral(ORVO_SOURCE_DIR "/designer/production/tests/data/records.xlsx"), workbook))
        return QString();
    return writeSampleWithMerge(folder, QStringLiteral("merged-from-records.orvo"),
                                QStringLiteral("<Merge type=\"%1\" src=\"records.xlsx\"/>").arg(kExcelMergeId));
}

} // namespace shelltest
