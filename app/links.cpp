#include "app/links.h"

#include <QDesktopServices>
#include <QRegularExpression>

#include "kit/settings.h"

namespace app {

QUrl websiteUrl() {
    const QUrl url(kit::address(QStringLiteral("address/website")).trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

QUrl supportMailUrl() {
    const QString address = kit::address(QStringLiteral("address/support")).trimmed();
    // Only a plain address: nothing that could add recipients, headers or a body.
    static const QRegularExpression plain(
        QStringLiteral("^[A-Za-z0-9._%+\\-]+@[A-Za-z0-9.\\-]+\\.[A-Za-z]{2,}$"));
    if (!plain.match(address).hasMatch())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    return url;
}

void openWebsite() {
    if (const QUrl url = websiteUrl(); url.isValid())
        QDesktopServices::openUrl(url);
}

void mailSupport() {
    if (const QUrl url = supportMailUrl(); url.isValid())
        QDesktopServices::openUrl(url);
}

}  // namespace app
