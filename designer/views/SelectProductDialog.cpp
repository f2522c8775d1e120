/*
 * Lets the user pick a product from a list narrowed either by search text, paper size and
 * category, or to the recently used ones. Each change of a search control passes through
 * applySearchFilter, which updates the picker and the note explaining an empty result. Size and
 * category choices are stored in Settings and restored the next time. The caller runs the dialog
 * and then asks tmplate() for the result.
 */
#include "views/SelectProductDialog.h"

#include "canvas/PropertiesLogic.h"
#include "model/Db.h"
#include "model/Settings.h"
#include "services/ElidingCheckBox.h"
#include "services/NotebookUtil.h"
#include "services/ScreenFit.h"
#include "views/SimplePreview.h"
#include "views/TemplatePicker.h"

#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtDebug>

namespace vestra {

using model::Settings;

// Restores the saved filter before the first filtering at the end, which reads the check boxes,
// the radio buttons and mCategoryIdList.
SelectProductDialog::SelectProductDialog(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    resizeWithinScreen(this, size());

    productInfoWidget->hide();
    // A longer translation ("3 x 7 (21 par planche)") wraps instead of being cut.
    for (QLabel *value : {vendorLabel, partLabel, descriptionLabel, pageSizeLabel, labelSizeLabel, layoutLabel})
        value->setWordWrap(true);

    // Under the search field: why a search shows nothing.
    mFilterNoteLabel = new QLabel();
    mFilterNoteLabel->setObjectName(QStringLiteral("filterNoteLabel"));
    mFilterNoteLabel->setTextFormat(Qt::PlainText);
    mFilterNoteLabel->setWordWrap(true);
    mFilterNoteLabel->setStyleSheet(QStringLiteral("color: #9a3412;"));
    // The label has no parent until the layout adopts it here; index 1 places it second in the
    // column.
    verticalLayout_2->insertWidget(1, mFilterNoteLabel);
    mFilterNoteLabel->hide();

    pageSizeIsoCheck->setChecked(Settings::searchIsoPaperSizes());
    pageSizeUsCheck->setChecked(Settings::searchUsPaperSizes());
    pageSizeOtherCheck->setChecked(Settings::searchOtherPaperSizes());

    const bool all = Settings::searchAllCategories();
    allCategoriesRadio->setChecked(all);
    selectedCategoriesRadio->setChecked(!all);
    categoriesCheckContainer->setEnabled(!all);

    // Saved ids decide which boxes start ticked. An id that matches no category stays in the list
    // until loadCategoryList rebuilds it from the boxes.
    mCategoryIdList = Settings::searchCategoryList();

    for (const model::Category &category : model::Db::categories()) {
        // A long name is shortened to the column, whole in its tool tip.
        auto *check = new ElidingCheckBox(category.name());
        check->setChecked(mCategoryIdList.contains(category.id(), Qt::CaseSensitive));
        categoriesLayout->addWidget(check);
        mCheckList.append(check);
        mCheckToCategoryMap.insert(check, category.id());
        // clicked is sent for user actions only, so ticking a box from code doesn't write the
        // settings.
        connect(check, SIGNAL(clicked()), this, SLOT(onCategoryCheckClicked()));
    }

    // Both tab titles show whole: a long translation ("Zuletzt verwendet")
    // widens the column instead of scrolling the tabs.
    modeNotebook->setUsesScrollButtons(false);
    NotebookUtil::establishSize(modeNotebook);

    // The button offers the other mode.
    setViewModeButton(templatePicker->mode() != QListView::ListMode);

    templatePicker->setTemplates(model::Db::templates());
    templatePicker->setAccessibleName(tr("Products"));

    // With recent products on record the dialog opens on their tab.
    if (!Settings::recentTemplateList().isEmpty())
        modeNotebook->setCurrentIndex(1);

    // Called directly because staying on tab 0 sends no change signal, and the picker would
    // otherwise start unfiltered.
    onModeTabChanged();
}

// The flag decides, not the dialog's result code: both buttons end the dialog with close(), which
// Qt reports as rejected.
model::Template SelectProductDialog::tmplate() const
{
    if (!mIsAccepted)
        return model::Template();
    return templatePicker->selectedTemplate();
}

void SelectProductDialog::setViewModeButton(bool list)
{
    viewModeButton->setIcon(QIcon::fromTheme(list ? QStringLiteral("vestra-view-list")
                                                  : QStringLiteral("vestra-view-grid")));
    // An icon only: screen readers read the name, the pointer shows the tip.
    const QString name = list ? tr("List View") : tr("Grid View");
    viewModeButton->setToolTip(name);
    viewModeButton->setAccessibleName(name);
}

// Filters first, then looks for a reason only if text was typed and nothing is shown. If one
// filter alone hides the matches, the note names it; if both flags are set, or neither, it names
// both filters. When no product matches at all, the note stays empty and hidden.
void SelectProductDialog::applySearchFilter()
{
    const QString text = searchEntry->text();
    const bool iso = pageSizeIsoCheck->isChecked();
    const bool us = pageSizeUsCheck->isChecked();
    const bool other = pageSizeOtherCheck->isChecked();
    const bool all = allCategoriesRadio->isChecked();
    templatePicker->applyFilter(text, iso, us, other, all, mCategoryIdList);

    QString note;
    if (!text.isEmpty() && templatePicker->shownCount() == 0) {
        const TemplatePicker::HiddenMatches hidden = TemplatePicker::hiddenMatches(
            model::Db::templates(), text, iso, us, other, all, mCategoryIdList);
        if (hidden.any && hidden.bySizesAlone && !hidden.byCategoriesAlone)
            note = tr("Products that match \"%1\" are hidden by the paper size filter.");
        else if (hidden.any && hidden.byCategoriesAlone && !hidden.bySizesAlone)
            note = tr("Products that match \"%1\" are hidden by the category filter.");
        else if (hidden.any)
            note = tr("Products that match \"%1\" are hidden by the paper size and category filters.");
        note = note.arg(text);
    }
    showFilterNote(note);
}

void SelectProductDialog::showFilterNote(const QString &note)
{
    mFilterNoteLabel->setText(note);
    mFilterNoteLabel->setVisible(!note.isEmpty());
}

// Rebuilds the ids from the ticked boxes, in the order the boxes were made. With none ticked the
// list is empty.
void SelectProductDialog::loadCategoryList()
{
    mCategoryIdList.clear();
    for (QCheckBox *check : mCheckList)
        if (check->isChecked())
            mCategoryIdList.append(mCheckToCategoryMap.value(check));
}

void SelectProductDialog::onModeTabChanged()
{
    switch (modeNotebook->currentIndex()) {
    case 0:
        applySearchFilter();
        break;
    case 1:
        // The recent list ignores search text, sizes and categories, so a note left from the
        // search tab has to go.
        templatePicker->applyFilter(Settings::recentTemplateList());
        showFilterNote(QString());
        break;
    default:
        qDebug() << "onModeTabChanged(): unknown tab!";
        break;
    }
}

void SelectProductDialog::onSearchEntryTextChanged()
{
    applySearchFilter();
}

void SelectProductDialog::onPageSizeCheckClicked()
{
    Settings::setSearchIsoPaperSizes(pageSizeIsoCheck->isChecked());
    Settings::setSearchUsPaperSizes(pageSizeUsCheck->isChecked());
    Settings::setSearchOtherPaperSizes(pageSizeOtherCheck->isChecked());
    applySearchFilter();
}

// The boxes keep their ticks while all categories are searched, so switching back restores the
// selection. Only the radio choice is saved here; the ids are saved when a box is clicked.
void SelectProductDialog::onCategoryRadioClicked()
{
    categoriesCheckContainer->setEnabled(selectedCategoriesRadio->isChecked());
    loadCategoryList();
    applySearchFilter();
    Settings::setSearchAllCategories(allCategoriesRadio->isChecked());
}

void SelectProductDialog::onCategoryCheckClicked()
{
    loadCategoryList();
    applySearchFilter();
    Settings::setSearchCategoryList(mCategoryIdList);
}

void SelectProductDialog::onViewModeButtonClicked()
{
    // Shows the mode now in force.
    const bool list = templatePicker->mode() == QListView::IconMode;
    templatePicker->setMode(list ? QListView::ListMode : QListView::IconMode);
    setViewModeButton(list);
}

void SelectProductDialog::onTemplatePickerSelectionChanged()
{
    const model::Template tmplate = templatePicker->selectedTemplate();
    // No selection: without a product there is nothing to describe, and a disabled button keeps
    // the dialog from being accepted empty.
    if (tmplate.isNull()) {
        productInfoWidget->hide();
        selectButton->setEnabled(false);
        return;
    }

    const model::Units units = Settings::units();
    const model::Frame *frame = tmplate.frame();

    preview->setTemplate(tmplate);
    vendorLabel->setText(vendorLabelText(tmplate.brand()));
    partLabel->setText(partLabelText(tmplate));
    descriptionLabel->setText(tmplate.description());
    pageSizeLabel->setText(tmplate.paperDescription(units));
    // A template may have no frame; its size and layout then stay blank.
    labelSizeLabel->setText(frame ? frame->sizeDescription(units) : QString());
    layoutLabel->setText(frame ? frame->layoutDescription() : QString());
    // Plain text shows characters such as < in product data as they are, where Qt could otherwise
    // take them for markup.
    for (QLabel *value : {descriptionLabel, pageSizeLabel, labelSizeLabel, layoutLabel})
        value->setTextFormat(Qt::PlainText);
    for (QLabel *value : {vendorLabel, partLabel}) {
        value->setTextFormat(Qt::RichText);
        // Qt doesn't open a clicked link itself; the label emits linkActivated instead.
        value->setOpenExternalLinks(false);
    }

    productInfoWidget->show();
    selectButton->setEnabled(true);
}

void SelectProductDialog::onSelectButtonClicked()
{
    // Must be set for tmplate() to hand out the selection, since close() alone looks the same as
    // cancelling.
    mIsAccepted = true;
    close();
}

void SelectProductDialog::onCancelButtonClicked()
{
    close();
}

} // namespace vestra
