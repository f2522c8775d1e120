#pragma once

#include <QString>

namespace vestra::merge {
class Record;
}

namespace vestra::model {

class Variables;

// A literal text, or the key of a merge field or variable.
class TextNode
{
public:
    TextNode();
    TextNode(bool isField, const QString &data);

    bool operator==(const TextNode &other) const;
    bool operator!=(const TextNode &other) const;

    bool isField() const { return mIsField; }
    void setField(bool isField) { mIsField = isField; }

    const QString &data() const { return mData; }
    void setData(const QString &data) { mData = data; }

    // The literal text, or the non-empty value of the record field or
    // variable named by the key (record first); empty otherwise.
    QString text(const merge::Record &record, const Variables &variables) const;

private:
    bool mIsField;
    QString mData;
};

} // namespace vestra::model
