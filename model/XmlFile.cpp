#include "model/XmlFile.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

namespace vestra::model {

bool readXmlFile(const QString &fileName, QDomDocument &doc)
{
    QFile file(fileName);
    if (!file.open(QFile::ReadOnly | QFile::Text)) {
        qWarning() << "Error: Cannot read file " << fileName << ": " << file.errorString();
        return false;
    }
    QString errorMsg;
    int errorLine = 0;
    int errorColumn = 0;
    if (!doc.setContent(&file, false, &errorMsg, &errorLine, &errorColumn)) {
        qWarning() << "Error: Parse error at line " << errorLine << "column " << errorColumn
                   << ": " << errorMsg;
        return false;
    }
    return true;
}

bool writeXmlFile(const QDomDocument &doc, const QString &fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning() << "Error: Cannot open file " << fileName << ": " << file.errorString();
        return false;
    }
    const QByteArray bytes = doc.toByteArray(1);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning() << "Error: Cannot write file " << fileName << ": " << file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace vestra::model
