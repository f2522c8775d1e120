#pragma once

#include <QString>

namespace vestra::model {

// A template category such as labels, cards or mail.
class Category
{
public:
    Category() = default;
    Category(const QString &id, const QString &name) : mId(id), mName(name) {}

    QString id() const { return mId; }
    QString name() const { return mName; }

private:
    QString mId;
    QString mName;
};

} // namespace vestra::model
