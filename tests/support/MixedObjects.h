#pragma once

// The i-th object of a big mixed label: box, ellipse, line, image, text and
// barcode in turn; the caller places and sizes it.

#include "barcode/Backends.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelTextObject.h"

#include <QImage>
#include <QString>

namespace orvo::test {

inline vestra::model::ModelObject *mixedObject(int i, const QImage &picture)
{
    switch (i % 6) {
    case 0:
        return new vestra::model::ModelBoxObject();
    case 1:
        return new vestra::model::ModelEllipseObject();
    case 2:
        return new vestra::model::ModelLineObject();
    case 3: {
        auto *image = new vestra::model::ModelImageObject();
        image->setImage(QStringLiteral("picture.png"), picture);
        return image;
    }
    case 4: {
        auto *text = new vestra::model::ModelTextObject();
        text->setText(QStringLiteral("Item %1").arg(i));
        return text;
    }
    default: {
        auto *code = new vestra::model::ModelBarcodeObject();
        code->setBcStyle(vestra::barcode::Backends::style("", "code39"));
        code->setBcData(QString::number(100000 + i));
        return code;
    }
    }
}

} // namespace orvo::test
