// kelvara-proxyquery PARENT URL: prints the proxy that the desktop's settings name for
// one http or https address, as Qt reports it (QNetworkProxyFactory::systemProxyForQuery,
// which Debian's Qt asks libproxy), in curl's form ("http://host:port",
// "socks5h://host:port"), or an empty line for none. PARENT is the pid of the program
// that started it. Every answer is a whole line: a lookup that ends without one (at its
// memory bound or unable to bound it, crashed) fails its hop rather than send it past
// the desktop's proxy.
//
// The network module runs it rather than asking Qt in its own process: the lookup
// may fetch a proxy script (PAC) with no deadline and no way to cancel it, and a
// lookup stuck in Qt's libproxy thread would also hold the program's exit. A
// process can be ended at once, whatever it is doing. It never outlives the program
// (it asks for SIGKILL when the thread that started it ends, and ends at once when
// the program has already gone), and a proxy script that takes memory without end
// ends it.

#include <QCoreApplication>
#include <QNetworkProxyFactory>
#include <QUrl>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <thread>

namespace {

// The most memory the lookup may hold, far above what any proxy script needs.
constexpr long kMaxResidentBytes = 256L << 20;
// How often it is looked at: a script that takes memory as fast as it can (over 1 GB/s)
// is ended within a few tens of MB past the bound.
constexpr auto kMemoryCheck = std::chrono::milliseconds(20);

// The memory this process holds (its resident pages), or 0 when unknown.
long residentBytes() {
    const int file = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 0;
    char text[128];
    const ssize_t got = read(file, text, sizeof text - 1);
    close(file);
    if (got <= 0)
        return 0;
    text[got] = 0;
    char* end = nullptr;
    std::strtol(text, &end, 10);  // the size, then the resident pages
    return std::strtol(end, nullptr, 10) * sysconf(_SC_PAGESIZE);
}

// Ends the process once it holds more than the bound. Not a limit on its address space
// or data (RLIMIT_AS, RLIMIT_DATA), which count what is reserved: the proxy-script
// runner (JavaScriptCore) reserves tens of GB as it starts and aborts under any limit
// below several GB, and a sanitizer build's shadow memory alone is larger still.
// Resident memory counts only what is used, the same in every build.
// Without a thread for the check (the user's process limit reached), the lookup ends
// unanswered rather than run unbounded, and its hop fails.
void boundMemory() {
    try {
        std::thread([] {
            for (;;) {
                if (residentBytes() > kMaxResidentBytes)
                    _exit(3);
                std::this_thread::sleep_for(kMemoryCheck);
            }
        }).detach();
    } catch (const std::system_error& e) {
        std::fprintf(stderr, "kelvara-proxyquery: its memory cannot be bounded: %s\n", e.what());
        _exit(4);
    }
}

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
    // That holds from here on only: should the program have ended while this one
    // loaded (Qt and libproxy, tens of ms), it has another parent now, and ends.
    char* end = nullptr;
    const long parent = argc == 3 ? std::strtol(argv[1], &end, 10) : 0;
    if (argc != 3 || *end || parent != long(getppid()))
        _exit(2);
    boundMemory();
    // The address is this program's only other argument; Qt is given none to read.
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    const QUrl url = QUrl::fromEncoded(argv[2], QUrl::StrictMode);
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        _exit(2);
    const QList<QNetworkProxy> proxies =
        QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
    const QByteArray line = (proxies.isEmpty() ? QByteArray() : curlForm(proxies.first())) + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    // Ends without the libraries' destructors: libproxy's thread may still run, and
    // meets them (a proxy-script runner crashes there).
    _exit(std::fflush(stdout) == 0 ? 0 : 1);
}
