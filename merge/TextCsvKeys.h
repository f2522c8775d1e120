#pragma once

#include "merge/Text.h"

namespace vestra::merge {

// Delimited text, comma separated, field names on line 1.
class TextCsvKeys : public Text
{
    Q_OBJECT

public:
    static const QString ID;

    TextCsvKeys();
    explicit TextCsvKeys(const TextCsvKeys *merge);

    TextCsvKeys *clone() const override;

    static QString id() { return ID; }
    static Merge *create();
};

} // namespace vestra::merge
