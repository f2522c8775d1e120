#pragma once

#include <QString>

namespace vestra::model {

// A label vendor and its web address.
class Vendor
{
public:
    Vendor() = default;
    Vendor(const QString &name, const QString &url) : mName(name), mUrl(url) {}

    QString name() const { return mName; }
    QString url() const { return mUrl; }

private:
    QString mName;
    QString mUrl;
};

} // namespace vestra::model
