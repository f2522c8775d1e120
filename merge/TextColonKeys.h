#pragma once

#include "merge/Text.h"

namespace vestra::merge {

// Delimited text, colon separated, field names on line 1.
class TextColonKeys : public Text
{
    Q_OBJECT

public:
    static const QString ID;

    TextColonKeys();
    explicit TextColonKeys(const TextColonKeys *merge);

    TextColonKeys *clone() const override;

    static QString id() { return ID; }
    static Merge *create();
};

} // namespace vestra::merge
