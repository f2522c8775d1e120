#pragma once

// Loads validation plugins through the plugin manager and builds small label
// documents in millimetres for them.

#include "plugins/export_pdf/tests/ExportPluginHarness.h"

#include "barcode/Style.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/WhiteInkSettings.h"

#include <QMetaType>
#include <QStringList>

namespace orvo::test {

// One validation plugin, loaded from its folder in the build's plugin folder.
class Validator
{
public:
    Validator(const QString &folder, const QString &id, orvo::plugins::PluginContext *context = nullptr)
        : mContext(context ? context : &mOwnContext), mPlugins(mContext, {folder}), mId(id)
    {
    }

    orvo::plugins::IValidationPlugin *plugin()
    {
        return qobject_cast<orvo::plugins::IValidationPlugin *>(mPlugins.object(mId));
    }

    QObject *object() { return mPlugins.object(mId); }
    ExportPlugins &plugins() { return mPlugins; }

    orvo::plugins::ValidationReport run(const vestra::model::Model &document,
                                        const orvo::plugins::VariantMap &options = {})
    {
        orvo::plugins::IValidationPlugin *validator = plugin();
        return validator ? validator->validateDocument(document, options) : orvo::plugins::ValidationReport();
    }

private:
    LineContext mOwnContext;
    orvo::plugins::PluginContext *mContext;
    ExportPlugins mPlugins;
    QString mId;
};

inline vestra::model::Distance mm(double v)
{
    return vestra::model::Distance::mm(v);
}

// A document on a page of pageW x pageH mm (the label's own size when 0)
// with one wMm x hMm label at the page's corner, no objects and the given
// prepress zones.
inline std::unique_ptr<vestra::model::Model> labelDocument(double wMm, double hMm, double bleed = 0,
                                                           double margin = 0, double safety = 0,
                                                           double pageW = 0, double pageH = 0)
{
    vestra::model::Template tmplate("Test", "Validation", "Validation label", "Other",
                                    mm(pageW > 0 ? pageW : std::max(wMm, 1.0)),
                                    mm(pageH > 0 ? pageH : std::max(hMm, 1.0)), vestra::model::Distance());
    vestra::model::FrameRect frame(mm(wMm), mm(hMm), mm(0), mm(0), mm(0), "0");
    frame.addLayout(vestra::model::Layout(1, 1, mm(0), mm(0), mm(wMm), mm(hMm)));
    tmplate.addFrame(frame);
    auto model = std::make_unique<vestra::model::Model>();
    model->setTmplate(tmplate);
    model->setPrepressZones(mm(bleed), mm(margin), mm(safety));
    return model;
}

// A document whose template has no label frame.
inline std::unique_ptr<vestra::model::Model> framelessDocument()
{
    vestra::model::Template tmplate("Test", "Validation", "No frame", "Other", mm(50), mm(30),
                                    vestra::model::Distance());
    auto model = std::make_unique<vestra::model::Model>();
    model->setTmplate(tmplate);
    return model;
}

inline vestra::model::ModelBoxObject *box(double x, double y, double w, double h,
                                          const QColor &fill = QColor(Qt::black))
{
    return new vestra::model::ModelBoxObject(mm(x), mm(y), mm(w), mm(h), false, mm(0),
                                             vestra::model::ColorNode(QColor(Qt::black)),
                                             vestra::model::ColorNode(fill));
}

inline vestra::model::ModelLineObject *line(double x, double y, double dx, double dy)
{
    return new vestra::model::ModelLineObject(mm(x), mm(y), mm(dx), mm(dy), mm(0.5),
                                              vestra::model::ColorNode(QColor(Qt::black)));
}

inline vestra::model::ModelImageObject *image(double x, double y, double w, double h, int px, int py)
{
    QImage picture(px, py, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    return new vestra::model::ModelImageObject(mm(x), mm(y), mm(w), mm(h), false, QStringLiteral("picture.png"),
                                               picture);
}

// A built-in barcode style by id ("ean-13", "code39", "datamatrix", ...), or
// a style of another backend when one is given.
inline vestra::barcode::Style barcodeStyle(const QString &id, const QString &backend = QString())
{
    return vestra::barcode::Style(id, backend, id, true, true, true, true, QStringLiteral("0"), true, 1);
}

// A barcode object that answers any style, also one the encoders do not know
// (the object itself would fall back to the default style for those, so it
// draws as Code 39).
class StyledBarcode : public vestra::model::ModelBarcodeObject
{
public:
    StyledBarcode(const vestra::barcode::Style &style, const QString &data)
        : ModelBarcodeObject(mm(2), mm(2), mm(20), mm(10), false, barcodeStyle(QStringLiteral("code39")), true,
                             true, data, vestra::model::ColorNode(QColor(Qt::black))),
          mStyle(style)
    {
    }

    vestra::barcode::Style bcStyle() const override { return mStyle; }

private:
    vestra::barcode::Style mStyle;
};

inline vestra::model::ModelBarcodeObject *barcode(const QString &styleId, const QString &data,
                                                  const QString &backend = QString())
{
    return new StyledBarcode(barcodeStyle(styleId, backend), data);
}

inline vestra::model::ColorNode spotNode(const QString &name, const QColor &alternate = QColor(Qt::red),
                                         double tint = 100.0, const QString &library = QStringLiteral("Pantone"))
{
    vestra::model::SpotColor spot;
    spot.name = name;
    spot.library = library;
    spot.alternateColor = alternate;
    spot.tintPercent = tint;
    // A literal colour of its own, so that an object setter never takes the value
    // for the one it already has.
    vestra::model::ColorNode node(alternate.isValid() ? alternate : QColor(10, 20, 30));
    node.setSpotColor(spot);
    return node;
}

inline vestra::model::WhiteInkSettings whiteInk(bool cmyk, bool white, bool mask, bool generate, bool exclude)
{
    vestra::model::WhiteInkSettings settings;
    settings.printInCmyk = cmyk;
    settings.printInWhite = white;
    settings.useAsWhiteMask = mask;
    settings.generateUnderprint = generate;
    settings.excludeUnderprint = exclude;
    return settings;
}

inline QStringList codes(const orvo::plugins::ValidationReport &report)
{
    QStringList list;
    for (const auto &issue : report.issues)
        list << issue.code;
    return list;
}

// "code:severity:object" for every issue, the object as "doc" or "obj".
inline QStringList summary(const orvo::plugins::ValidationReport &report, int objectId = -2)
{
    QStringList list;
    for (const auto &issue : report.issues) {
        QString object = QString::number(issue.objectIndex);
        if (issue.objectIndex == -1)
            object = QStringLiteral("doc");
        else if (issue.objectIndex == objectId)
            object = QStringLiteral("obj");
        list << QStringLiteral("%1:%2:%3").arg(issue.code).arg(int(issue.severity)).arg(object);
    }
    return list;
}

inline const orvo::plugins::ValidationIssue *findIssue(const orvo::plugins::ValidationReport &report,
                                                       const QString &code)
{
    for (const auto &issue : report.issues) {
        if (issue.code == code)
            return &issue;
    }
    return nullptr;
}

} // namespace orvo::test
