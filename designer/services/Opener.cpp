/*
 * Hands out the one opener in force: the installed pointer when set, otherwise a desktop opener
 * built on first use.
 */
#include "services/Opener.h"

#include <QDesktopServices>

namespace vestra {

namespace {
Opener *installedOpener = nullptr;
}

Opener::~Opener() = default;

Opener *Opener::instance()
{
    static DesktopOpener desktopOpener;
    return installedOpener ? installedOpener : &desktopOpener;
}

void Opener::setInstance(Opener *opener)
{
    installedOpener = opener;
}

bool DesktopOpener::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

RecordingOpener::RecordingOpener()
{
    Opener::setInstance(this);
}

RecordingOpener::~RecordingOpener()
{
    // When another opener has been installed since, it stays in place.
    if (Opener::instance() == this)
        Opener::setInstance(nullptr);
}

bool RecordingOpener::openUrl(const QUrl &url)
{
    urls.append(url);
    return result;
}

} // namespace vestra
