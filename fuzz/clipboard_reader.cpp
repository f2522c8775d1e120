// Reads arbitrary bytes as a clipboard object stream, writes the objects back
// out and checks the second reading gives as many objects.
#include "FuzzInit.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/XmlLabelCreator.h"
#include "model/XmlLabelParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    orvo::fuzz::initGuiFuzzer(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace vestra::model;
    static Model model;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<ModelObject *> objects = XmlLabelParser::deserializeObjects(bytes, &model);
    if (!objects.isEmpty()) {
        const QByteArray out = XmlLabelCreator::serializeObjects(objects, &model);
        QList<ModelObject *> again = XmlLabelParser::deserializeObjects(out, &model);
        const bool same = again.size() == objects.size();
        qDeleteAll(again);
        if (!same)
            __builtin_trap();
    }
    qDeleteAll(objects);
    return 0;
}
