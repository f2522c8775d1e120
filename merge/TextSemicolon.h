#pragma once

#include "merge/Text.h"

namespace vestra::merge {

// Delimited text, semicolon separated, numbered fields.
class TextSemicolon : public Text
{
    Q_OBJECT

public:
    static const QString ID;

    TextSemicolon();
    explicit TextSemicolon(const TextSemicolon *merge);

    TextSemicolon *clone() const override;

    static QString id() { return ID; }
    static Merge *create();
};

} // namespace vestra::merge
