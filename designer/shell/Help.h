#pragma once

// The Help menu's dialogs: the built-in manual, the bug-report guide and the
// about box. Each entry point builds its dialog for one modal run.

#include <QDialog>
#include <QString>

#include <memory>

class QTextBrowser;
class QUrl;
class Ui_AboutDialog;
class Ui_ReportBugDialog;

namespace vestra {

namespace Help {
void displayContents(QWidget *parent);
void displayReportBug(QWidget *parent);
void displayAbout(QWidget *parent);
} // namespace Help

// The page of the text of the GNU General Public License, version 3.
extern const QString LICENSE_WEBSITE;

class ManualDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ManualDialog(QWidget *parent = nullptr);

    // The manual page for the system locale.
    static QString manualResourcePath();
    // The same for a given locale name, e.g. "fr_CA".
    static QString manualResourcePath(const QString &localeName);

    QTextBrowser *browser() const { return mBrowser; }

private slots:
    void onAnchorClicked(const QUrl &url);

private:
    QTextBrowser *mBrowser;
};

class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    Ui_AboutDialog *ui() const { return mUi.get(); }

public slots:
    void onWebsiteButtonClicked();
    void onLicenseButtonClicked();

private:
    std::unique_ptr<Ui_AboutDialog> mUi;
};

class ReportBugDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ReportBugDialog(QWidget *parent = nullptr);
    ~ReportBugDialog() override;

    Ui_ReportBugDialog *ui() const { return mUi.get(); }

public slots:
    void onWebsiteButtonClicked();
    void onCopyButtonClicked();

private:
    std::unique_ptr<Ui_ReportBugDialog> mUi;
};

} // namespace vestra
