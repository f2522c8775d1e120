/*
 * Yields a piece of text that is either literal or looked up by key for each label, with the
 * record taking precedence over the variables.
 */
#include "model/TextNode.h"

#include "merge/Record.h"
#include "model/Variables.h"

namespace vestra::model {

TextNode::TextNode()
    : mIsField(false)
{
}

TextNode::TextNode(bool isField, const QString &data)
    : mIsField(isField), mData(data)
{
}

bool TextNode::operator==(const TextNode &other) const
{
    return mIsField == other.mIsField && mData == other.mData;
}

bool TextNode::operator!=(const TextNode &other) const
{
    return !(*this == other);
}

QString TextNode::text(const merge::Record &record, const Variables &variables) const
{
    if (!mIsField)
        return mData;
    // An empty record value counts as missing, so a variable with the same key can still supply
    // the text.
    auto entry = record.constFind(mData);
    if (entry != record.constEnd() && !entry.value().isEmpty())
        return entry.value();
    auto variable = variables.constFind(mData);
    if (variable != variables.constEnd())
        return variable.value().value();
    return QString();
}

} // namespace vestra::model
