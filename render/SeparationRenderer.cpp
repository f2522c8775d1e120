/*
 * Finds the spot inks that a document's objects use and turns them into greyscale plates. Inks are
 * matched through a normalised key of library and name, both when duplicates are dropped and when
 * the objects of a plate are picked, so the two steps agree on what counts as one ink. For a
 * plate, the coverage of each matching object is scaled by the ink's tint and merged into the
 * plate by keeping the higher value at each pixel.
 */
#include "render/SeparationRenderer.h"

#include "merge/Record.h"
#include "model/ColorNode.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/Variables.h"
#include "render/LabelLayer.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace vestra::model {

namespace {

// The five colour nodes of an object: line, fill, text, barcode, shadow.
QList<ColorNode> objectColorNodes(const ModelObject &object)
{
    return {object.lineColorNode(), object.fillColorNode(), object.textColorNode(),
            object.bcColorNode(), object.shadowColorNode()};
}

// Compares keys rather than whole colours, so nodes that differ in tint, overprint or alternate
// colour still count as the same ink.
bool usesSpot(const ModelObject &object, const QString &key)
{
    const QList<ColorNode> nodes = objectColorNodes(object);
    return std::any_of(nodes.cbegin(), nodes.cend(), [&key](const ColorNode &node) {
        return node.hasSpotColor() && SeparationRenderer::spotKey(node.spotColor()) == key;
    });
}

} // namespace

QString SeparationRenderer::spotKey(const SpotColor &spot)
{
    // The line feed keeps the two parts apart: library "ab" with name "c" and library "a" with
    // name "bc" get different keys.
    return spot.library.trimmed().toLower() + QLatin1Char('\n') + spot.name.trimmed().toLower();
}

QString SeparationRenderer::safeFilePart(const QString &text)
{
    static const QRegularExpression unsafe(QStringLiteral("[^a-z0-9._-]+"));
    static const QRegularExpression dashes(QStringLiteral("-+"));
    QString part = text.trimmed().toLower();
    part.replace(unsafe, QStringLiteral("-"));
    // Dashes already in the text can meet new ones: "a - b" is "a---b" at this point and becomes
    // "a-b".
    part.replace(dashes, QStringLiteral("-"));
    part = part.trimmed();
    while (part.startsWith(QLatin1Char('-')))
        part.remove(0, 1);
    while (part.endsWith(QLatin1Char('-')))
        part.chop(1);
    if (part.isEmpty())
        return QStringLiteral("spot");
    return part;
}

QList<SpotColor> SeparationRenderer::collectSpotColors(const Model &model)
{
    QList<SpotColor> spots;
    QSet<QString> seen;
    for (const ModelObject *object : model.objectList()) {
        for (const ColorNode &node : objectColorNodes(*object)) {
            if (!node.hasSpotColor())
                continue;
            const QString key = spotKey(node.spotColor());
            if (seen.contains(key))
                continue;
            seen.insert(key);
            // The first node with a key supplies the tint, overprint and alternate colour; later
            // nodes with that key are dropped even when these differ.
            spots.append(node.spotColor());
        }
    }
    return spots;
}

QList<SpotSeparation> SeparationRenderer::renderSpotSeparations(const Model &model,
                                                                const QList<SpotColor> &spots,
                                                                const QSizeF &labelSizeMm,
                                                                int dpi)
{
    QList<SpotSeparation> plates;
    // The sides are tested as "not greater than 0" so that NaN is rejected too.
    if (spots.isEmpty() || !(labelSizeMm.width() > 0.0) || !(labelSizeMm.height() > 0.0)
        || dpi <= 0)
        return plates;

    const QSize size = labellayer::plateSize(labelSizeMm.width(), labelSizeMm.height(), dpi);
    const merge::Record record;
    const Variables variables(*model.constVariables());

    for (const SpotColor &spot : spots) {
        SpotSeparation plate;
        plate.name = spot.name;
        plate.library = spot.library;
        plate.alternateColor = spot.alternateColor;
        plate.tintPercent = spot.tintPercent;
        plate.overprint = spot.overprint;
        plate.image = QImage(size, QImage::Format_Grayscale8);
        if (plate.image.isNull())
            continue;
        plate.image.fill(0);

        // The tint comes from the ink passed in, not from the object's node. At 50 percent, full
        // coverage of 255 gives 127.5, which lround makes 128. The plate's tintPercent keeps the
        // unclamped value.
        const double factor = std::clamp(spot.tintPercent, 0.0, 100.0) / 100.0;
        const QString key = spotKey(spot);
        for (const ModelObject *object : model.objectList()) {
            if (!usesSpot(*object, key))
                continue;
            const QImage coverage =
                labellayer::objectCoverage(*object, size, dpi, record, variables);
            if (coverage.isNull())
                continue;
            for (int y = 0; y < size.height(); ++y) {
                const uchar *in = coverage.constScanLine(y);
                uchar *out = plate.image.scanLine(y);
                for (int x = 0; x < size.width(); ++x) {
                    const auto value = uchar(std::lround(in[x] * factor));
                    // Overlapping objects do not add up. The plate starts at 0, so a value must be
                    // above 0 to set hasCoverage, and a tint of 0 yields no plate.
                    if (out[x] < value) {
                        out[x] = value;
                        plate.hasCoverage = true;
                    }
                }
            }
        }
        if (plate.hasCoverage)
            plates.append(plate);
    }
    return plates;
}

} // namespace vestra::model
