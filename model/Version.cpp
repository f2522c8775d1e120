/*
 * Defines the program's identity texts and builds a plain-text system report for the user to pass
 * on. The domain and the two web addresses can be set by the build, with defaults here. details
 * queries Qt afresh at each call, so its lines describe the running system.
 */
#include "model/Version.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSysInfo>
#include <QTextStream>
#include <QVersionNumber>

#ifndef ORVO_ORGANIZATION_DOMAIN
// A value set by the build must be a quoted string literal, because QStringLiteral below accepts
// nothing else.
#define ORVO_ORGANIZATION_DOMAIN "orvo.example"
#endif
#ifndef ORVO_WEBSITE
#define ORVO_WEBSITE "https://quillmark.orvo.example/"
#endif
#ifndef ORVO_BUG_WEBSITE
#define ORVO_BUG_WEBSITE "https://quillmark.orvo.example/bugs"
#endif

namespace vestra::model::Version {

// These are objects built during static initialization, so static objects in other source files
// must not rely on them while they are being set up.
const QString ORGANIZATION_NAME = QStringLiteral("ORVO");
const QString ORGANIZATION_DOMAIN = QStringLiteral(ORVO_ORGANIZATION_DOMAIN);
const QString APPLICATION_NAME = QStringLiteral("orvo-quillmark");
const QString DESKTOP_FILE_NAME = QStringLiteral("com.orvo.quillmark");
const QString WEBSITE = QStringLiteral(ORVO_WEBSITE);
const QString BUG_WEBSITE = QStringLiteral(ORVO_BUG_WEBSITE);
const QString STRING = QStringLiteral("0.1-Unkonwn?");
const QString LONG_STRING = QStringLiteral("0.1-Unkonwn? (exported 2026-11-09)");

// The CPU is listed twice because a program built for one architecture can run on another through
// emulation. The platform name is known only once a QGuiApplication exists, so call this after
// creating it.
QString details()
{
    QString text;
    QTextStream out(&text);
    out << "> ORVO QUILLMARK\n"
        << ">     Version: " << STRING << "\n"
        << "> \n"
        << "> SYSTEM INFO\n"
        << ">     OS: " << QSysInfo::prettyProductName() << "\n"
        << ">     Kernel: " << QSysInfo::kernelType() << " " << QSysInfo::kernelVersion() << "\n"
        << ">     Build CPU Architecture: " << QSysInfo::buildCpuArchitecture() << "\n"
        << ">     Current CPU Architecture: " << QSysInfo::currentCpuArchitecture() << "\n"
        << ">     Qt Version: " << QLibraryInfo::version().toString() << "\n"
        << ">     QPA Platform: " << QGuiApplication::platformName() << "\n"
        << "> \n"
        << "> LOCALE\n"
        << ">     Name: " << QLocale::system().name();
    out.flush();
    return text;
}

} // namespace vestra::model::Version
