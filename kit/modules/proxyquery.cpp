// kelvara-proxyquery URL: prints the proxy that the desktop's settings name for one
// http or https address, as Qt reports it (QNetworkProxyFactory::systemProxyForQuery,
// which Debian's Qt asks libproxy), in curl's form ("http://host:port",
// "socks5h://host:port"), or an empty line for none.
//
// The network module runs it rather than asking Qt in its own process: the lookup
// may fetch a proxy script (PAC) with no deadline and no way to cancel it, and a
// lookup stuck in Qt's libproxy thread would also hold the program's exit. A
// process can be ended at once, whatever it is doing.

#include <QCoreApplication>
#include <QNetworkProxyFactory>
#include <QUrl>

#include <signal.h>
#include <sys/prctl.h>
#include <cstdio>

namespace {

QByteArray curlForm(const QNetworkProxy& proxy) {
    QUrl address;
    switch (proxy.type()) {
        case QNetworkProxy::HttpProxy:
        case QNetworkProxy::HttpCachingProxy:
            address.setScheme(QStringLiteral("http"));
            break;
        case QNetworkProxy::Socks5Proxy:
            address.setScheme(QStringLiteral("socks5h"));
            break;
        default:
            return {};
    }
    if (proxy.hostName().isEmpty())
        return {};
    address.setHost(proxy.hostName());
    address.setPort(proxy.port());
    address.setUserName(proxy.user());
    address.setPassword(proxy.password());
    return address.toEncoded();
}

}  // namespace

int main(int argc, char** argv) {
    // Ends with the thread that started it, should the program end without ending it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (argc != 2)
        return 2;
    // The address is this program's only argument; Qt is given none to read.
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    const QUrl url = QUrl::fromEncoded(argv[1], QUrl::StrictMode);
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return 2;
    const QList<QNetworkProxy> proxies =
        QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
    const QByteArray line = (proxies.isEmpty() ? QByteArray() : curlForm(proxies.first())) + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
