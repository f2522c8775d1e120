/*
 * Gives the application its look in two layers, a palette and a style sheet, both on top of the
 * Fusion style. The sheet is kept as a table of selectors and declarations that styleSheet() joins
 * into one string, and apply() installs style, palette and sheet in that order. Several colours
 * stand in both layers, so a change to one of them usually has to be made in the table and in the
 * palette.
 */
#include "shell/ModernStyle.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace vestra {

namespace {

// One style sheet rule. The initializer_list does not own its strings: its backing array lives
// only as long as the object it initialises. Write entries directly in the static table, since a
// Rule copied from a temporary would be left with a dangling list.
struct Rule
{
    const char *selector;
    std::initializer_list<const char *> declarations;
};

} // namespace

// Walks the table in order and writes each entry as selector, opening brace, declarations and
// closing brace. The result holds no state, so calling it again gives the same text.
QString ModernStyle::styleSheet()
{
    // Order matters: between selectors of equal weight, the later rule wins for a property both
    // set. QComboBox::drop-down shows it: the first entry sets "border: 0" and a width of 22px,
    // and a later one adds a left border. Swapped, "border: 0" would wipe that border out. Long
    // selectors are split into adjacent literals that the compiler joins, so the comma at the end
    // of a piece must stay.
    static const Rule rules[] = {
        {"QMainWindow, QDialog, QWidget", {"background: #f3f5f7", "color: #17202a"}},
        {"QMenuBar", {"background: #ffffff", "border-bottom: 1px solid #d6dde5"}},
        {"QMenuBar::item", {"padding: 6px 10px", "background: transparent"}},
        {"QMenuBar::item:selected", {"background: #e8f0ff"}},
        {"QMenu", {"background: #ffffff", "border: 1px solid #cfd8e3"}},
        {"QMenu::item:selected", {"background: #e8f0ff"}},
        {"QToolTip",
         {"background: #17202a", "color: #ffffff", "border: 1px solid #2f3b48",
          "border-radius: 4px", "padding: 5px 7px"}},
        {"QToolBar",
         {"background: #ffffff", "border: 0", "border-bottom: 1px solid #d6dde5", "spacing: 4px",
          "padding: 4px"}},
        {"QToolButton, QPushButton",
         {"background: #ffffff", "border: 1px solid #cfd8e3", "border-radius: 6px",
          "padding: 6px 10px"}},
        {"QToolButton:hover, QPushButton:hover", {"background: #edf4ff", "border-color: #82a8f6"}},
        {"QToolButton:pressed, QPushButton:pressed", {"background: #dce9ff"}},
        {"QToolButton:checked, QPushButton:checked",
         {"background: #dce9ff", "border-color: #2563eb", "color: #0f3ca8"}},
        {"QCommandLinkButton",
         {"background: #ffffff", "border: 1px solid #d6dde5", "border-radius: 8px",
          "padding: 10px 12px"}},
        {"QCommandLinkButton:hover", {"background: #edf4ff", "border-color: #82a8f6"}},
        {"QLineEdit, QTextEdit, QPlainTextEdit, QComboBox, QSpinBox, QDoubleSpinBox",
         {"background: #ffffff", "border: 1px solid #cfd8e3", "border-radius: 6px",
          "padding: 4px 6px"}},
        {"QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QComboBox:focus,"
         "QSpinBox:focus, QDoubleSpinBox:focus",
         {"border-color: #2563eb"}},
        {"QComboBox::drop-down", {"border: 0", "width: 22px"}},
        {"QTabWidget::pane", {"border: 1px solid #d6dde5", "background: #ffffff"}},
        {"QTabBar::tab",
         {"background: #edf1f5", "border: 1px solid #d6dde5", "padding: 7px 12px"}},
        {"QTabBar::tab:selected",
         {"background: #ffffff", "border-bottom-color: #ffffff", "color: #0f3ca8"}},
        {"QHeaderView::section",
         {"background: #edf1f5", "border: 0", "border-bottom: 1px solid #d6dde5", "padding: 6px"}},
        {"QTableView, QTreeView, QListView",
         {"background: #ffffff", "alternate-background-color: #f7fafc",
          "border: 1px solid #d6dde5"}},
        {"QTableView::item:selected, QTreeView::item:selected, QListView::item:selected",
         {"background: #dce9ff", "color: #0f3ca8"}},
        {"QScrollBar:vertical, QScrollBar:horizontal",
         {"background: #edf1f5", "border: 0", "margin: 0"}},
        {"QScrollBar::handle:vertical, QScrollBar::handle:horizontal",
         {"background: #aeb9c7", "border-radius: 4px", "min-height: 24px", "min-width: 24px"}},
        {"QScrollBar::handle:vertical:hover, QScrollBar::handle:horizontal:hover",
         {"background: #7f8fa3"}},
        {"QStatusBar", {"background: #ffffff", "border-top: 1px solid #d6dde5"}},
        {"QFrame#startupPanel",
         {"background: #ffffff", "border: 1px solid #d6dde5", "border-radius: 8px"}},

        // Date and time fields are spin boxes too: the same box as the others.
        {"QDateTimeEdit",
         {"background: #ffffff", "border: 1px solid #cfd8e3", "border-radius: 6px",
          "padding: 4px 6px"}},
        {"QDateTimeEdit:focus", {"border-color: #2563eb"}},
        // A field that shows a value the user cannot type into (a path
        // chosen with its Browse button) lies on the page, not white.
        {"QLineEdit[readOnly=\"true\"]", {"background: #f3f5f7", "border-color: #d6dde5"}},
        {"QLineEdit[readOnly=\"true\"]:focus", {"border-color: #2563eb"}},
        // The first rule gives every widget one text colour; disabled controls
        // get their own, so that they do not look like enabled ones.
        {"QWidget:disabled", {"color: #7a8694"}},
        {"QToolButton:disabled, QPushButton:disabled, QCommandLinkButton:disabled",
         {"background: #f3f5f7", "border-color: #dde3ea"}},
        {"QLineEdit:disabled, QTextEdit:disabled, QPlainTextEdit:disabled, QComboBox:disabled,"
         "QAbstractSpinBox:disabled",
         {"background: #eef1f4", "border-color: #dde3ea"}},
        {"QMenu::item:disabled, QMenuBar::item:disabled", {"color: #7a8694"}},
        // A styled spin box or combo box draws no arrows of its own.
        {"QAbstractSpinBox::up-button",
         {"subcontrol-origin: border", "subcontrol-position: top right", "width: 18px",
          "border-left: 1px solid #cfd8e3"}},
        {"QAbstractSpinBox::down-button",
         {"subcontrol-origin: border", "subcontrol-position: bottom right", "width: 18px",
          "border-left: 1px solid #cfd8e3"}},
        {"QAbstractSpinBox::up-button:hover, QAbstractSpinBox::down-button:hover",
         {"background: #edf4ff"}},
        {"QComboBox::drop-down, QDateTimeEdit::drop-down",
         {"subcontrol-origin: padding", "subcontrol-position: top right",
          "border-left: 1px solid #cfd8e3"}},
        {"QAbstractSpinBox::up-arrow",
         {"image: url(:/images/arrow-up.png)", "width: 8px", "height: 5px"}},
        {"QAbstractSpinBox::down-arrow, QComboBox::down-arrow, QDateTimeEdit::down-arrow",
         {"image: url(:/images/arrow-down.png)", "width: 8px", "height: 5px"}},
        {"QAbstractSpinBox::up-arrow:disabled, QAbstractSpinBox::up-arrow:off",
         {"image: url(:/images/arrow-up-disabled.png)"}},
        {"QAbstractSpinBox::down-arrow:disabled, QAbstractSpinBox::down-arrow:off,"
         "QComboBox::down-arrow:disabled, QDateTimeEdit::down-arrow:disabled",
         {"image: url(:/images/arrow-down-disabled.png)"}},
        // The file dialog's navigation buttons are 26 px squares: the button
        // padding above would leave their icons 4 px.
        {"QFileDialog QToolButton", {"padding: 2px"}},
        // Delegates that draw their own text (rich text in the product list)
        // or their own selected row (the font family list) take the selected
        // colours from the palette: the same as the rule above.
        {"QTableView, QTreeView, QListView",
         {"selection-color: #0f3ca8", "selection-background-color: #dce9ff"}},
    };

    QString sheet;
    for (const Rule &rule : rules) {
        // The entry for a selected menu item comes out as "QMenu::item:selected {  background:
        // #e8f0ff;}". QLatin1String reads one byte per character, so keep the table's text in
        // plain ASCII.
        sheet += QLatin1String(rule.selector) + QLatin1String(" {");
        // The semicolon is added here, so declarations in the table are written without one.
        for (const char *declaration : rule.declarations)
            sheet += QLatin1String("  ") + QLatin1String(declaration) + QLatin1Char(';');
        sheet += QLatin1Char('}');
    }
    return sheet;
}

// Needs a constructed QApplication. Style comes first, then palette, then sheet, because each step
// builds on the one before.
void ModernStyle::apply(QApplication &app)
{
    // The application takes ownership of the created style. This runs before setPalette because
    // switching styles can put the palette back to default colours.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QPalette palette;
    // Colours for widgets and delegates that paint from the palette rather than from the sheet.
    // Roles not listed keep what a default-constructed QPalette gives them.
    const struct
    {
        QPalette::ColorRole role;
        const char *color;
    } colors[] = {
        {QPalette::Window, "#f3f5f7"},        {QPalette::WindowText, "#17202a"},
        {QPalette::Base, "#ffffff"},          {QPalette::AlternateBase, "#eef3f6"},
        {QPalette::ToolTipBase, "#17202a"},   {QPalette::ToolTipText, "#ffffff"},
        {QPalette::Text, "#17202a"},          {QPalette::Button, "#ffffff"},
        {QPalette::ButtonText, "#17202a"},    {QPalette::BrightText, "#ffffff"},
        {QPalette::Highlight, "#2563eb"},     {QPalette::HighlightedText, "#ffffff"},
        {QPalette::Link, "#2563eb"},
    };
    // This form of setBrush fills the role for the active, inactive and disabled groups alike, so
    // the disabled colours have to be set after the loop or they would be overwritten.
    for (const auto &c : colors)
        palette.setBrush(c.role, QBrush(QColor(QLatin1String(c.color))));
    // 0x7a, 0x86, 0x94 is #7a8694, the colour the sheet uses for disabled widgets; keep the two in
    // step.
    palette.setBrush(QPalette::Disabled, QPalette::Text, QBrush(QColor(0x7a, 0x86, 0x94)));
    palette.setBrush(QPalette::Disabled, QPalette::ButtonText, QBrush(QColor(0x7a, 0x86, 0x94)));
    QApplication::setPalette(palette);

    // Where a rule matches a widget, its colours take precedence over the palette set above.
    app.setStyleSheet(styleSheet());
}

} // namespace vestra
