#pragma once

// Helpers of the project-file tests: documents, scripted boxes and xmllint.

#include "model/Distance.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/Template.h"
#include "shell/MainWindow.h"

#include <QApplication>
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

// xmllint's verdict and the root element's name.
inline QString xmlRoot(const QString &path)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    if (!lint.waitForFinished(10000) || lint.exitCode() != 0)
        return QStringLiteral("xmllint failed: ") + QString::fromUtf8(lint.readAllStandardError());
    QProcess xpath;
    xpath.start(QStringLiteral("xmllint"),
                {QStringLiteral("--xpath"), QStringLiteral("name(/*)"), path});
    xpath.waitForFinished(10000);
    return QString::fromUtf8(xpath.readAllStandardOutput()).trimmed();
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

} // namespace shelltest
