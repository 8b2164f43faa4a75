// The network module: HTTP GET of a short text (see kit/http.h), on Debian's libcurl.
//
// One network thread runs a curl multi handle for every request of the program. The
// GUI thread only hands requests over and takes the answers back, as queued calls:
// nothing a server sends is read or parsed on the GUI thread, so nothing it sends
// can stall the window or grow its stack. A request whose owner goes, and every
// request when the program quits, is cancelled through a flag that the transfer
// sees and a wake-up of the thread's wait (curl_multi_wakeup), so the thread lets go
// of it at once; quitting then joins the thread. Where the system gives no thread (the
// user's process limit reached), the request fails, and the next one tries again.
//
// Redirects are followed here rather than by curl, so that the one deadline, the
// header cap, the schemes and "never from https down to http" are checked for each
// hop before any request is sent to it.
//
// Proxies: where curl's own variables name one for a hop (http_proxy for http,
// https_proxy or HTTPS_PROXY for https, all_proxy or ALL_PROXY for both; no_proxy and
// NO_PROXY leave hosts out), curl uses it. Otherwise the desktop's proxy for the hop
// is asked of Qt, which on Debian asks libproxy: its settings (GNOME, KDE, a proxy
// script), and variables curl does not read for the hop (HTTP_PROXY, or http_proxy
// for an https address, in libproxy's own reading). That lookup may fetch a proxy
// script without deadline or cancel, so it runs in a process of its own
// (kelvara-proxyquery, beside this module), waited for on this thread with the
// transfers. It gets the address as its argument and only the standard descriptors
// (none of curl's sockets), and it ends:
// - when it has written its answer, by itself, without running its libraries'
//   destructors;
// - at the hop's deadline, a cancel, the quit or this thread's end, by SIGKILL from
//   here; its exit is collected without waiting (see reap());
// - when the program ends any other way (killed, crashed), by the SIGKILL it asks to
//   get when this thread ends; and should the program end while it still loads, before
//   it can ask, by its own check that its parent is still the program;
// - when it holds more memory than any proxy script needs, by itself.
// A hop whose proxy it cannot tell fails rather than go past the desktop's proxy: its
// address too long to be given to it, no process or descriptor to be had for it now,
// or a lookup that ends without its answer line (named once). Where it cannot start
// at all (its program missing, not executable, not a program), hops go without the
// desktop's proxy, with one warning.

#include <curl/curl.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QUrl>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "kit/httpentry.h"

using kit::HttpDone;

namespace {

constexpr int kMaxRedirects = 10;
constexpr const char* kUserAgent = "Mozilla/5.0";
constexpr const char* kProtocols = "http,https";
// The longest the thread waits on its transfers without a wake-up; curl's own timers
// and the transfers' deadlines wake it sooner. Without transfers it sleeps until it
// is given one.
constexpr int kPollMs = 1000;
// The program that asks for the desktop's proxy, beside this module.
constexpr const char* kProxyQuery = "kelvara-proxyquery";
// More than any proxy address it prints.
constexpr qsizetype kMaxProxyAnswer = 4096;

class Owner;

// One request. The GUI thread makes it and hands it to the network thread, which
// alone touches it from then on, but for `cancelled` (any thread) and `owner` (the
// GUI thread only).
struct Transfer {
    QUrl url;
    QDeadlineTimer deadline;
    qint64 maxBody = 1;
    qint64 maxHeaders = 0;
    std::atomic<bool> cancelled{false};
    Owner* owner = nullptr;

    // The network thread's.
    CURL* easy = nullptr;
    // The desktop's proxy lookup for the hop about to be sent, while it runs: its
    // process and the read end of its output.
    pid_t lookup = 0;
    int lookupOut = -1;
    QByteArray lookupAnswer;
    int redirects = 0;
    QByteArray body;
    bool capped = false;     // the body reached the cap, where it is complete
    qint64 headerBytes = 0;  // of the current response, its interim heads included
    QByteArray location;
    bool redirect = false;   // a 3xx head with a Location has ended
    bool headEnded = false;  // the answer's head (not an interim one) has ended
};

// Set by tests only (kelvara_http_test_authority): the certificate file that https
// peers are verified against instead of the system's authorities.
std::mutex testAuthorityMutex;
QByteArray testAuthority;

// Set by tests only (kelvara_http_test_thread): an error that the next start of the
// network thread fails with.
std::atomic<int> testThreadStartError{0};

class Network {
  public:
    static Network& instance() {
        // Never destroyed: the thread is joined by the application's end (stop()).
        static auto* network = new Network;
        return *network;
    }

    // GUI thread: hands a request over, starting the thread when it is not running.
    void start(std::shared_ptr<Transfer> transfer) {
        if (!hub_) {
            hub_ = new QObject;
            // The program's end: at the event loop's end (quitting), and at the
            // application's destruction for programs whose loop never ran (tests).
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, hub_, [] { instance().stop(); });
            qAddPostRoutine([] {
                Network& network = instance();
                network.stop();
                delete network.hub_;
                network.hub_ = nullptr;
            });
        }
        {
            std::lock_guard lock(mutex_);
            if (thread_.joinable() || startThreadLocked()) {
                incoming_.push_back(std::move(transfer));
                wakeLocked();
                return;
            }
        }
        // No thread to be had now (the user's process limit reached): this request
        // fails, as a hop that cannot be sent does, and the next one tries again.
        answer(std::move(transfer), false);
    }

    // Any thread: the thread looks at its requests again now.
    void wake() {
        std::lock_guard lock(mutex_);
        wakeLocked();
    }

    // GUI thread: ends every transfer and joins the thread. Requests still waiting
    // are answered as failed (when an event loop runs again).
    void stop() {
        {
            std::lock_guard lock(mutex_);
            if (!thread_.joinable())
                return;
            stopping_ = true;
            wakeLocked();
        }
        thread_.join();
    }

  private:
    Network() = default;

    // Starts the thread; false when the system gives none now.
    bool startThreadLocked() {
        stopping_ = false;
        try {
            if (const int error = testThreadStartError.exchange(0))
                throw std::system_error(error, std::generic_category());
            thread_ = std::thread([this] { run(); });
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }

    void wakeLocked() {
        if (multi_)
            curl_multi_wakeup(multi_);
        idle_.notify_all();
    }
    void run();
    bool begin(CURLM* multi, Transfer& t);
    bool hop(CURLM* multi, Transfer& t);
    static bool send(CURLM* multi, Transfer& t, const QByteArray& proxy);
    bool follow(CURLM* multi, Transfer& t);
    static void end(CURLM* multi, Transfer& t);
    void answer(std::shared_ptr<Transfer> t, bool ok);

    std::mutex mutex_;              // guards incoming_, stopping_, multi_ and thread_
    std::condition_variable idle_;  // the thread's wait while it has no transfer
    std::vector<std::shared_ptr<Transfer>> incoming_;
    bool stopping_ = false;
    CURLM* multi_ = nullptr;  // while the thread runs
    std::thread thread_;
    QObject* hub_ = nullptr;  // GUI thread: where answers are delivered
};

// The request's stand-in in its context (the context's child): the context's end
// ends it, which cancels the request.
class Owner : public QObject {
  public:
    Owner(QObject* context, HttpDone done, std::shared_ptr<Transfer> transfer)
        : QObject(context), done_(std::move(done)), transfer_(std::move(transfer)) {
        transfer_->owner = this;
    }
    ~Owner() override {
        if (!transfer_)
            return;
        transfer_->owner = nullptr;
        transfer_->cancelled = true;
        Network::instance().wake();
    }

    // GUI thread, from the event loop: gives the answer, once, to an owner that is
    // still there. Nothing of the request is touched once done is called, so done
    // may end the context.
    static void deliver(const std::shared_ptr<Transfer>& transfer, const QByteArray& body,
                        bool ok) {
        Owner* owner = transfer->owner;
        if (!owner)
            return;
        transfer->owner = nullptr;
        owner->transfer_.reset();
        const HttpDone done = std::move(owner->done_);
        delete owner;
        done(body, ok);
    }

  private:
    HttpDone done_;
    std::shared_ptr<Transfer> transfer_;
};

// ---- curl's callbacks, on the network thread -------------------------------------

// A header line (curl hands over whole lines, the blank one that ends a head too).
size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (t->cancelled)
        return 0;
    t->headerBytes += qint64(bytes);
    if (t->headerBytes > t->maxHeaders)
        return 0;  // fails the transfer
    const QByteArray line = QByteArray::fromRawData(data, qsizetype(bytes)).trimmed();
    if (line.startsWith("HTTP/")) {  // a new head: curl has checked its status line
        t->location.clear();
        return bytes;
    }
    if (line.isEmpty()) {  // the end of a head
        // The status as curl read it from this head's status line.
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        if (status >= 100 && status < 200)
            return bytes;  // an interim answer: the real one follows
        if (status < 200 || status >= 400)
            return 0;  // an error page is no answer
        if (status >= 300 && status < 400 && !t->location.isEmpty()) {
            t->redirect = true;
            return 0;  // followed by the thread, without reading the body
        }
        t->headEnded = true;
        return bytes;
    }
    const qsizetype colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().toLower() == "location")
        t->location = line.mid(colon + 1).trimmed();
    return bytes;
}

// Body bytes: kept up to the cap, where the transfer stops and the answer is complete.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (t->cancelled)
        return 0;
    const qint64 room = t->maxBody - t->body.size();
    t->body.append(data, qsizetype(std::min<qint64>(qint64(bytes), room)));
    if (t->body.size() >= t->maxBody) {
        t->capped = true;
        return 0;  // stops the transfer
    }
    return bytes;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancelled ? 1 : 0;
}

// ---- proxies -----------------------------------------------------------------------

// Whether the environment names a proxy for the URL, in the variables curl reads for
// it (curl then uses it, no_proxy included).
bool environmentNamesProxy(const QUrl& url) {
    const auto set = [](const char* name) { return !qEnvironmentVariableIsEmpty(name); };
    if (set("all_proxy") || set("ALL_PROXY"))
        return true;
    if (url.scheme() == QLatin1String("https"))
        return set("https_proxy") || set("HTTPS_PROXY");
    return set("http_proxy");  // curl leaves HTTP_PROXY alone: a CGI server's client can set it
}

// Whether no_proxy leaves every host out: then curl uses no proxy, whatever is asked.
bool noProxyForAll() {
    const QByteArray noProxy =
        qEnvironmentVariableIsSet("no_proxy") ? qgetenv("no_proxy") : qgetenv("NO_PROXY");
    return noProxy.trimmed() == "*";
}

// Whether the desktop's proxy is to be looked up for the URL.
bool desktopMayNameProxy(const QUrl& url) {
    return !environmentNamesProxy(url) && !noProxyForAll();
}

// kelvara-proxyquery beside this module; empty when this module's place is unknown.
const QByteArray& proxyQueryProgram() {
    static const QByteArray program = [] {
        Dl_info info{};
        if (!dladdr(reinterpret_cast<void*>(&onBody), &info) || !info.dli_fname)
            return QByteArray();
        QByteArray folder(info.dli_fname);
        if (!folder.startsWith('/'))
            return QByteArray();
        folder.truncate(folder.lastIndexOf('/') + 1);
        return folder + kProxyQuery;
    }();
    return program;
}

// Set by tests only (kelvara_http_test_lookup): the program run as the lookup instead
// of kelvara-proxyquery, and an error that its next start fails with.
std::mutex testLookupMutex;
QByteArray testLookupProgram;
int testStartError = 0;

// The program run as the lookup.
QByteArray lookupProgram() {
    std::lock_guard lock(testLookupMutex);
    return testLookupProgram.isEmpty() ? proxyQueryProgram() : testLookupProgram;
}

// Set once the lookup cannot start at all (its program missing or not startable): from
// then on every hop goes without the desktop's proxy, as the one warning says, instead
// of trying again at each hop. The network thread's (a test's seam clears it).
std::atomic<bool> lookupUnavailable{false};

enum class LookupStart {
    Started,      // the hop waits for its answer
    Unavailable,  // the hop goes without the desktop's proxy
    Failed,       // the hop fails: its proxy cannot be known now
};

// Whether a start that failed with `error` fails the same way at every hop: the
// program missing, not executable or not a program. Any other failure (no process,
// memory or descriptor to be had now, or one not known to last) may pass.
bool failsAtEveryStart(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
        case ELOOP:
        case ENAMETOOLONG:  // missing
        case EACCES:
        case EPERM:  // not executable
        case ENOEXEC:
        case EISDIR:
        case ELIBBAD:  // not a program (or its loader is none)
            return true;
        default:
            return false;
    }
}

// Starts the desktop's proxy lookup for t.url.
LookupStart startLookup(Transfer& t) {
    const QByteArray program = lookupProgram();
    if (lookupUnavailable || program.isEmpty())
        return LookupStart::Unavailable;
    // A test's error fails the call that would return it: pipe2 the descriptor
    // errors, posix_spawn the others.
    int failed = 0;
    {
        std::lock_guard lock(testLookupMutex);
        failed = std::exchange(testStartError, 0);
    }
    const bool noDescriptor = failed == EMFILE || failed == ENFILE;
    int out[2];
    // No descriptor to be had now: this hop's proxy is not known, the next one's may be.
    if (noDescriptor || pipe2(out, O_CLOEXEC) != 0)
        return LookupStart::Failed;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // Nothing else of the program's: curl's sockets and wake-up pair have no
    // close-on-exec, and a connection the lookup held open would outlive its transfer.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // The program's pid, which the lookup checks is still its parent once it has armed
    // its end with it; and an http or https address, percent-encoded: never taken for
    // an option.
    QByteArray parent = QByteArray::number(getpid());
    QByteArray url = t.url.toEncoded();
    char* argv[] = {const_cast<char*>(program.constData()), parent.data(), url.data(), nullptr};
    pid_t pid = 0;
    if (!failed)
        failed = posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed) {
        close(out[0]);
        // An address longer than an argument may be (a redirect's Location, encoded),
        // or no process, memory or descriptor to be had for the lookup now: this hop's
        // proxy is not known, so it is not sent at all. The next hop tries again.
        if (!failsAtEveryStart(failed))
            return LookupStart::Failed;
        lookupUnavailable = true;
        static std::once_flag said;
        std::call_once(said, [&] {
            qWarning("kit: the desktop's proxy settings are not read: %s did not start: %s",
                     program.constData(), strerror(failed));
        });
        return LookupStart::Unavailable;
    }
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    t.lookup = pid;
    t.lookupOut = out[0];
    t.lookupAnswer.clear();
    return LookupStart::Started;
}

// Names, once in the run, a lookup that ended by itself without its answer: by a
// signal (a crash) or a failing exit (its memory bound's among them). Any thread.
void sayEndedUnanswered(const QByteArray& program, int status) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return;
    static std::once_flag said;
    std::call_once(said, [&] {
        const QByteArray how = WIFSIGNALED(status)
                                   ? "killed by signal " + QByteArray::number(WTERMSIG(status)) +
                                         " (" + QByteArray(sigdescr_np(WTERMSIG(status))) + ")"
                                   : "exit status " + QByteArray::number(WEXITSTATUS(status));
        qWarning("kit: a request failed, its proxy not known: %s ended without an answer: %s",
                 program.constData(), how.constData());
    });
}

// Collects an ended lookup's exit status without waiting for it here: a process killed
// is gone only once the kernel has freed its memory, which neither the network thread
// nor the quit waits on. One not yet gone is waited for by a thread of its own. How it
// ended is named (sayEndedUnanswered) when `unanswered` names its program.
void reap(pid_t pid, const QByteArray& unanswered) {
    int status = 0;
    int reaped = 0;
    while ((reaped = waitpid(pid, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    if (reaped == pid && !unanswered.isEmpty())
        sayEndedUnanswered(unanswered, status);
    if (reaped != 0)
        return;  // collected now (or not ours to collect)
    try {
        std::thread([pid, unanswered] {
            int status = 0;
            int reaped = 0;
            while ((reaped = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
            }
            if (reaped == pid && !unanswered.isEmpty())
                sayEndedUnanswered(unanswered, status);
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: it stays a zombie until the program ends.
    }
}

// Ends the lookup, where it runs, at once: a lookup still waiting on a proxy script
// is abandoned. One whose output ended without its answer (`unanswered`) has ended by
// itself, or soon does: the kill no longer changes how, which is named.
void endLookup(Transfer& t, bool unanswered = false) {
    if (!t.lookup)
        return;
    kill(t.lookup, SIGKILL);
    close(t.lookupOut);
    reap(t.lookup, unanswered ? lookupProgram() : QByteArray());
    t.lookup = 0;
    t.lookupOut = -1;
}

enum class LookupEnd {
    Waiting,   // no whole line yet
    Answered,  // the hop goes through the proxy it named, or none
    Failed,    // the hop fails: its proxy is not known
};

// Reads what the lookup has printed. Once it has printed its line, the proxy is in
// `proxy` (empty for none). A lookup that answers always prints a line: one whose
// output ends without a whole line (crashed, killed, ended at its memory bound) or
// runs past any answer's length tells nothing of the hop's proxy. The lookup is
// ended unless it is Waiting.
LookupEnd lookupAnswer(Transfer& t, QByteArray& proxy) {
    char buffer[512];
    ssize_t got = 0;
    for (;;) {
        got = read(t.lookupOut, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return LookupEnd::Waiting;
        if (got > 0)
            t.lookupAnswer.append(buffer, got);
        if (got <= 0 || t.lookupAnswer.contains('\n') || t.lookupAnswer.size() > kMaxProxyAnswer)
            break;
    }
    const qsizetype end = t.lookupAnswer.indexOf('\n');
    endLookup(t, end < 0 && got == 0);
    proxy.clear();
    if (end < 0)
        return LookupEnd::Failed;
    if (end == 0)
        return LookupEnd::Answered;  // an empty line: no proxy
    // A line that names no proxy we can use tells as little as none.
    const QUrl address = QUrl::fromEncoded(t.lookupAnswer.left(end), QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty() ||
        (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("socks5h")))
        return LookupEnd::Failed;
    proxy = address.toEncoded();
    return LookupEnd::Answered;
}

// ---- the network thread ------------------------------------------------------------

void Network::run() {
    static std::once_flag global;
    std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURLM* multi = curl_multi_init();
    std::vector<std::shared_ptr<Transfer>> active;
    std::vector<std::shared_ptr<Transfer>> fresh;
    {
        std::lock_guard lock(mutex_);
        multi_ = multi;
    }
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                break;
            fresh.swap(incoming_);
        }
        for (std::shared_ptr<Transfer>& t : fresh) {
            if (t->cancelled)
                continue;
            if (begin(multi, *t)) {
                active.push_back(std::move(t));
            } else {
                end(multi, *t);
                answer(std::move(t), false);
            }
        }
        fresh.clear();

        // Requests whose owner has gone end unanswered; those past the deadline fail
        // (curl's own time-out ends them too).
        std::erase_if(active, [&](const std::shared_ptr<Transfer>& t) {
            if (t->cancelled) {
                end(multi, *t);
                return true;
            }
            if (t->deadline.hasExpired()) {
                end(multi, *t);
                answer(t, false);
                return true;
            }
            return false;
        });

        // Hops whose proxy lookup has answered are sent; those whose lookup ended
        // without an answer fail.
        std::erase_if(active, [&](const std::shared_ptr<Transfer>& t) {
            QByteArray proxy;
            const LookupEnd lookup = t->lookup ? lookupAnswer(*t, proxy) : LookupEnd::Waiting;
            if (lookup == LookupEnd::Waiting ||
                (lookup == LookupEnd::Answered && send(multi, *t, proxy)))
                return false;
            end(multi, *t);
            answer(t, false);
            return true;
        });

        int running = 0;
        curl_multi_perform(multi, &running);
        std::vector<std::pair<CURL*, CURLcode>> finished;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE)
                finished.emplace_back(message->easy_handle, message->data.result);
        }
        for (const auto& [easy, result] : finished) {
            const auto it = std::find_if(active.begin(), active.end(),
                                         [easy = easy](const auto& t) { return t->easy == easy; });
            if (it == active.end())
                continue;
            std::shared_ptr<Transfer> t = *it;
            curl_multi_remove_handle(multi, easy);
            if (!t->cancelled && t->redirect && follow(multi, *t))
                continue;
            active.erase(it);
            end(multi, *t);
            // A body cut at the cap is complete; a redirect not followed is no answer,
            // nor a head that the connection's end cut short (curl takes that for one).
            const bool ok = t->headEnded && (result == CURLE_OK || t->capped);
            if (!t->cancelled)
                answer(std::move(t), ok);
        }
        if (!finished.empty())
            continue;          // a redirect may already have more to read
        if (active.empty()) {  // an idle program uses no CPU
            std::unique_lock lock(mutex_);
            idle_.wait(lock, [this] { return stopping_ || !incoming_.empty(); });
            continue;
        }
        // Waits on curl's sockets and timers, the lookups' output and their deadlines.
        std::vector<curl_waitfd> lookups;
        qint64 waitMs = kPollMs;
        for (const std::shared_ptr<Transfer>& t : active) {
            if (!t->lookup)
                continue;
            lookups.push_back({t->lookupOut, CURL_WAIT_POLLIN, 0});
            waitMs = std::min(waitMs, std::max<qint64>(t->deadline.remainingTime(), 0));
        }
        curl_multi_poll(multi, lookups.data(), unsigned(lookups.size()), int(waitMs), nullptr);
    }

    for (std::shared_ptr<Transfer>& t : active) {
        end(multi, *t);
        if (!t->cancelled)
            answer(std::move(t), false);
    }
    std::vector<std::shared_ptr<Transfer>> waiting;
    {
        std::lock_guard lock(mutex_);
        multi_ = nullptr;
        waiting.swap(incoming_);
    }
    for (std::shared_ptr<Transfer>& t : waiting) {
        if (!t->cancelled)
            answer(std::move(t), false);
    }
    curl_multi_cleanup(multi);
}

// Makes the transfer's handle and sends the first request.
bool Network::begin(CURLM* multi, Transfer& t) {
    t.easy = curl_easy_init();
    if (!t.easy)
        return false;
    CURL* easy = t.easy;
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);  // follow() does, hop by hop
    curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "identity");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    {
        std::lock_guard lock(testAuthorityMutex);
        if (!testAuthority.isEmpty()) {
            curl_easy_setopt(easy, CURLOPT_CAINFO, testAuthority.constData());
            curl_easy_setopt(easy, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
    }
    // A proxy's answer to CONNECT is not the server's head.
    curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    // Each request's connection closes with it, as the server sees at once.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    // A cancel never waits for a name lookup to finish.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    return hop(multi, t);
}

// Starts the hop to t.url within what is left of the deadline: at once, or once the
// desktop's proxy for it is known.
bool Network::hop(CURLM* multi, Transfer& t) {
    t.headerBytes = 0;
    t.location.clear();
    t.redirect = false;
    t.headEnded = false;
    t.body.clear();
    t.capped = false;
    if (t.deadline.hasExpired())
        return false;
    if (desktopMayNameProxy(t.url)) {
        switch (startLookup(t)) {
            case LookupStart::Started:
                return true;
            case LookupStart::Failed:
                return false;
            case LookupStart::Unavailable:
                break;
        }
    }
    return send(multi, t, {});
}

// Sends the request for t.url, through `proxy` (curl's own choice when empty).
bool Network::send(CURLM* multi, Transfer& t, const QByteArray& proxy) {
    const qint64 left = t.deadline.remainingTime();
    if (left <= 0)
        return false;
    curl_easy_setopt(t.easy, CURLOPT_URL, t.url.toEncoded().constData());
    curl_easy_setopt(t.easy, CURLOPT_PROXY,
                     proxy.isEmpty() ? static_cast<const char*>(nullptr) : proxy.constData());
    curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, long(left));
    return curl_multi_add_handle(multi, t.easy) == CURLM_OK;
}

// Goes on to the Location of a redirect, when it is allowed.
bool Network::follow(CURLM* multi, Transfer& t) {
    const QUrl next = t.url.resolved(QUrl::fromEncoded(t.location));
    const bool web = next.isValid() && (next.scheme() == QLatin1String("http") ||
                                        next.scheme() == QLatin1String("https"));
    // Never from https down to http, as QNetworkAccessManager's default policy.
    const bool lessSafe =
        t.url.scheme() == QLatin1String("https") && next.scheme() == QLatin1String("http");
    if (!web || lessSafe || next.host().isEmpty() || ++t.redirects > kMaxRedirects)
        return false;
    t.url = next.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    return hop(multi, t);
}

void Network::end(CURLM* multi, Transfer& t) {
    endLookup(t);
    if (!t.easy)
        return;
    curl_multi_remove_handle(multi, t.easy);  // nothing when it is not in
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
}

// Network thread, or the GUI thread for a request that finds no thread to run on:
// hands the answer to the GUI thread by a queued call, never within the caller's own.
void Network::answer(std::shared_ptr<Transfer> t, bool ok) {
    QByteArray body = ok ? std::move(t->body) : QByteArray();
    t->body = QByteArray();
    QMetaObject::invokeMethod(
        hub_, [t = std::move(t), body = std::move(body), ok] { Owner::deliver(t, body, ok); },
        Qt::QueuedConnection);
}

}  // namespace

extern "C" Q_DECL_EXPORT void kelvara_http_get(const QUrl& url, int timeoutMs, qint64 maxBody,
                                               qint64 maxHeaders, QObject* context,
                                               const HttpDone& done) {
    auto transfer = std::make_shared<Transfer>();
    transfer->deadline.setRemainingTime(std::max(timeoutMs, 0));
    transfer->url = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    transfer->maxBody = std::max<qint64>(maxBody, 1);
    transfer->maxHeaders = maxHeaders;
    // Owned by the context: when it goes first, the request goes with it, unanswered.
    new Owner(context, done, transfer);
    Network::instance().start(std::move(transfer));
}
static_assert(std::is_same_v<decltype(kelvara_http_get), kit::HttpGetEntry>);

extern "C" Q_DECL_EXPORT void kelvara_http_test_authority(const QByteArray& pemFile) {
    std::lock_guard lock(testAuthorityMutex);
    testAuthority = pemFile;
}
static_assert(std::is_same_v<decltype(kelvara_http_test_authority), kit::HttpTestAuthorityEntry>);

extern "C" Q_DECL_EXPORT void kelvara_http_test_lookup(const QByteArray& program,
                                                       int failNextStart) {
    std::lock_guard lock(testLookupMutex);
    testLookupProgram = program;
    testStartError = failNextStart;
    lookupUnavailable = false;
}
static_assert(std::is_same_v<decltype(kelvara_http_test_lookup), kit::HttpTestLookupEntry>);

extern "C" Q_DECL_EXPORT void kelvara_http_test_thread(int failNextStart) {
    Network::instance().stop();
    testThreadStartError = failNextStart;
}
static_assert(std::is_same_v<decltype(kelvara_http_test_thread), kit::HttpTestThreadEntry>);
