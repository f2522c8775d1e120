// Reads arbitrary bytes as a template file (root "Vestra-templates"), both
// passes as the template database runs them, and writes every template that
// was read back out. A template read back from its own file must name the
// same brand and part.
#include "FuzzInit.h"
#include "model/Template.h"
#include "model/XmlTemplateCreator.h"
#include "model/XmlTemplateParser.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

bool writeBytes(const QString &path, const char *data, qsizetype size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data, size) == size;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    orvo::fuzz::initCoreFuzzer(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace vestra::model;
    const QString path = scratch().filePath(QStringLiteral("fuzz.template"));
    if (!writeBytes(path, reinterpret_cast<const char *>(data), qsizetype(size)))
        return 0;
    XmlTemplateParser parser;
    QList<Template> templates = parser.readFile(path);
    templates += parser.readEquivsFromFile(path);

    const QString again = scratch().filePath(QStringLiteral("again.template"));
    for (const Template &tmplate : std::as_const(templates)) {
        if (!XmlTemplateCreator().writeTemplate(tmplate, again))
            continue;
        const QList<Template> reread = parser.readFile(again);
        if (reread.size() != 1 || reread.first().brand() != tmplate.brand()
            || reread.first().part() != tmplate.part())
            __builtin_trap();
    }
    return 0;
}
