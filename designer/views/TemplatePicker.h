#pragma once

#include "model/Template.h"

#include <QListView>
#include <QStandardItem>

class QStandardItemModel;

namespace vestra {

// One product of the picker: its template, an 80 by 80 thumbnail and the
// text of the view mode.
class TemplatePickerItem : public QStandardItem
{
public:
    TemplatePickerItem(const model::Template &tmplate, QListView::ViewMode mode);
    // Shares a thumbnail made for an equal sheet.
    TemplatePickerItem(const model::Template &tmplate, QListView::ViewMode mode,
                       const QIcon &icon);

    void setMode(QListView::ViewMode mode);
    model::Template tmplate() const { return mTmplate; }
    const model::Template &templateRef() const { return mTmplate; }

    // The display text of a template in a mode; list text is rich text with
    // every value escaped.
    static QString displayText(const model::Template &tmplate, QListView::ViewMode mode);

private:
    model::Template mTmplate;
};

// The list of label products of the product dialog, in a grid of icons or a
// list of rich-text rows; the view mode is kept in the settings.
class TemplatePicker : public QListView
{
    Q_OBJECT

public:
    explicit TemplatePicker(QWidget *parent = nullptr);

    void setTemplates(const QList<model::Template> &templates);
    void setMode(QListView::ViewMode mode);
    QListView::ViewMode mode() const;

    void applyFilter(const QString &searchString, bool isoMask, bool usMask, bool otherMask,
                     bool anyCategory, const QStringList &categoryIds);
    void applyFilter(const QStringList &names);

    model::Template selectedTemplate() const;
    // The number of products the filter shows.
    int shownCount() const;

    // The row tests of the search filter, without a view.
    static bool passesSearchFilter(const model::Template &tmplate, const QString &searchString,
                                   bool isoMask, bool usMask, bool otherMask, bool anyCategory,
                                   const QStringList &categoryIds);

    // Which filters hide the products whose name or description holds the
    // search text: a product that only the paper sizes hide, one that only
    // the categories hide.
    struct HiddenMatches
    {
        bool any = false; // a product holds the text
        bool bySizesAlone = false;
        bool byCategoriesAlone = false;
    };
    static HiddenMatches hiddenMatches(const QList<model::Template> &templates,
                                       const QString &searchString, bool isoMask, bool usMask,
                                       bool otherMask, bool anyCategory,
                                       const QStringList &categoryIds);

signals:
    void selectionChanged();

private slots:
    void onSelectionChanged();

private:
    void setRowShown(int row, bool shown);
    void centreSelection();

    QStandardItemModel *mModel;
};

} // namespace vestra
