// Reads arbitrary bytes as a project file of the earlier format.
#include "FuzzInit.h"
#include "model/Model.h"
#include "model/XmlLabelParser_3.h"

#include <QByteArray>
#include <QDomDocument>
#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    orvo::fuzz::initGuiFuzzer(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Keep single inputs small enough for the pixel and text paths to matter.
    if (size > 256 * 1024)
        return 0;
    QDomDocument doc;
    if (!doc.setContent(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))))
        return 0;
    std::unique_ptr<vestra::model::Model> model(
        vestra::model::XmlLabelParser_3::parseRootNode(doc.documentElement()));
    return 0;
}
