#pragma once

#include "merge/Merge.h"

namespace vestra::merge {

// The source that stands for no merge: no keys, never any record.
class None : public Merge
{
    Q_OBJECT

public:
    static const QString ID;

    None();
    explicit None(const None *merge);

    None *clone() const override;
    QStringList keys() const override;
    QString primaryKey() const override;

    static QString id() { return ID; }
    static Merge *create();

    void open() override;
    void close() override;
    Record readNextRecord() override;
};

} // namespace vestra::merge
