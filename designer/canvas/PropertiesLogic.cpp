/*
 * Supplies the orientation choice and the label markup for product properties, escaping names and
 * linking only web addresses.
 */
#include "canvas/PropertiesLogic.h"

#include "model/Db.h"

#include <QUrl>

namespace vestra {

// Index 0 is the wide orientation, 1 the tall one; squares stay at 0. For 4 x 6, unrotated gives 1
// and rotated gives 0, and rotationForOrientation reverses this.
int orientationIndex(model::Distance w, model::Distance h, bool rotated)
{
    if (w == h)
        return 0;
    if (w > h)
        return rotated ? 1 : 0;
    return rotated ? 0 : 1;
}

bool rotationForOrientation(model::Distance w, model::Distance h, int index)
{
    if (w > h)
        return index == 1;
    if (w < h)
        return index == 0;
    return false;
}

namespace {

// Escaped for text and for a single-quoted attribute.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

} // namespace

QString linkOrText(const QString &url, const QString &text)
{
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    // Other schemes, or a missing host, fall through to plain text. Both values go through one arg
    // call, so a %2F in the encoded URL is not mistaken for marker %2.
    if (parsed.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !parsed.host().isEmpty())
        return QStringLiteral("<a href='%1'>%2</a>")
            .arg(escaped(QString::fromUtf8(parsed.toEncoded())), escaped(text));
    return escaped(text);
}

QString vendorLabelText(const QString &brand)
{
    // Unknown vendors, and known ones without a URL, show the given brand unlinked.
    if (model::Db::isVendorNameKnown(brand)) {
        const model::Vendor vendor = model::Db::lookupVendorFromName(brand);
        if (!vendor.url().isEmpty())
            return linkOrText(vendor.url(), vendor.name());
    }
    return escaped(brand);
}

QString partLabelText(const model::Template &tmplate)
{
    if (!tmplate.productUrl().isEmpty())
        return linkOrText(tmplate.productUrl(), tmplate.part());
    return escaped(tmplate.part());
}

} // namespace vestra
