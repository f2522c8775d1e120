// Parses arbitrary text as a label text with substitution fields and expands
// it. Input: value bytes, a NUL byte, then the text (both UTF-8).
#include "merge/Record.h"
#include "model/RawText.h"
#include "model/Variables.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    const void *nul = std::memchr(bytes, 0, size);
    const size_t split = nul ? size_t(static_cast<const char *>(nul) - bytes) : 0;
    const QString value = QString::fromUtf8(bytes, qsizetype(split));
    const size_t start = nul ? split + 1 : 0;
    const QString text = QString::fromUtf8(bytes + start, qsizetype(size - start));

    const vestra::model::RawText raw(text);
    if (raw.toString() != text)
        __builtin_trap();

    // Every field gets the value, from the record or from a variable.
    vestra::merge::Record record;
    vestra::model::Variables variables;
    for (const auto &token : raw.tokens()) {
        if (!token.isField)
            continue;
        if (token.field.fieldName().size() % 2)
            record.insert(token.field.fieldName(), value);
        else
            variables.insert(token.field.fieldName(),
                             vestra::model::Variable(vestra::model::Variable::String,
                                                     token.field.fieldName(), value));
    }
    const QString out = raw.expand(record, variables);
    const qsizetype bound = (text.size() + 1) * (value.size() + 2 * 1000 + 16);
    if (out.size() > bound)
        __builtin_trap();
    (void)raw.hasPlaceHolders();
    return 0;
}
