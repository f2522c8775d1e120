// Shared start-up for the fuzz targets that draw text: offscreen platform,
// a scratch working folder, no log output, and the font database loaded
// once so its caches are not counted as per-input growth or leaks.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace orvo::fuzz {

inline void quietMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

// For targets that draw nothing: an application object kept until the
// process ends (destroying it among the static objects at exit tears the
// toolkit down in the wrong order) and no log output.
inline void initCoreFuzzer(int *argc, char ***argv)
{
    new QCoreApplication(*argc, *argv);
    qInstallMessageHandler(quietMessages);
}

inline void initGuiFuzzer(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    static QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    qInstallMessageHandler(quietMessages);

    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (const char *family : {"Sans", "Serif", "Monospace", "DejaVu Sans"}) {
        QFont font(QString::fromLatin1(family), 10);
        font.setBold(true);
        font.setItalic(true);
        painter.setFont(font);
        painter.drawText(0, 20, QStringLiteral("Warm 0123 ÄÖÜ"));
        QFontMetricsF(font).horizontalAdvance(QStringLiteral("x"));
    }
}

} // namespace orvo::fuzz
