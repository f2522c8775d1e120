// Prints the version report and a summary of the template database.

#include "model/Db.h"
#include "model/Settings.h"
#include "model/Version.h"

#include <QGuiApplication>
#include <QTextStream>

using namespace vestra::model;

int main(int argc, char *argv[])
{
    // A console program: it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // The platform is chosen in this constructor, so the default has to be set first; a value
    // already in the environment wins.
    QGuiApplication app(argc, argv);
    // Qt derives per-application settings and data paths from these names, so they are set before
    // the two init calls.
    QCoreApplication::setOrganizationName(Version::ORGANIZATION_NAME);
    QCoreApplication::setOrganizationDomain(Version::ORGANIZATION_DOMAIN);
    QCoreApplication::setApplicationName(Version::APPLICATION_NAME);
    QCoreApplication::setApplicationVersion(Version::STRING);

    Settings::init();
    Db::init();

    QTextStream out(stdout);
    out << Version::details() << "\n";
    out << "> \n"
        << "> TEMPLATE DATABASE\n"
        << ">     Papers: " << Db::papers().size() << "\n"
        << ">     Categories: " << Db::categories().size() << "\n"
        << ">     Vendors: " << Db::vendors().size() << "\n"
        << ">     Templates: " << Db::templates().size() << "\n";
    // No event loop is run; the stream writes out its remaining buffer when it is destroyed on
    // return.
    return 0;
}
