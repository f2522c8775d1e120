#pragma once

// The product template designer: a wizard that defines a user product
// template from scratch or from a copy and saves it into the template
// database.

#include "model/Template.h"
#include "ui_TemplateDesignerIntroPage.h"
#include "ui_TemplateDesignerNamePage.h"
#include "ui_TemplateDesignerPageSizePage.h"
#include "ui_TemplateDesignerShapePage.h"
#include "ui_TemplateDesignerRectPage.h"
#include "ui_TemplateDesignerRoundPage.h"
#include "ui_TemplateDesignerEllipsePage.h"
#include "ui_TemplateDesignerCdPage.h"
#include "ui_TemplateDesignerPathPage.h"
#include "ui_TemplateDesignerContinuousPage.h"
#include "ui_TemplateDesignerNLayoutsPage.h"
#include "ui_TemplateDesignerOneLayoutPage.h"
#include "ui_TemplateDesignerTwoLayoutPage.h"
#include "ui_TemplateDesignerApplyPage.h"

#include <QVariantMap>
#include <QWizard>
#include <QWizardPage>

namespace vestra {

class TemplateDesigner : public QWizard
{
    Q_OBJECT

public:
    explicit TemplateDesigner(QWidget *parent = nullptr);

    bool isBasedOnCopy() const { return mIsBasedOnCopy; }
    bool copyIsPath() const { return mCopyIsPath; }
    int nextId() const override;

    void loadFromTemplate(const model::Template &tmplate);

    // All registered fields by name, as they stand.
    QVariantMap fields() const;

    double itemWidth() const;
    double itemHeight() const;
    double itemXWaste() const;
    double itemYWaste() const;
    void addLayouts(model::Frame &frame) const;
    model::Template buildTemplate() const;
    void printTestSheet();

    // Used by the intro page.
    void setCopyIsPath(bool copyIsPath) { mCopyIsPath = copyIsPath; }

private:
    bool mIsBasedOnCopy = false;
    bool mCopyIsPath = false;
};

// Runs the wizard modally over the window.
void runTemplateDesigner(QWidget *parent);

class TemplateDesignerIntroPage : public QWizardPage, public Ui_TemplateDesignerIntroPage
{
    Q_OBJECT
public:
    explicit TemplateDesignerIntroPage(QWidget *parent = nullptr);
    bool isComplete() const override { return false; }
private slots:
    void onCopyButtonClicked();
    void onNewButtonClicked();
};

class TemplateDesignerNamePage : public QWizardPage, public Ui_TemplateDesignerNamePage
{
    Q_OBJECT
public:
    explicit TemplateDesignerNamePage(QWidget *parent = nullptr);
    bool isComplete() const override { return mCanContinue; }
private slots:
    void onChanged();
private:
    bool mCanContinue = false;
};

class TemplateDesignerPageSizePage : public QWizardPage, public Ui_TemplateDesignerPageSizePage
{
    Q_OBJECT
public:
    explicit TemplateDesignerPageSizePage(QWidget *parent = nullptr);
    void initializePage() override {}
    void cleanupPage() override {}
private slots:
    void onComboChanged();
};

class TemplateDesignerShapePage : public QWizardPage, public Ui_TemplateDesignerShapePage
{
    Q_OBJECT
public:
    explicit TemplateDesignerShapePage(QWidget *parent = nullptr);
    void initializePage() override {}
    void cleanupPage() override {}
};

class TemplateDesignerRectPage : public QWizardPage, public Ui_TemplateDesignerRectPage
{
    Q_OBJECT
public:
    explicit TemplateDesignerRectPage(QWidget *parent = nullptr);
    void initializePage() override;
    void cleanupPage() override {}
private:
    bool mAlreadyInitialized = false;
};

class TemplateDesignerRoundPage : public QWizardPage, public Ui_TemplateDesignerRoundPage
{
    Q_OBJECT
public:
    explicit TemplateDesignerRoundPage(QWidget *parent = nullptr);
    void initializePage() override;
    void cleanupPage() override {}
private:
    bool mAlreadyInitialized = false;
};

class TemplateDesignerEllipsePage : public QWizardPage, public Ui_TemplateDesignerEllipsePage
{
    Q_OBJECT
public:
    explicit TemplateDesignerEllipsePage(QWidget *parent = nullptr);
    void initializePage() override;
    void cleanupPage() override {}
private:
    bool mAlreadyInitialized = false;
};

class TemplateDesignerCdPage : public QWizardPage, public Ui_TemplateDesignerCdPage
{
    Q_OBJECT
public:
    explicit TemplateDesignerCdPage(QWidget *parent = nullptr);
    void initializePage() override;
    void cleanupPage() override {}
private:
    bool mAlreadyInitialized = false;
};

class TemplateDesignerPathPage : public QWizardPage, public Ui_TemplateDesignerPathPage
{
    Q_OBJECT
public:
    explicit TemplateDesignerPathPage(QWidget *parent = nullptr);
    bool isComplete() const override { return false; }
};

class TemplateDesignerContinuousPage : public QWizardPage,
                                       public Ui_TemplateDesignerContinuousPage
{
    Q_OBJECT
public:
    explicit TemplateDesignerContinuousPage(QWidget *parent = nullptr);
    void initializePage() override;
    bool isComplete() const override;
private slots:
    void onFieldChanged();
private:
    void applyUnits();
};

class TemplateDesignerNLayoutsPage : public QWizardPage, public Ui_TemplateDesignerNLayoutsPage
{
    Q_OBJECT
public:
    explicit TemplateDesignerNLayoutsPage(QWidget *parent = nullptr);
    void initializePage() override {}
    void cleanupPage() override {}
};

class TemplateDesignerOneLayoutPage : public QWizardPage, public Ui_TemplateDesignerOneLayoutPage
{
    Q_OBJECT
public:
    explicit TemplateDesignerOneLayoutPage(QWidget *parent = nullptr);
    void initializePage() override;
    void cleanupPage() override {}
private slots:
    void onChanged();
    void onPrintButtonClicked();
private:
    bool mAlreadyInitialized = false;
};

class TemplateDesignerTwoLayoutPage : public QWizardPage, public Ui_TemplateDesignerTwoLayoutPage
{
    Q_OBJECT
public:
    explicit TemplateDesignerTwoLayoutPage(QWidget *parent = nullptr);
    void initializePage() override;
    void cleanupPage() override {}
private slots:
    void onChanged();
    void onPrintButtonClicked();
private:
    bool mAlreadyInitialized = false;
};

class TemplateDesignerApplyPage : public QWizardPage, public Ui_TemplateDesignerApplyPage
{
    Q_OBJECT
public:
    explicit TemplateDesignerApplyPage(QWidget *parent = nullptr);
    bool validatePage() override;
};

} // namespace vestra
