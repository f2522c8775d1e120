/*
 * Stands for having no data source: the first read returns an empty record, which ends Merge's
 * reading loop with no records.
 */
#include "merge/None.h"

namespace vestra::merge {

const QString None::ID = QStringLiteral("None");

None::None()
{
    setId(ID);
}

// The id comes across in Merge's copy.
None::None(const None *merge)
    : Merge(merge)
{
}

None *None::clone() const
{
    return new None(this);
}

QStringList None::keys() const
{
    return QStringList();
}

QString None::primaryKey() const
{
    return QString();
}

Merge *None::create()
{
    return new None();
}

void None::open()
{
}

void None::close()
{
}

Record None::readNextRecord()
{
    return Record();
}

} // namespace vestra::merge
