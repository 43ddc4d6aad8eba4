#include "installer/download/Downloader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ext/stdio_filebuf.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <fstream>
#include <mutex>
#include <optional>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Progress.h"
#include "common/foundation/StillWorking.h"
#include "common/foundation/Stopwatch.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/download/CurlLibrary.h"
#include "installer/download/HostWatch.h"
#include "installer/download/SilentHosts.h"
#include "installer/download/TransferFailure.h"

namespace {

// How long a host may keep silent before the file's line says it is waited for: as
// long as any step goes before it shows it is still at work.
constexpr long kWaitNoticeAfterSeconds = StillWorking::after.count();


void sleepSeconds(unsigned seconds) {
    auto& t = downloader_internal::timing();
    if (t.sleep)
        t.sleep(seconds);
    else
        sleep_seconds(seconds);
}

// Creates dir and its missing parents; the errno of the first failure, or 0.
int makeDirectoryWithParents(const std::string& dir) {
    struct stat st;
    if (::stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    for (std::size_t pos = dir.find('/', 1);; pos = dir.find('/', pos + 1)) {
        const std::string prefix = pos == std::string::npos ? dir : dir.substr(0, pos);
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return errno;
        if (pos == std::string::npos) break;
    }
    if (::stat(dir.c_str(), &st) != 0) return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

// The run's proxy for one transfer; without one, libcurl takes the environment's,
// as the package manager does.
void applyProxy(CURL* handle, const DownloadProxy& proxy) {
    if (proxy.host.empty()) return;
    set_curl_option(handle, CURLOPT_PROXY, proxy.host.c_str());
    set_curl_option(handle, CURLOPT_PROXYPORT, static_cast<long>(proxy.port));
    if (!proxy.user.empty()) {
        const std::string pair = proxy.user + ":" + proxy.password;
        set_curl_option(handle, CURLOPT_PROXYUSERPWD, pair.c_str());
    }
}

// "host:port" of the run's own proxy, as a failure names it; empty without one.
std::string proxyNamed(const DownloadProxy& proxy) {
    return proxy.host.empty() ? std::string() : proxy.host + ":" + std::to_string(proxy.port);
}

}  // namespace

class ConnectionPool {
public:
    ConnectionPool() = default;
    ~ConnectionPool();
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    // The share handle, made by the first downloader that transfers: a file fetcher
    // over a local folder makes a pool too, and must not open libcurl for it.
    CURLSH* handle();

    // A transfer handle for one downloader: one that a finished downloader gave back,
    // its options reset, or a new one. libcurl makes a handle's transfer machinery
    // (a socket pair, its buffers) on its first transfer and keeps it, so a file
    // fetched through a handle of the pool does not make and drop it again; the
    // catalogue and packages are fetched as hundreds of files, each with a
    // downloader of its own.
    CURL* takeTransfer();
    void giveBack(CURL* transfer);

private:
    CURLSH* share = nullptr;
    std::mutex making;
    std::vector<CURL*> idle;  // given back, still attached to the share
    std::mutex idleLock;

    static void lock(CURL*, curl_lock_data data, curl_lock_access, void* self);
    static void unlock(CURL*, curl_lock_data data, void* self);

    // One lock for each kind of data, as libcurl asks: a pool may serve a downloader
    // on another thread than the one that made it.
    std::mutex locks[CURL_LOCK_DATA_LAST];
};

CURLSH* ConnectionPool::handle() {
    const std::lock_guard<std::mutex> guard(making);
    if (share) return share;
    share = curl_library().share_init();
    if (!share) throw keyed_error(errkind::system, msg::err_curl_init);
    const bool ready =
        curl_library().share_setopt(share, CURLSHOPT_LOCKFUNC, &ConnectionPool::lock) == CURLSHE_OK &&
        curl_library().share_setopt(share, CURLSHOPT_UNLOCKFUNC, &ConnectionPool::unlock) == CURLSHE_OK &&
        curl_library().share_setopt(share, CURLSHOPT_USERDATA, static_cast<void*>(this)) == CURLSHE_OK &&
        curl_library().share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT) == CURLSHE_OK &&
        curl_library().share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS) == CURLSHE_OK &&
        curl_library().share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION) == CURLSHE_OK;
    if (!ready) {
        curl_library().share_cleanup(share);
        share = nullptr;
        throw_curl_setup_error();
    }
    return share;
}

CURL* ConnectionPool::takeTransfer() {
    {
        const std::lock_guard<std::mutex> guard(idleLock);
        if (!idle.empty()) {
            CURL* transfer = idle.back();
            idle.pop_back();
            return transfer;
        }
    }
    return curl_library().easy_init();
}

void ConnectionPool::giveBack(CURL* transfer) {
    // Back to the state of a new handle at once: nothing of it may point into the
    // downloader that is going away (its buffers and callbacks); its connections
    // stay in the share.
    curl_library().easy_reset(transfer);
    const std::lock_guard<std::mutex> guard(idleLock);
    try {
        idle.push_back(transfer);
    } catch (...) {
        curl_library().easy_cleanup(transfer);
    }
}

// Every downloader that used the pool holds it, so the only handles still attached
// are the idle ones: they go first, then the cleanup closes the idle connections.
ConnectionPool::~ConnectionPool() {
    for (CURL* transfer : idle) curl_library().easy_cleanup(transfer);
    if (share) curl_library().share_cleanup(share);
}

void ConnectionPool::lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
    static_cast<ConnectionPool*>(self)->locks[data].lock();
}

void ConnectionPool::unlock(CURL*, curl_lock_data data, void* self) {
    static_cast<ConnectionPool*>(self)->locks[data].unlock();
}

std::shared_ptr<ConnectionPool> makeConnectionPool() { return std::make_shared<ConnectionPool>(); }

namespace {

class CurlDownloader : public Downloader {
public:
    CurlDownloader(const std::string& t, const DownloadPolicy& settings, std::shared_ptr<ConnectionPool> connections);
    ~CurlDownloader() override;
    void download(std::ostream& stream) override;

private:
    static size_t onWrite(char* data, size_t size, size_t count, void* self);
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static int onTransferInfo(void* self, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t);
    void applyCredentialsAndProxy();
    // Whether the silence has run out; until then, the waiting notice with the
    // seconds left.
    bool silenceRanOut();

    // Outlives the handle: the handle is cleaned up first, in the destructor's body.
    std::shared_ptr<ConnectionPool> pool;
    CURL* handle = nullptr;
    // libcurl's sentence of a failed try, for the debug log only. Each downloader has
    // its own: the web wizard may download on two threads.
    char errorText[CURL_ERROR_SIZE] = {0};
    std::ostream* output = nullptr;
    // A failure inside a libcurl callback: carried past libcurl and raised after the transfer.
    std::exception_ptr callbackFailure;
    // The current try's host: its address, its silence, whether it has answered.
    HostWatch host;
    // The seconds the waiting notice gave last.
    long secondsShown = -1;
};

CurlDownloader::CurlDownloader(const std::string& t, const DownloadPolicy& settings,
                               std::shared_ptr<ConnectionPool> connections)
    : Downloader(t, settings), pool(std::move(connections)) {
    handle = pool ? pool->takeTransfer() : curl_library().easy_init();
    if (!handle) throw keyed_error(errkind::system, msg::err_curl_init);
    try {
        const auto& timing = downloader_internal::timing();
        set_curl_option(handle, CURLOPT_WRITEFUNCTION, &CurlDownloader::onWrite);
        set_curl_option(handle, CURLOPT_WRITEDATA, static_cast<void*>(this));
        set_curl_option(handle, CURLOPT_HEADERFUNCTION, &CurlDownloader::onHeader);
        set_curl_option(handle, CURLOPT_HEADERDATA, static_cast<void*>(this));
        set_curl_option(handle, CURLOPT_NOPROGRESS, 0L);
        set_curl_option(handle, CURLOPT_XFERINFOFUNCTION, &CurlDownloader::onTransferInfo);
        set_curl_option(handle, CURLOPT_XFERINFODATA, static_cast<void*>(this));
        host.attach(handle);
        set_curl_option(handle, CURLOPT_FOLLOWLOCATION, 1L);
        set_curl_option(handle, CURLOPT_MAXREDIRS, 1L);
        // A mirror may be reached over ftp, but a redirect must not lead elsewhere
        // than to another web server.
        set_curl_option(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set_curl_option(handle, CURLOPT_FAILONERROR, 1L);
        set_curl_option(handle, CURLOPT_CONNECTTIMEOUT, timing.connectTimeoutSeconds);
        set_curl_option(handle, CURLOPT_LOW_SPEED_LIMIT, timing.lowSpeedLimitBytes);
        set_curl_option(handle, CURLOPT_LOW_SPEED_TIME, timing.lowSpeedTimeSeconds);
        set_curl_option(handle, CURLOPT_ERRORBUFFER, errorText);
        if (pool) set_curl_option(handle, CURLOPT_SHARE, pool->handle());
    } catch (...) {
        curl_library().easy_cleanup(handle);
        throw;
    }
}

CurlDownloader::~CurlDownloader() {
    if (!handle) return;
    if (pool)
        pool->giveBack(handle);
    else
        curl_library().easy_cleanup(handle);
}

size_t CurlDownloader::onWrite(char* data, size_t size, size_t count, void* self) {
    auto* d = static_cast<CurlDownloader*>(self);
    const size_t total = size * count;
    try {
        if (!d->output) return 0;
        d->output->write(data, static_cast<std::streamsize>(total));
        // A chunk that did not reach the stream (a full disk) is reported to libcurl
        // as not consumed, so the transfer ends with a write error instead of
        // "succeeding" with a truncated file.
        if (!*d->output) return 0;
        return total;
    } catch (...) {
        d->callbackFailure = std::current_exception();
        return 0;
    }
}

// The host answers: the waiting notice goes.
size_t CurlDownloader::onHeader(char*, size_t size, size_t count, void* self) {
    auto* d = static_cast<CurlDownloader*>(self);
    d->host.answered();
    d->bytes->label.reset();
    return size * count;
}

bool CurlDownloader::silenceRanOut() {
    if (host.ranOut()) return true;
    const long waited = host.silentSeconds();
    const long silence = downloader_internal::timing().silenceSeconds;
    // A host that answers within a moment, as almost every one does, leaves no
    // notice on the screen or in the log.
    const long left = silence - waited;
    if (waited >= kWaitNoticeAfterSeconds && left != secondsShown) {
        secondsShown = left;
        bytes->label = said(counted_key(msg::download_waiting_host, left), host.awaitedHost(), left);
    }
    return false;
}

int CurlDownloader::onTransferInfo(void* self, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
    auto* d = static_cast<CurlDownloader*>(self);
    try {
        unsigned long total = dltotal > 0 ? static_cast<unsigned long>(dltotal) : 0;
        unsigned long now = dlnow > 0 ? static_cast<unsigned long>(dlnow) : 0;
        // A server that sends more than it announced must not show more than 100%.
        if (total != 0 && now > total) now = total;
        d->bytes->value = now;
        d->bytes->total = total;
        const bool silenceExpired = d->silenceRanOut();
        d->bytes->notifyObservers(false);
        if (Progress::isTerminationPending()) return 1;
        return silenceExpired ? 1 : 0;
    } catch (...) {
        d->callbackFailure = std::current_exception();
        return 1;
    }
}

void CurlDownloader::applyCredentialsAndProxy() {
    if (!user.empty()) {
        std::string pair = user + ":" + password;
        set_curl_option(handle, CURLOPT_USERPWD, pair.c_str());
        set_curl_option(handle, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_ANY));
    }
    applyProxy(handle, proxy);
}

bool isRefusal(long code) { return code == 401 || code == 402 || code == 403 || code == 404 || code == 418; }

DownloadCause causeOf(CURLcode result) {
    switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:  // no route to the host (a refusal is told apart)
        return DownloadCause::hostDidNotAnswer;
    case CURLE_OPERATION_TIMEDOUT:
        return DownloadCause::timedOut;
    default:
        return DownloadCause::other;
    }
}

// The line names the address the try's connection went to; a URL whose host was
// not asked names none.
[[noreturn]] void raise(const std::string& url, const SilentHosts::Failure& failure, bool notAsked = false) {
    const Said line = notAsked ? said(msg::err_pkg_dwnld, url, SilentHosts::notAskedAgain(url))
                               : said(msg::err_pkg_dwnld, url + " (" + failure.peerAddress + ")", failure.reason);
    if (failure.statusRead && failure.status >= 0) {
        http_error e(errkind::mirrorRefused);
        e << line;
        e.url = url;
        e.code = failure.status;
        e.cause = failure.cause;
        e.notAsked = notAsked;
        e.awaitedUrl = url;
        throw e;
    }
    download_error e(errkind::system);
    e << line;
    e.cause = failure.cause;
    e.notAsked = notAsked;
    e.awaitedUrl = url;
    throw e;
}

}  // namespace

void Downloader::skipSilentHosts() {
    if (!silentHosts) return;
    std::optional<SilentHosts::Failure> last;
    std::string lastUrl;
    for (auto mirror = mirrors.begin(); mirror != mirrors.end();) {
        if (auto failure = silentHosts->find(*mirror)) {
            last = std::move(failure);
            lastUrl = *mirror + target;
            mirror = mirrors.erase(mirror);
        } else {
            ++mirror;
        }
    }
    if (mirrors.empty() && last) raise(lastUrl, *last, true);
}

namespace {

void CurlDownloader::download(std::ostream& stream) {
    if (mirrors.empty()) throw keyed_error(errkind::internal, msg::err_srcs_empty);
    skipSilentHosts();
    const std::streampos start = stream.tellp();
    output = &stream;
    struct Detach {
        std::ostream*& out;
        ~Detach() { out = nullptr; }
    } detach{output};
    applyCredentialsAndProxy();
    host.consult(silentHosts.get());

    std::streamoff largest = 0;
    bool statusRead = false;  // whether the most recent reading of a status succeeded
    long status = -1;
    std::string url;
    // Said by the try that failed, before any use below.
    std::optional<Said> errText;
    DownloadCause cause = DownloadCause::other;

    for (;;) {
        const unsigned long n = attempts->value;
        const size_t index = static_cast<size_t>(n % mirrors.size());
        url = mirrors[index] + target;
        set_curl_option(handle, CURLOPT_URL, url.c_str());
        host.reset();
        bytes->value = 0;
        bytes->total = 0;
        bytes->notifyObservers(false);
        errorText[0] = '\0';
        callbackFailure = nullptr;
        secondsShown = -1;
        const CURLcode result = curl_library().easy_perform(handle);
        // Gone without a line of its own: what follows (the next try, its wait, the
        // error) is drawn over it.
        bytes->label.reset();
        const std::streamoff got = stream.tellp() - start;
        Progress::checkTermination();
        if (callbackFailure && result != CURLE_WRITE_ERROR) std::rethrow_exception(callbackFailure);
        // The mirror sent the request on to a host that kept silent earlier in the
        // run: it fails as every later file of that host does, without a connection.
        if (const std::string& refused = host.refusedUrl(); !refused.empty()) {
            if (auto failure = silentHosts->find(refused)) raise(refused, *failure, true);
        }

        bool giveUp = false;
        // Nothing came back before a time-out, whether ours after the connection or
        // libcurl's (on connecting, or on a transfer too slow from its start).
        const bool silent = host.silent(result);
        // Through a proxy of the run's own, a refusal would be the proxy's.
        long osError = 0;
        const bool refused = result == CURLE_COULDNT_CONNECT && proxyNamed(proxy).empty() &&
                             curl_library().easy_getinfo(handle, CURLINFO_OS_ERRNO, &osError) == CURLE_OK &&
                             osError == ECONNREFUSED;
        cause = silent ? DownloadCause::hostSilent : refused ? DownloadCause::hostRefused : causeOf(result);
        if (result == CURLE_OK) {
            if (got >= largest) return;
            errText = transferShorterText(url);
        } else {
            if (result == CURLE_WRITE_ERROR) throw keyed_error(errkind::system, msg::err_no_space2);
            bool dropMirror = silent;
            if (url.compare(0, 4, "http") == 0) {
                long code = 0;
                statusRead = curl_library().easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK;
                if (statusRead) status = code;
                dropMirror = dropMirror || (statusRead && isRefusal(code));
            }
            logTransferDetail(result, errorText);
            errText = host.silenceReason(url);
            if (!errText)
                errText = transferFailureText(result, {host.awaitedUrl(url), proxyNamed(proxy), 0,
                                                       statusRead ? status : 0, host.hasAnswer(), refused});
            // A silent host will not answer for the run's next file either.
            if (silentHosts && silent)
                host.rememberSilence(*silentHosts, url, {cause, host.peerAddress(), *errText, statusRead, status});
            if (dropMirror) {
                mirrors.erase(mirrors.begin() + static_cast<std::ptrdiff_t>(index));
                if (mirrors.empty()) giveUp = true;
            }
        }

        if (!giveUp && (singleTry || (attempts->total != 0 && attempts->value >= attempts->total))) {
            attempts->label = *errText;
            attempts->notifyObservers(false);
            giveUp = true;
        }
        if (giveUp) {
            const SilentHosts::Failure failure{cause, host.peerAddress(), *errText, statusRead, status};
            // One that could not be reached through all the tries of this file is
            // not tried again for the next.
            if (silentHosts && cause == DownloadCause::hostDidNotAnswer) host.rememberSilence(*silentHosts, url, failure);
            // A host that did not answer, or refused, is the one named, not a mirror
            // that sent the request on to it at once.
            const bool unanswered = cause == DownloadCause::hostSilent || cause == DownloadCause::hostDidNotAnswer ||
                                    cause == DownloadCause::hostRefused;
            raise(unanswered ? host.awaitedUrl(url) : url, failure);
        }

        const unsigned wait = n == 0 ? 3 : (n == 1 ? 7 : 15);
        for (unsigned left = wait; left > 0; --left) {
            attempts->label = transferRetryText(*errText, left);
            attempts->notifyObservers(false);
            Progress::checkTermination();
            sleepSeconds(1);
        }
        stream.clear();
        stream.seekp(start);
        largest = std::max(largest, got);
        set_curl_option(handle, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(0));
        attempts->value += 1;
        attempts->label.reset();
        attempts->notifyObservers(false);
    }
}

}  // namespace

Downloader::Downloader(const std::string& t, const DownloadPolicy& settings)
    : target(t),
      attempts(std::make_shared<Value>(0, settings.retryCount)),
      bytes(std::make_shared<Value>(0, 0)),
      proxy(settings.proxy) {}

Downloader::~Downloader() = default;

std::unique_ptr<Downloader> Downloader::create(const std::string& target, const DownloadPolicy& settings,
                                               std::shared_ptr<ConnectionPool> pool) {
    return std::unique_ptr<Downloader>(new CurlDownloader(target, settings, std::move(pool)));
}

void Downloader::addMirror(const std::string& base) {
    if (!base.empty() && base.back() == '/')
        mirrors.push_back(base);
    else
        mirrors.push_back(base + "/");
}

void Downloader::setAuth(const std::string& u, const std::string& p) {
    user = u;
    password = p;
}

void Downloader::downloadToFile(const std::string& path) {
    const std::string dir = path_dirname(path);
    if (!dir.empty()) {
        const int failure = makeDirectoryWithParents(dir);
        if (failure != 0) {
            throw keyed_error(errkind::system, msg::err_download_mkdir, dir, std::strerror(failure));
        }
    }
    // The file is made new, never opened through what stands at its name: in a folder
    // that others may write, a link planted there beforehand would make the installer,
    // as root, truncate and fill whatever it leads to. A file left by an earlier try is
    // replaced; a link is refused and left as it is.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) throw keyed_error(errkind::system, msg::err_filewrite1, path, std::strerror(ELOOP));
        if (S_ISDIR(st.st_mode)) throw keyed_error(errkind::system, msg::err_filewrite1, path, std::strerror(EISDIR));
        ::unlink(path.c_str());
    }
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd) {
        const int saved = errno;
        throw keyed_error(errkind::system, msg::err_filewrite1, path, std::strerror(saved));
    }
    // The buffer owns the descriptor from here and closes it.
    __gnu_cxx::stdio_filebuf<char> buffer(fd.release(), std::ios::out | std::ios::binary);
    std::ostream out(&buffer);
    download(out);
    // The last buffered bytes reach the disk only now: a full disk may show here.
    out.flush();
    if (!buffer.close() || out.fail()) throw keyed_error(errkind::system, msg::err_no_space2);
}

namespace {
struct UrlSink {
    std::vector<char> data;
};

size_t onUrlWrite(char* chunk, size_t size, size_t count, void* self) {
    auto* sink = static_cast<UrlSink*>(self);
    if (sink->data.size() > 1048576) return 0;
    sink->data.insert(sink->data.end(), chunk, chunk + size * count);
    return size * count;
}

// The hosts that stayed silent for a URL fetched alone: a summary page asks one
// product icon after another, often of one host, and the web wizard waits for each.
// Kept for the life of the process, not of one run: the web back end serves every run
// of its wizard from one process, and an icon host that kept silent is not asked again
// until the installer starts anew.
SilentHosts& silentUrlHosts() {
    static SilentHosts hosts;
    return hosts;
}
}  // namespace

std::vector<char> downloadUrl(const std::string& url, const DownloadProxy& proxy) {
    if (url.empty()) throw OM_INTERNAL_ERROR();
    if (silentUrlHosts().find(url))
        throw keyed_error(errkind::system, msg::err_pkg_dwnld, url, SilentHosts::notAskedAgain(url));
    CURL* handle = curl_library().easy_init();
    if (!handle) throw keyed_error(errkind::system, msg::err_curl_init);
    struct Cleanup {
        CURL* h;
        ~Cleanup() { curl_library().easy_cleanup(h); }
    } cleanup{handle};
    UrlSink sink;
    HostWatch host;
    char errorText[CURL_ERROR_SIZE] = {0};
    const auto& timing = downloader_internal::timing();
    set_curl_option(handle, CURLOPT_URL, url.c_str());
    set_curl_option(handle, CURLOPT_WRITEFUNCTION, &onUrlWrite);
    set_curl_option(handle, CURLOPT_WRITEDATA, static_cast<void*>(&sink));
    set_curl_option(handle, CURLOPT_ERRORBUFFER, errorText);
    // The web wizard's single-threaded back end waits for this call: a silent or
    // stalled server must not freeze it, and an icon URL from the catalogue must not
    // reach local files or other protocols.
    set_curl_option(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // An error status brings the server's error page, not the icon: it is a failure,
    // so that the page shows its default icon rather than a broken image.
    set_curl_option(handle, CURLOPT_FAILONERROR, 1L);
    host.attach(handle);
    set_curl_option(handle, CURLOPT_HEADERFUNCTION, &HostWatch::onHeader);
    set_curl_option(handle, CURLOPT_HEADERDATA, static_cast<void*>(&host));
    set_curl_option(handle, CURLOPT_NOPROGRESS, 0L);
    set_curl_option(handle, CURLOPT_XFERINFOFUNCTION, &HostWatch::onTransferInfo);
    set_curl_option(handle, CURLOPT_XFERINFODATA, static_cast<void*>(&host));
    set_curl_option(handle, CURLOPT_CONNECTTIMEOUT, timing.connectTimeoutSeconds);
    set_curl_option(handle, CURLOPT_LOW_SPEED_LIMIT, timing.lowSpeedLimitBytes);
    set_curl_option(handle, CURLOPT_LOW_SPEED_TIME, timing.lowSpeedTimeSeconds);
    applyProxy(handle, proxy);
    const CURLcode result = curl_library().easy_perform(handle);
    if (result == CURLE_OK) return std::move(sink.data);
    if (result == CURLE_WRITE_ERROR) throw keyed_error(errkind::system, msg::err_no_space2);
    logTransferDetail(result, errorText);
    std::optional<Said> text = host.silenceReason(url);
    if (!text) {
        long status = 0;
        if (curl_library().easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK) status = 0;
        text = transferFailureText(result, {host.awaitedUrl(url), proxyNamed(proxy), 0, status, host.hasAnswer()});
    }
    // A host that did not answer will not answer the next icon either; one that
    // answered, if only with a refusal, may.
    if (host.silent(result))
        host.rememberSilence(silentUrlHosts(), url, {DownloadCause::hostSilent, host.peerAddress(), *text, false, 0});
    throw keyed_error(errkind::system, msg::err_pkg_dwnld, url, *text);
}
