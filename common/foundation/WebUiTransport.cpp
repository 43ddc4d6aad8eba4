#include "common/foundation/WebUiTransport.h"

#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <tinyxml.h>
#include <unistd.h>

#include <sys/time.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Progress.h"
#include "common/foundation/Text.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"

const char* const WebUiTransport::socketPath = "/tmp/omnisetup_webui_socket";
const std::size_t WebUiTransport::maxRequestLength = 3UL * 1024 * 1024;
const std::size_t WebUiTransport::maxRequestMarkup = 262144;

std::size_t WebUiTransport::markupCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '<') +
                                    std::count(text.begin(), text.end(), '='));
}

error WebUiTransport::requestTooLarge() {
    return keyed_error(errkind::user, msg::err_webui_request_too_large, maxRequestLength);
}

error WebUiTransport::requestTooDense() {
    return keyed_error(errkind::user, msg::err_webui_request_too_dense, maxRequestMarkup);
}

WebUiTransport::noAnswer::noAnswer(bool nobodyListens) : error(errkind::systemTransient), nobodyListens(nobodyListens) {}

namespace {

WebUiTransport::rep* instance = nullptr;
int users = 0;
std::chrono::milliseconds waitLimit = std::chrono::seconds(1800);
// The page server writes a request at once; a client that opens a connection and
// then goes quiet must not hold the only connection the server reads.
std::chrono::milliseconds connectionLimit = std::chrono::seconds(10);

// The catalogue text of a socket call that failed, with the system's reason.
error setup_error(MessageKey key) {
    const int cause = errno;
    return keyed_error(errkind::systemTransient, key, std::strerror(cause));
}

// Set once before the page server's threads start, read by each request.
std::atomic<long long> connectDeadlineMs{WebUiTransport::Deadlines().connect.count()};
std::atomic<long long> writeDeadlineMs{WebUiTransport::Deadlines().write.count()};
std::atomic<long long> answerDeadlineMs{WebUiTransport::Deadlines().answer.count()};

using Clock = std::chrono::steady_clock;

WebUiTransport::noAnswer no_answer(const Said& text, bool nobodyListens = false) {
    WebUiTransport::noAnswer e(nobodyListens);
    e << text;
    return e;
}

long long seconds_of(long long ms) { return (ms + 999) / 1000; }

// What is left of a deadline, at least a millisecond while it has not passed.
long long left_ms(Clock::time_point deadline) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
}

// A blocking connect or send on the socket waits at most this long (a connect to a
// listener whose backlog is full, a send to a back end that does not read).
bool set_send_timeout(int fd, long long ms) {
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(ms / 1000);
    tv.tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
    return ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) == 0;
}

enum class Frame { incomplete, complete, bad, tooLong };

// Reads the framing of buffer: white space, a decimal length, one separator and
// the payload. payloadStart is set once the separator is in; announced is the length
// as far as it is read (beyond maxRequestLength for tooLong).
Frame parse_frame(const std::string& buffer, std::size_t& payloadStart, std::size_t* announced = nullptr) {
    std::size_t i = 0;
    while (i < buffer.size() && is_space(buffer[i])) ++i;
    if (i > 64) return Frame::bad;
    if (i == buffer.size()) return Frame::incomplete;
    if (buffer[i] < '0' || buffer[i] > '9') return Frame::bad;
    std::size_t length = 0;
    while (i < buffer.size() && buffer[i] >= '0' && buffer[i] <= '9') {
        length = length * 10 + static_cast<std::size_t>(buffer[i] - '0');
        if (announced) *announced = length;
        if (length > WebUiTransport::maxRequestLength) return Frame::tooLong;
        ++i;
    }
    if (i == buffer.size()) return Frame::incomplete;
    payloadStart = i + 1;
    const std::size_t got = buffer.size() - payloadStart;
    if (got < length) return Frame::incomplete;
    return got == length ? Frame::complete : Frame::bad;
}

// What follows the length and its separator; the client does not hold the sender
// to the announced length.
std::string payload_of(const std::string& buffer) {
    std::size_t i = 0;
    while (i < buffer.size() && is_space(buffer[i])) ++i;
    while (i < buffer.size() && buffer[i] >= '0' && buffer[i] <= '9') ++i;
    if (i < buffer.size()) ++i;
    return buffer.substr(i);
}

std::string frame(const std::string& text) { return std::to_string(text.size()) + "\n" + text; }

// The socket's path lies in a folder every local user may write to: whatever is there
// before the installer binds is looked at without following it, and only a socket an
// earlier installer (root) left, on which nobody listens any more, is taken away.
std::string user_name(uid_t uid) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
        return std::string(found->pw_name) + " (uid " + std::to_string(uid) + ")";
    return "uid " + std::to_string(uid);
}

bool someone_listens(const sockaddr_un& addr) {
    UniqueFd probe(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!probe) return true;  // cannot tell: leave it
    if (::connect(probe.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) return true;
    return errno != ECONNREFUSED;
}

// What stands in the way is a said text of its own (a symbolic link and its owner, a
// socket another program listens on), told inside the one sentence of the refusal.
error socket_path_error(const Said& what) {
    return keyed_error(errkind::blockedStart, msg::err_webui_socket_blocked, WebUiTransport::socketPath, what.text());
}

sockaddr_un socket_address();

void clear_socket_path() {
    struct stat st {};
    if (::lstat(WebUiTransport::socketPath, &st) != 0) {
        if (errno == ENOENT) return;
        throw socket_path_error(said(msg::err_webui_socket_unexaminable, std::strerror(errno)));
    }
    const std::string owner = user_name(st.st_uid);
    if (S_ISLNK(st.st_mode)) {
        std::vector<char> target(4096);
        const ssize_t n = ::readlink(WebUiTransport::socketPath, target.data(), target.size() - 1);
        if (n < 0) throw socket_path_error(said(msg::err_webui_socket_link, owner));
        throw socket_path_error(
            said(msg::err_webui_socket_link_to, std::string(target.data(), static_cast<std::size_t>(n)), owner));
    }
    if (S_ISDIR(st.st_mode)) throw socket_path_error(said(msg::err_webui_socket_directory, owner));
    if (S_ISREG(st.st_mode)) throw socket_path_error(said(msg::err_webui_socket_file, owner));
    if (!S_ISSOCK(st.st_mode)) throw socket_path_error(said(msg::err_webui_socket_special, owner));
    if (st.st_uid != 0) throw socket_path_error(said(msg::err_webui_socket_foreign, owner));
    const sockaddr_un addr = socket_address();
    if (someone_listens(addr)) throw socket_path_error(said(msg::err_webui_socket_listened));
    DebugLog() << "Removing the stale web interface socket " << WebUiTransport::socketPath;
    if (::unlink(WebUiTransport::socketPath) != 0 && errno != ENOENT)
        throw socket_path_error(said(msg::err_webui_socket_unremovable, std::strerror(errno)));
}

sockaddr_un socket_address() {
    sockaddr_un addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, WebUiTransport::socketPath, sizeof addr.sun_path - 1);
    return addr;
}

}  // namespace

class WebUiTransport::tcp : public WebUiTransport::rep {
public:
    explicit tcp(bool server) {
        if (server) setUpServer();
    }

    ~tcp() override {
        connection.reset();
        if (listener) {
            if (listener.closeChecked() != 0)
                DebugLog() << "ERROR: close WebUiTransport socket: " << std::strerror(errno);
            // A forked child (the page server) holds a copy of this transport; its end
            // must not take the socket file away from the installer that serves it.
            if (::getpid() == owner) ::unlink(socketPath);
        }
    }

    void wait() override {
        dropConnection();
        buffer.clear();
        refused = false;
        for (;;) {
            // While a connection is open only it is watched: the next client waits in
            // the backlog instead of making the listener ready over and over.
            struct pollfd pfd = {connection ? connection.get() : listener.get(), POLLIN, 0};
            const auto limit = connection ? std::min(waitLimit, connectionLimit) : waitLimit;
            int ready = ::poll(&pfd, 1, static_cast<int>(limit.count()));
            if (ready < 0) {
                if (errno == EINTR) {
                    Progress::checkTermination();
                    continue;
                }
                throw keyed_error(errkind::system, msg::err_webui_poll, std::strerror(errno));
            }
            if (ready == 0 && connection && limit < waitLimit) {
                DebugLog() << "ERROR: read xml_command to buf: no data for "
                                << std::chrono::duration_cast<std::chrono::seconds>(limit).count()
                                << " seconds, connection dropped";
                dropConnection();
                buffer.clear();
                continue;
            }
            if (ready == 0) throw WebUiTransport::timeout();

            if (connection) {
                if (readRequestPart()) return;
            } else if (pfd.revents & POLLIN) {
                connection.reset(::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
                if (!connection) DebugLog() << "ERROR: in accept webui client: " << std::strerror(errno);
            } else {
                DebugLog() << "WARNING: what's going on here???";
            }
        }
    }

    std::string getRequest() override {
        if (refused) throw WebUiTransport::requestTooLarge();
        std::size_t start = 0;
        if (parse_frame(buffer, start) != Frame::complete) return std::string();
        std::string request = buffer.substr(start);
        if (WebUiTransport::markupCount(request) > WebUiTransport::maxRequestMarkup)
            throw WebUiTransport::requestTooDense();
        return request;
    }

    void sendAnswer(const std::string& text) override {
        if (!connection) {
            // The answer's text is not logged: what it may hold is for its sender to mask.
            DebugLog() << "Warning: XML answer is already sent (try to send " << text.size() << " bytes)";
            return;
        }
        const std::string bytes = frame(text);
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::send(connection.get(), bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                DebugLog() << "ERROR: write to xml_fd: " << std::strerror(errno);
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        if (::shutdown(connection.get(), SHUT_WR) != 0)
            DebugLog() << "ERROR: complete write to xml_fd: " << std::strerror(errno);
        if (connection.closeChecked() != 0) DebugLog() << "ERROR: close xml_fd: " << std::strerror(errno);
    }

    std::string request(const std::string& text) override {
        const long long connectMs = connectDeadlineMs.load(), writeMs = writeDeadlineMs.load(),
                        answerMs = answerDeadlineMs.load();
        UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (!fd) throw setup_error(msg::err_webui_socket_create);
        sockaddr_un addr = socket_address();
        set_send_timeout(fd.get(), connectMs);
        if (::connect(fd.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            const int cause = errno;
            if (cause == EAGAIN || cause == EINPROGRESS)
                throw no_answer(said(msg::err_webui_connect_timeout, seconds_of(connectMs)));
            throw no_answer(said(msg::err_webui_connect, std::strerror(cause)),
                            cause == ENOENT || cause == ECONNREFUSED);
        }
        const std::string bytes = frame(text);
        const Clock::time_point writeDeadline = Clock::now() + std::chrono::milliseconds(writeMs);
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const long long left = left_ms(writeDeadline);
            if (left <= 0 || !set_send_timeout(fd.get(), left))
                throw no_answer(said(msg::err_webui_write_timeout, seconds_of(writeMs)));
            const ssize_t n = ::send(fd.get(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;  // the deadline decides
            // A server that refuses a request by its length answers before reading it
            // and closes: its answer waits to be read.
            if (n < 0 && (errno == EPIPE || errno == ECONNRESET) && sent > 0) break;
            if (n <= 0) throw no_answer(said(msg::err_webui_write, std::strerror(errno)));
            sent += static_cast<std::size_t>(n);
        }
        if (sent == bytes.size() && ::shutdown(fd.get(), SHUT_WR) != 0)
            throw no_answer(said(msg::err_webui_write, std::strerror(errno)));
        // The answer's own buffer: the page server asks from several threads at once.
        std::string answerBytes;
        const Clock::time_point answerDeadline = Clock::now() + std::chrono::milliseconds(answerMs);
        // The page server asks from its HTTP library's threads, whose stacks are small.
        char buf[4096];
        for (;;) {
            const long long left = left_ms(answerDeadline);
            if (left <= 0) throw no_answer(said(msg::err_webui_answer_timeout, seconds_of(answerMs)));
            pollfd pfd{fd.get(), POLLIN, 0};
            const int ready = ::poll(&pfd, 1, static_cast<int>(std::min<long long>(left, 60000)));
            if (ready < 0 && errno == EINTR) continue;
            if (ready < 0) throw no_answer(said(msg::err_webui_read, std::strerror(errno)));
            if (ready == 0) continue;
            ssize_t got = ::read(fd.get(), buf, sizeof buf);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                // After a refused request the reset follows the answer.
                if (errno != ECONNRESET || sent == bytes.size() || answerBytes.empty())
                    std::fprintf(stderr, "ERROR reading from socket: %s\n", std::strerror(errno));
                break;
            }
            if (got == 0) break;
            answerBytes.append(buf, static_cast<std::size_t>(got));
        }
        // The installer ended (or dropped the connection) before it answered.
        if (answerBytes.empty()) throw no_answer(said(msg::err_webui_no_answer));
        std::string answer = payload_of(answerBytes);
        if (::shutdown(fd.get(), SHUT_RD) != 0 && errno != ENOTCONN) {
            throw setup_error(msg::err_webui_read);
        }
        if (fd.closeChecked() != 0) throw setup_error(msg::err_webui_close);
        return answer;
    }

    void dropServer() override {
        connection.reset();
        // The socket file stays: it is the serving process's (see the destructor).
        listener.reset();
    }

private:
    // Runs in the constructor only: when it throws, the members close what it opened.
    void setUpServer() {
        owner = ::getpid();
        listener.reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (!listener) throw setup_error(msg::err_webui_socket_create);
        clear_socket_path();
        sockaddr_un addr = socket_address();
        // Owner-only from the moment the file exists; then exactly 0600, as for every
        // file of the installer that another user must not touch.
        mode_t old = ::umask(077);
        int rc = ::bind(listener.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::umask(old);
        if (rc != 0 || ::chmod(socketPath, 0600) != 0) {
            throw setup_error(msg::err_webui_socket_bind);
        }
        if (::listen(listener.get(), 2) != 0) {
            error e = setup_error(msg::err_webui_socket_listen);
            ::unlink(socketPath);
            throw e;
        }
    }

    void dropConnection() { connection.reset(); }

    // One read on the open connection; true once a whole request is in, or once its
    // length says it is too long to be read (the answer then refuses it).
    bool readRequestPart() {
        readBuffer.resize(65536);
        ssize_t n = ::read(connection.get(), readBuffer.data(), readBuffer.size());
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) return false;
            DebugLog() << "ERROR: read xml_command to buf: " << std::strerror(errno);
            dropConnection();
            buffer.clear();
            return false;
        }
        if (n == 0) {
            // The client is gone before its request was whole: nothing will complete it.
            DebugLog() << "ERROR: read xml_command to buf: connection closed after " << buffer.size()
                            << " bytes of an incomplete request";
            dropConnection();
            buffer.clear();
            return false;
        }
        buffer.append(readBuffer.data(), static_cast<std::size_t>(n));
        std::size_t start = 0, announced = 0;
        switch (parse_frame(buffer, start, &announced)) {
            case Frame::incomplete:
                return false;
            case Frame::tooLong:
                // The rest is never read: the refusal goes back at once, and the client
                // reads it after its write has failed on the closed connection.
                DebugLog() << "ERROR: read xml_command to buf: a request of " << announced
                                << " bytes or more is refused";
                refused = true;
                buffer.clear();
                return true;
            case Frame::bad:
                DebugLog() << "ERROR: read xml_command to buf: request without a valid length, connection dropped";
                dropConnection();
                buffer.clear();
                return false;
            case Frame::complete:
                break;
        }
        if (::shutdown(connection.get(), SHUT_RD) != 0)
            DebugLog() << "ERROR: complete read of xml_command: " << std::strerror(errno);
        return true;
    }

    UniqueFd listener;
    UniqueFd connection;
    pid_t owner = 0;  // the process that bound the socket file
    std::string buffer;
    std::vector<char> readBuffer;
    bool refused = false;  // the last request announced more than maxRequestLength
};

// ---------------------------------------------------------------- handles

WebUiTransport::WebUiTransport(int mode) {
    if (!instance) instance = new tcp(mode == server);
    ++users;
}

WebUiTransport::WebUiTransport(const WebUiTransport&) { ++users; }

WebUiTransport::~WebUiTransport() { release(); }

void WebUiTransport::release() {
    if (users > 0 && --users == 0) {
        delete instance;
        instance = nullptr;
    }
}

void WebUiTransport::wait() {
    if (!instance) throw OM_INTERNAL_ERROR();
    instance->wait();
}

std::string WebUiTransport::getRequest() {
    if (!instance) throw OM_INTERNAL_ERROR();
    return instance->getRequest();
}

void WebUiTransport::sendAnswer(const TiXmlNode& document) {
    if (!instance) throw OM_INTERNAL_ERROR();
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    document.Accept(&printer);
    instance->sendAnswer(printer.CStr());
}

std::string WebUiTransport::request(const std::string& text) {
    if (!instance) throw OM_INTERNAL_ERROR();
    return instance->request(text);
}

bool WebUiTransport::isMessageComplete(const std::string& buffer) {
    std::size_t start = 0;
    return parse_frame(buffer, start) == Frame::complete;
}

void WebUiTransport::setWaitLimitForTesting(std::chrono::milliseconds limit) { waitLimit = limit; }

void WebUiTransport::setClientDeadlines(const Deadlines& deadlines) {
    connectDeadlineMs = deadlines.connect.count();
    writeDeadlineMs = deadlines.write.count();
    answerDeadlineMs = deadlines.answer.count();
}

WebUiTransport::Deadlines WebUiTransport::clientDeadlines() {
    Deadlines deadlines;
    deadlines.connect = std::chrono::milliseconds(connectDeadlineMs.load());
    deadlines.write = std::chrono::milliseconds(writeDeadlineMs.load());
    deadlines.answer = std::chrono::milliseconds(answerDeadlineMs.load());
    return deadlines;
}

void WebUiTransport::dropInheritedServer() {
    if (instance) instance->dropServer();
}
