#pragma once

#include "merge/Text.h"

namespace vestra::merge {

// Delimited text, colon separated, numbered fields.
class TextColon : public Text
{
    Q_OBJECT

public:
    static const QString ID;

    TextColon();
    explicit TextColon(const TextColon *merge);

    TextColon *clone() const override;

    static QString id() { return ID; }
    static Merge *create();
};

} // namespace vestra::merge
