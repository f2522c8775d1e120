/*
 * Draws the palette's cells and runs the popup in which a colour is chosen. The choices work on
 * mColorNode: a handler builds the new node, stores it, records it in the shared ColorHistory if
 * it is a standard, custom or spot colour, and ends in emitAndClose, which signals the owner and
 * accepts the dialog. A cancelled prompt returns early and leaves the node and the popup as they
 * were. The recent row mirrors ColorHistory and is reloaded on its changed signal, so it also
 * follows picks made in other palettes of this process.
 */
#include "canvas/ColorPaletteDialog.h"

#include "canvas/ColorHistory.h"
#include "canvas/FieldButton.h"
#include "canvas/PlainToolTip.h"
#include "services/Prompter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace vestra {

ColorSwatch::ColorSwatch(int w, int h, const QColor &color) : QPixmap(w, h)
{
    // A new QPixmap has undefined contents, so it is cleared before drawing; the strip outside the
    // frame stays transparent.
    fill(Qt::transparent);
    QPainter painter(this);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setBrush(QBrush(color));
    painter.setPen(QPen(QColor(0, 0, 0), 1));
    // An outline reaches one pixel beyond the given width and height: for 64 x 24 it runs from 1
    // to 63 and from 1 to 23, just inside the pixmap.
    painter.drawRect(1, 1, w - 2, h - 2);
}

ColorPaletteItem::ColorPaletteItem(int id, const QColor &color, const QString &tip,
                                   QWidget *parent)
    : QWidget(parent), mId(id), mColor(color), mTip(tip)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumSize(34, 34);
    setToolTip(plainToolTip(mTip));
}

void ColorPaletteItem::setColor(int id, const QColor &color, const QString &tip)
{
    // The id changes along with the colour, because it is what activated reports and what the
    // dialog uses as an index.
    mId = id;
    mColor = color;
    mTip = tip;
    // Names may come from documents or the settings store: shown as plain text.
    setToolTip(plainToolTip(mTip));
    update();
}

void ColorPaletteItem::mousePressEvent(QMouseEvent *)
{
    // Reacts to the press, without waiting for the release. Qt sends no mouse presses to a
    // disabled widget, so empty history cells stay silent.
    emit activated(mId);
}

void ColorPaletteItem::enterEvent(QEnterEvent *)
{
    mHover = true;
    update();
}

void ColorPaletteItem::leaveEvent(QEvent *)
{
    mHover = false;
    update();
}

void ColorPaletteItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setBrush(QBrush(mColor));
    // Tested before hover, so that a disabled cell never grows under the pointer.
    if (!isEnabled()) {
        painter.setPen(QPen(palette().color(QPalette::Disabled, QPalette::Text), 1));
        // The outline runs from 4 to 29, which leaves a margin of 4 in a 34 pixel cell.
        painter.drawRect(4, 4, 25, 25);
    } else if (mHover) {
        QPen pen(palette().color(QPalette::Text), 2);
        // A mitre join keeps the corners of the thicker frame square; Qt's default join would
        // bevel them.
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // The pen is 2 wide and centred on the outline, so starting at 1 makes it fill the cell to
        // its edges.
        painter.drawRect(1, 1, width() - 2, height() - 2);
    } else {
        painter.setPen(QPen(palette().color(QPalette::Text), 1));
        painter.drawRect(4, 4, 25, 25);
    }
}

model::ColorNode spotColorNode(const QString &name, const QColor &alternate, double tint)
{
    model::SpotColor spot;
    // Trimmed before the prefix test, so " pantone 185" still counts as a Pantone name.
    spot.name = name.trimmed();
    spot.library = spot.name.startsWith(QStringLiteral("PANTONE"), Qt::CaseInsensitive)
                       ? QStringLiteral("Pantone")
                       : QStringLiteral("User");
    spot.alternateColor = alternate;
    spot.tintPercent = tint;
    spot.overprint = true;
    // The alternate colour is also the node's own colour, so code that reads only color(), such as
    // the button's swatch, has something to show.
    model::ColorNode node(alternate);
    node.setField(false);
    node.setKey(QString());
    node.setSpotColor(spot);
    return node;
}

// Stored row by row: index 13 is row 1, column 4, "Sky Blue". The index doubles as the cell's id,
// so reordering entries moves the cells as well. Names are only marked for translation here and
// are translated when the cells are built. Some greys occur twice under different names.
const ColorPaletteDialog::Entry ColorPaletteDialog::mColorTable[PALETTE_COLS * PALETTE_ROWS] = {
    {"#ef2929", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Light Scarlet Red")},
    {"#fcaf3e", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Light Orange")},
    {"#fce94f", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Light Butter")},
    {"#8ae234", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Light Chameleon")},
    {"#729fcf", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Light Sky Blue")},
    {"#ad7fa8", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Light Plum")},
    {"#e9b96e", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Light Chocolate")},
    {"#888a85", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Light Aluminum 1")},
    {"#eeeeec", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Light Aluminum 2")},
    {"#cc0000", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Scarlet Red")},
    {"#f57900", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Orange")},
    {"#edd400", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Butter")},
    {"#73d216", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Chameleon")},
    {"#3465a4", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Sky Blue")},
    {"#75507b", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Plum")},
    {"#c17d11", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Chocolate")},
    {"#555753", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Aluminum 1")},
    {"#d3d7cf", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Aluminum 2")},
    {"#a40000", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Dark Scarlet Red")},
    {"#ce5c00", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Dark Orange")},
    {"#c4a000", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Dark Butter")},
    {"#4e9a06", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Dark Chameleon")},
    {"#204a87", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Dark Sky Blue")},
    {"#5c3566", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Dark Plum")},
    {"#8f5902", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Dark Chocolate")},
    {"#2e3436", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Dark Aluminum 1")},
    {"#babdb6", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Dark Aluminum 2")},
    {"#000000", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Black")},
    {"#2e3436", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Very Dark Gray")},
    {"#555753", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Darker Gray")},
    {"#888a85", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Dark Gray")},
    {"#babdb6", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Medium Gray")},
    {"#d3d7cf", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Light Gray")},
    {"#eeeeec", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Lighter Gray")},
    {"#f3f3f3", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "Very Light Gray")},
    {"#ffffff", QT_TRANSLATE_NOOP("vestra::ColorPaletteDialog", "White")},
};

ColorPaletteDialog::ColorPaletteDialog(const QString &defaultLabel, const QColor &defaultColor,
                                       const QColor &color, bool showUseFieldButton,
                                       QWidget *parent)
    : QDialog(parent), mDefaultColor(defaultColor), mColorNode(color)
{
    // The history object is shared and outlives the dialog; Qt removes the connection when the
    // dialog is destroyed.
    mColorHistory = ColorHistory::instance();
    connect(mColorHistory, &ColorHistory::changed, this,
            &ColorPaletteDialog::onColorHistoryChanged);

    // A popup window closes on a click outside it. That ends in rejected, which the button uses to
    // uncheck itself.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral(
        ".vestra--ColorPaletteDialog {background: white; border: 1px solid black}"));

    auto *vLayout = new QVBoxLayout(this);
    vLayout->setContentsMargins(0, 0, 0, 0);
    vLayout->setSpacing(0);

    auto *standardBox = new QGroupBox(tr("Standard Colors"), this);
    standardBox->setObjectName(QStringLiteral("standardColorsBox"));
    standardBox->setAlignment(Qt::AlignHCenter);
    auto *grid = new QGridLayout(standardBox);
    grid->setSpacing(0);
    for (int id = 0; id < PALETTE_COLS * PALETTE_ROWS; ++id) {
        // QLatin1String fits because the table holds plain ASCII; tr looks the name up in the
        // context given in the table.
        auto *item = new ColorPaletteItem(id, QColor(QLatin1String(mColorTable[id].colorText)),
                                          tr(mColorTable[id].name), standardBox);
        item->setObjectName(QStringLiteral("paletteItem%1").arg(id));
        grid->addWidget(item, id / PALETTE_COLS, id % PALETTE_COLS);
        connect(item, &ColorPaletteItem::activated, this,
                &ColorPaletteDialog::onPaletteItemActivated);
    }
    vLayout->addWidget(standardBox);

    auto *recentBox = new QGroupBox(tr("Recent Colors"), this);
    recentBox->setObjectName(QStringLiteral("recentColorsBox"));
    recentBox->setAlignment(Qt::AlignHCenter);
    auto *hLayout = new QHBoxLayout(recentBox);
    hLayout->setSpacing(0);
    for (int id = 0; id < PALETTE_COLS; ++id) {
        // The cells start transparent and disabled, and stay so until the history has an entry for
        // their position.
        mHistoryItems[id] = new ColorPaletteItem(id, QColor(0, 0, 0, 0), QString(), recentBox);
        mHistoryItems[id]->setObjectName(QStringLiteral("historyItem%1").arg(id));
        mHistoryItems[id]->setEnabled(false);
        hLayout->addWidget(mHistoryItems[id]);
        connect(mHistoryItems[id], &ColorPaletteItem::activated, this,
                &ColorPaletteDialog::onHistoryItemActivated);
    }
    vLayout->addWidget(recentBox);

    // Adds a button below the groups in call order and returns it for connecting. In a QDialog,
    // push buttons are auto-default, so Enter could trigger one of them; both flags are turned off
    // to prevent that.
    auto addButton = [&](const QString &text, const QString &name) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setAutoDefault(false);
        button->setDefault(false);
        vLayout->addWidget(button);
        return button;
    };
    connect(addButton(defaultLabel, QStringLiteral("defaultButton")), &QPushButton::clicked,
            this, &ColorPaletteDialog::onDefaultButtonClicked);
    connect(addButton(tr("Custom color..."), QStringLiteral("customColorButton")),
            &QPushButton::clicked, this, &ColorPaletteDialog::onCustomColorButtonClicked);
    connect(addButton(tr("Spot / Pantone..."), QStringLiteral("spotColorButton")),
            &QPushButton::clicked, this, &ColorPaletteDialog::onSpotColorButtonClicked);

    // Without this option mFieldButton stays null, which is why setKeys tests it.
    if (showUseFieldButton) {
        mFieldButton = new FieldButton(this);
        mFieldButton->setObjectName(QStringLiteral("fieldButton"));
        mFieldButton->setText(tr("Use substitution field"));
        vLayout->addWidget(mFieldButton);
        connect(mFieldButton, &FieldButton::keySelected, this,
                &ColorPaletteDialog::onKeySelected);
    }

    // Has to come after the loop that creates the history cells, since it dereferences all of
    // them.
    loadCustomColorHistory();
}

void ColorPaletteDialog::setColorNode(const model::ColorNode &colorNode)
{
    // Stores the value without a signal, so the owner can call this without being notified in
    // return. The node is the starting value for the prompts and the one new picks are compared
    // with.
    mColorNode = colorNode;
}

void ColorPaletteDialog::setKeys(const merge::Merge *merge, const model::Variables &variables)
{
    if (mFieldButton)
        mFieldButton->setKeys(merge, variables);
}

void ColorPaletteDialog::emitAndClose(bool isDefault)
{
    // The signal goes out before accept, so the owner already has the new colour when it handles
    // the closing.
    emit colorChanged(mColorNode, isDefault);
    accept();
}

void ColorPaletteDialog::onPaletteItemActivated(int id)
{
    // This is a public slot, so the id is checked before it indexes the table.
    if (id < 0 || id >= PALETTE_COLS * PALETTE_ROWS)
        return;
    const model::ColorNode node(QColor(QLatin1String(mColorTable[id].colorText)));
    // Picking the current colour changes nothing: no signal, no history entry, and the popup stays
    // open.
    if (node == mColorNode)
        return;
    mColorNode = node;
    // The history gets the untranslated name from the table. addColor emits changed, so the recent
    // row is reloaded before the popup closes.
    mColorHistory->addColor(node.color(), QString::fromLatin1(mColorTable[id].name));
    emitAndClose(false);
}

void ColorPaletteDialog::onHistoryItemActivated(int id)
{
    // Read again from the store, since the row may show an older state. The id is a position among
    // the valid entries, the same numbering loadCustomColorHistory uses.
    const QList<QColor> colors = mColorHistory->getColors();
    if (id < 0 || id >= colors.size()) {
        // The store changed under the row (another process): show what it holds now.
        loadCustomColorHistory();
        return;
    }
    // The history keeps only a name and an RGB value, so the result is a plain colour, even for an
    // entry that came from a spot colour. The pick is not recorded again, so the order of the row
    // stays as it is.
    mColorNode = model::ColorNode(colors.at(id));
    emitAndClose(false);
}

void ColorPaletteDialog::onDefaultButtonClicked()
{
    // Neither compared with the current node nor recorded. This is the one choice that reports
    // isDefault as true.
    mColorNode = model::ColorNode(mDefaultColor);
    emitAndClose(true);
}

void ColorPaletteDialog::onCustomColorButtonClicked()
{
    const QColor chosen =
        prompter().color(this, mColorNode.color(), tr("Custom Color"), false);
    // An invalid colour means that the prompt gave no choice.
    if (!chosen.isValid())
        return;
    const model::ColorNode node(chosen);
    if (node == mColorNode)
        return;
    mColorNode = node;
    mColorHistory->addColor(chosen, tr("Custom Color %1").arg(chosen.name(QColor::HexRgb)));
    emitAndClose(false);
}

void ColorPaletteDialog::onSpotColorButtonClicked()
{
    // An existing spot colour prefills the three prompts below. Otherwise they start from "PANTONE
    // ", the current colour and a tint of 100.
    const bool hasSpot = mColorNode.hasSpotColor();
    const model::SpotColor current = mColorNode.spotColor();

    bool ok = false;
    const QString name =
        prompter()
            .text(this, tr("Spot / Pantone"), tr("Spot color name:"), QLineEdit::Normal,
                  hasSpot ? current.name : QStringLiteral("PANTONE "), &ok)
            .trimmed();
    // Tested after trimming, so a name of spaces alone ends the sequence like a cancel does.
    if (!ok || name.isEmpty())
        return;

    const QColor alternate = prompter().color(
        this, hasSpot ? current.alternateColor : mColorNode.color(), tr("Spot alternate color"),
        true);
    if (!alternate.isValid())
        return;

    // The tint is limited to 0 to 100. ok is reused from the name prompt, so it must be tested
    // again after this call.
    const double tint = prompter().decimal(this, tr("Spot / Pantone"), tr("Tint percent:"),
                                           hasSpot ? current.tintPercent : 100.0, 0.0, 100.0,
                                           1, &ok);
    if (!ok)
        return;

    // The node is built only after all three answers are in, so cancelling at any step leaves
    // mColorNode untouched.
    const model::ColorNode node = spotColorNode(name, alternate, tint);
    if (node == mColorNode)
        return;
    mColorNode = node;
    // The name is taken from the node, where it is already trimmed, and is stored with the
    // alternate colour.
    mColorHistory->addColor(alternate, node.spotColor().name);
    emitAndClose(false);
}

void ColorPaletteDialog::onKeySelected(QString key)
{
    // Changes the existing node in place, so leftovers must be dealt with: the colour becomes a
    // fixed light grey and any spot colour is removed. A field has no colour of its own to
    // remember, so the history is not touched.
    mColorNode.setField(true);
    mColorNode.setColor(QColor(QStringLiteral("#eeeeec")));
    mColorNode.setKey(key);
    mColorNode.clearSpotColor();
    emitAndClose(false);
}

void ColorPaletteDialog::onColorHistoryChanged()
{
    loadCustomColorHistory();
}

void ColorPaletteDialog::loadCustomColorHistory()
{
    const QList<QColor> colors = mColorHistory->getColors();
    const QStringList names = mColorHistory->getNames();
    // Bounded by the number of cells as well as by the list. With 3 entries, cells 0 to 2 are
    // filled, oldest on the left, and 3 to 8 are disabled.
    const int n = std::min<int>(colors.size(), PALETTE_COLS);
    for (int i = 0; i < PALETTE_COLS; ++i) {
        if (i < n) {
            // Colours and names come from two separate reads of the store. value(i) gives an empty
            // name if the second list is shorter, where at(i) would be out of range.
            mHistoryItems[i]->setColor(i, colors.at(i), names.value(i));
            mHistoryItems[i]->setEnabled(true);
        } else {
            // Disabling is what makes a cell unusable; its previous id, colour and tooltip are
            // kept until setColor replaces them.
            mHistoryItems[i]->setEnabled(false);
        }
    }
}

} // namespace vestra
