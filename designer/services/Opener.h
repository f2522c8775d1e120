#pragma once

// Every desktop open of the designer (web pages, folders, files) goes through
// the one Opener installed for the process; tests install a RecordingOpener.

#include <QList>
#include <QUrl>

namespace vestra {

class Opener
{
public:
    virtual ~Opener();
    // Asks the desktop to open the address; returns whether it accepted.
    virtual bool openUrl(const QUrl &url) = 0;

    static Opener *instance();
    // Installs an opener (not owned); nullptr goes back to the desktop one.
    static void setInstance(Opener *opener);
};

inline Opener &opener() { return *Opener::instance(); }

class DesktopOpener : public Opener
{
public:
    bool openUrl(const QUrl &url) override;
};

// For tests: installs itself, records every address and answers `result`.
class RecordingOpener : public Opener
{
public:
    RecordingOpener();
    ~RecordingOpener() override;
    bool openUrl(const QUrl &url) override;

    QList<QUrl> urls;
    bool result = true;
};

} // namespace vestra
