#pragma once

#include "merge/Text.h"

namespace vestra::merge {

// Delimited text, comma separated, numbered fields.
class TextCsv : public Text
{
    Q_OBJECT

public:
    static const QString ID;

    TextCsv();
    explicit TextCsv(const TextCsv *merge);

    TextCsv *clone() const override;

    static QString id() { return ID; }
    static Merge *create();
};

} // namespace vestra::merge
