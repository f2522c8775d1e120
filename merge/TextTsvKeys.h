#pragma once

#include "merge/Text.h"

namespace vestra::merge {

// Delimited text, tab separated, field names on line 1.
class TextTsvKeys : public Text
{
    Q_OBJECT

public:
    static const QString ID;

    TextTsvKeys();
    explicit TextTsvKeys(const TextTsvKeys *merge);

    TextTsvKeys *clone() const override;

    static QString id() { return ID; }
    static Merge *create();
};

} // namespace vestra::merge
