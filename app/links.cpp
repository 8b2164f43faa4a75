/*
 * Reads addresses from the settings, checks them and hands only valid ones to the desktop. The web
 * pages share the check in webAddress, while mail has its own in supportMailUrl; both answer a
 * failed check with an empty QUrl. The open functions test isValid() on that result, so a bad
 * setting makes them do nothing.
 */
#include "app/links.h"

#include <QDesktopServices>
#include <QRegularExpression>

#include "kit/settings.h"

namespace app {

namespace {

// The setting's address when it is a web address, else an invalid URL.
QUrl webAddress(const QString& setting) {
    const QUrl url(kit::address(setting).trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A bare domain without a scheme still parses, but as a path, so isValid() alone would let it
    // through; the host and scheme tests turn it away.
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

}  // namespace

QUrl websiteUrl() {
    return webAddress(QStringLiteral("address/website"));
}

QUrl downloadUrl() {
    return webAddress(QStringLiteral("address/download"));
}

QUrl supportMailUrl() {
    const QString address = kit::address(QStringLiteral("address/support")).trimmed();
    // Only a plain address: nothing that could add recipients, headers or a body.
    static const QRegularExpression plain(
        QStringLiteral("^[A-Za-z0-9._%+\\-]+@[A-Za-z0-9.\\-]+\\.[A-Za-z]{2,}$"));
    if (!plain.match(address).hasMatch())
        return {};
    QUrl url;
    // Set as a path, the address counts as decoded text, so a '%' in it stays an ordinary
    // character.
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

void openDownloadPage() {
    if (const QUrl url = downloadUrl(); url.isValid())
        QDesktopServices::openUrl(url);
}

QUrl productUrl() {
    return webAddress(QStringLiteral("address/product"));
}

QUrl cramerUrl() {
    return webAddress(QStringLiteral("address/cramer"));
}

void openProductPage() {
    if (const QUrl url = productUrl(); url.isValid())
        QDesktopServices::openUrl(url);
}

void openCramerPage() {
    if (const QUrl url = cramerUrl(); url.isValid())
        QDesktopServices::openUrl(url);
}

}  // namespace app
