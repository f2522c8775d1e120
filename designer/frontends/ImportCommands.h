#pragma once

// The main window's SVG and PDF import commands: file, options, the import
// plugin, and the first asset placed on the label.

#include <QMap>
#include <QString>
#include <QVariant>

class QWidget;

namespace vestra {
class DesignerContext;

enum class ImportCommandId { Svg, Pdf };

// The import options of a PDF page (page number as entered, resolution).
QMap<QString, QVariant> pdfImportOptions(int pageNumber, int dpi);

void runImportCommand(DesignerContext *context, ImportCommandId id);

} // namespace vestra
