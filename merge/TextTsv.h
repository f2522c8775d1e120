#pragma once

#include "merge/Text.h"

namespace vestra::merge {

// Delimited text, tab separated, numbered fields.
class TextTsv : public Text
{
    Q_OBJECT

public:
    static const QString ID;

    TextTsv();
    explicit TextTsv(const TextTsv *merge);

    TextTsv *clone() const override;

    static QString id() { return ID; }
    static Merge *create();
};

} // namespace vestra::merge
