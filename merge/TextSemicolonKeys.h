#pragma once

#include "merge/Text.h"

namespace vestra::merge {

// Delimited text, semicolon separated, field names on line 1.
class TextSemicolonKeys : public Text
{
    Q_OBJECT

public:
    static const QString ID;

    TextSemicolonKeys();
    explicit TextSemicolonKeys(const TextSemicolonKeys *merge);

    TextSemicolonKeys *clone() const override;

    static QString id() { return ID; }
    static Merge *create();
};

} // namespace vestra::merge
