/*
 * Lets tests drive the page server from both sides: as the back end it asks and as the browser
 * that asks it. FakeBackend answers WebUiTransport requests on its own thread and records them
 * under a lock for the test thread to read. On the browser's side, get and post build the request
 * text, a connection is opened from a default or a chosen local address, exchange sends and reads,
 * and parseResponse splits the answer. Cookies are not kept between calls; the caller takes them
 * from one response and passes them to the next request. The remaining helpers prepare the
 * machine, with a private /tmp and extra loopback addresses, or run curl.
 */
#include "support_page_server.h"

#include <future>
#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <tinyxml.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>

#include "common/foundation/ShellQuote.h"
#include "common/foundation/UniqueFd.h"
#include "common/foundation/WebUiTransport.h"

namespace pagetest {

// Gives the calling thread its own mount namespace, so call it before other threads start: those
// already running keep the old one, later ones inherit the new. The root is made private
// recursively before the tmpfs is mounted, since on a shared mount the new /tmp would propagate
// back to the machine. All of this needs the privilege to mount.
void privateTmp() {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", "/tmp", "tmpfs", 0, "mode=1777") != 0) {
        std::perror("private /tmp");
        std::abort();  // never touch the machine's real /tmp
    }
}

void FakeBackend::start() {
    // 600000 ms are ten minutes. The limit is set before the thread starts, so serve opens its
    // transport and waits with it in place.
    WebUiTransport::setWaitLimitForTesting(std::chrono::milliseconds(600000));
    // Listening before start returns: a stop that comes at once (a test that asks the
    // back end nothing, on a loaded machine) finds the socket to send its stop to.
    std::promise<void> listening;
    std::future<void> ready = listening.get_future();
    // The promise lives in this stack frame and serve gets it by reference. That works because
    // start stays in ready.get() until serve has set it, and serve does not use it afterwards.
    thread = std::thread([this, &listening] { serve(listening); });
    try {
        ready.get();
    } catch (...) {
        // serve has already returned when it hands over an exception, so this does not block.
        // Without the join the thread member would stay joinable, and destroying it would end the
        // process; with it, a later stop does nothing.
        thread.join();
        throw;
    }
}

// Runs on the back end's thread and answers one request at a time, until the stop command or until
// wait throws. Only opening the transport can report a failure to start, through the promise.
void FakeBackend::serve(std::promise<void>& listening) {
    std::unique_ptr<WebUiTransport> opened;
    try {
        opened = std::make_unique<WebUiTransport>(WebUiTransport::server);
    } catch (...) {
        listening.set_exception(std::current_exception());
        return;
    }
    listening.set_value();
    WebUiTransport& transport = *opened;
    for (;;) {
        try {
            transport.wait();
        } catch (...) {
            return;
        }
        const std::string request = transport.getRequest();
        {
            // Recorded before the answer goes out, so a test that has its answer finds the request
            // in requests(). The lock covers only this step and is not held while sending.
            std::lock_guard<std::mutex> guard(lock);
            received.push_back(request);
        }
        TiXmlDocument parsed;
        parsed.Parse(request.c_str());
        // A request that does not parse or names no command gets an empty name; it is still
        // recorded and answered with status "ok".
        const TiXmlElement* command = parsed.RootElement() ? parsed.RootElement()->FirstChildElement("command") : nullptr;
        const std::string name = command && command->Attribute("value") ? command->Attribute("value") : "";
        TiXmlDocument answer;
        auto* root = new TiXmlElement("omnisetup");
        root->SetAttribute("status", "ok");
        if (name == "get_current_page") {
            auto* page = new TiXmlElement("page");
            page->SetAttribute("id", currentPage);
            root->LinkEndChild(page);
        }
        // Linking hands the nodes over to the document, which deletes them; they must not be
        // deleted here.
        answer.LinkEndChild(root);
        transport.sendAnswer(answer);
        // Checked after the answer is sent, because the client in stop() waits for one. The stop
        // command is recorded like the others and so is the last entry of requests() after a stop.
        if (name == "test_stop") return;
    }
}

// Can be called again, or without a start: the thread is then not joinable. The stop travels as an
// ordinary request, which wakes serve from its wait.
void FakeBackend::stop() {
    if (!thread.joinable()) return;
    WebUiTransport client(WebUiTransport::client);
    client.request("<request><command value=\"test_stop\" /></request>");
    thread.join();
}

std::vector<std::string> FakeBackend::requests() {
    std::lock_guard<std::mutex> guard(lock);
    return received;
}

// Give the name in lower case, as parseResponse stores it. A missing header and an empty one both
// give an empty string.
std::string HttpResponse::header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

// Fills in an IPv4 or IPv6 address and returns the length that bind and connect need for that
// family, or 0 if the text is neither. Port 0 leaves the choice of a port to the kernel when
// binding.
socklen_t socketAddress(const std::string& address, int port, sockaddr_storage& where) {
    where = sockaddr_storage{};
    auto* v4 = reinterpret_cast<sockaddr_in*>(&where);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&where);
    if (::inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<std::uint16_t>(port));
        return sizeof *v4;
    }
    if (::inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<std::uint16_t>(port));
        return sizeof *v6;
    }
    return 0;
}

// Throws on failure; on success the caller owns the descriptor.
int connectTo(int port, const std::string& address) {
    sockaddr_storage where{};
    const socklen_t length = socketAddress(address, port, where);
    if (length == 0) throw std::runtime_error("not an address: " + address);
    const int fd = ::socket(where.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&where), length) != 0) {
        // The reason is taken before close, which may change errno.
        const std::string reason = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        throw std::runtime_error("connect to " + address + ": " + reason);
    }
    return fd;
}

int connectFrom(const std::string& from, int port) {
    sockaddr_storage local{};
    sockaddr_storage server{};
    const socklen_t length = socketAddress(from, 0, local);
    if (length == 0 ||
        socketAddress(local.ss_family == AF_INET ? "127.0.0.1" : "::1", port, server) != length)
        return -1;
    UniqueFd fd(::socket(local.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (::bind(fd.get(), reinterpret_cast<sockaddr*>(&local), length) != 0 ||
        ::connect(fd.get(), reinterpret_cast<sockaddr*>(&server), length) != 0)
        return -1;
    // Passes the descriptor to the caller; on the failing paths UniqueFd closes it.
    return fd.release();
}

HttpResponse parseResponse(const std::string& raw) {
    HttpResponse r;
    r.raw = raw;
    // Without the blank line everything counts as head and the body stays empty.
    const std::size_t headEnd = raw.find("\r\n\r\n");
    const std::string head = raw.substr(0, headEnd);
    r.body = headEnd == std::string::npos ? "" : raw.substr(headEnd + 4);
    std::size_t pos = head.find("\r\n");
    r.statusLine = head.substr(0, pos);
    // In "HTTP/1.1 200 OK" the code starts at index 9, and 12 characters are the least that hold
    // all three digits. A shorter line leaves the status as it was initialised.
    if (r.statusLine.size() >= 12) r.status = std::atoi(r.statusLine.c_str() + 9);
    // pos stands at the line break before the next header line. The last header has none after it,
    // so find gives npos, the line runs to the end of the head and the loop ends.
    while (pos != std::string::npos && pos < head.size()) {
        const std::size_t start = pos + 2;
        pos = head.find("\r\n", start);
        const std::string line = head.substr(start, pos == std::string::npos ? std::string::npos : pos - start);
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        // Header names are case-insensitive, so "Set-Cookie" is stored as "set-cookie", the key
        // cookieOf looks for. The unsigned char matters: tolower is undefined for negative values.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        r.headers.emplace(name, line.substr(line.find_first_not_of(' ', colon + 1)));
    }
    return r;
}

namespace {

// Sends the request on the connection and reads the answer to its end; closes fd.
HttpResponse exchange(int fd, const std::string& request) {
    std::size_t done = 0;
    while (done < request.size()) {
        // send may take only part of the request, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error return; otherwise SIGPIPE would end the test process.
        const ssize_t n = ::send(fd, request.data() + done, request.size() - done, MSG_NOSIGNAL);
        if (n <= 0) break;  // the server may answer (413) and close before all is sent
        done += static_cast<std::size_t>(n);
    }
    std::string raw;
    char buffer[65536];
    for (;;) {
        // The answer ends when the server closes the connection; Content-Length is not consulted.
        // The 60 seconds apply to each wait, and after a timeout whatever has arrived is parsed.
        pollfd pfd{fd, POLLIN, 0};
        if (::poll(&pfd, 1, 60000) <= 0) break;  // a generous bound, never a pace
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        raw.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return parseResponse(raw);
}

}  // namespace

HttpResponse rawRequest(int port, const std::string& request, const std::string& address) {
    return exchange(connectTo(port, address), request);
}

// A failed connection gives an empty response here, where rawRequest throws.
HttpResponse rawRequestFrom(const std::string& from, int port, const std::string& request) {
    const int fd = connectFrom(from, port);
    if (fd < 0) return {};
    return exchange(fd, request);
}

HttpResponse get(int port, const std::string& target, const std::string& cookie) {
    std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (!cookie.empty()) request += "Cookie: " + cookie + "\r\n";
    return rawRequest(port, request + "\r\n");
}

HttpResponse getFrom(const std::string& from, int port, const std::string& target) {
    return rawRequestFrom(from, port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}

// The body is sent as given, so the caller has to percent-encode its values.
HttpResponse post(int port, const std::string& target, const std::string& body, const std::string& cookie) {
    std::string request = "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (!cookie.empty()) request += "Cookie: " + cookie + "\r\n";
    request += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\n\r\n" + body;
    return rawRequest(port, request);
}

// Returns the value up to the first attribute: for "sessionID=abc; Path=/" the semicolon is at 13,
// so 13 - 9 - 1 = 3 characters from index 10 give "abc". Without a semicolon the count is huge and
// substr takes the rest. An unset cookie gives an empty string.
std::string cookieOf(const HttpResponse& response, const std::string& name) {
    const auto set = response.headers.equal_range("set-cookie");
    for (auto it = set.first; it != set.second; ++it)
        if (it->second.rfind(name + "=", 0) == 0)
            return it->second.substr(name.size() + 1, it->second.find(';') - name.size() - 1);
    return "";
}

std::string sessionCookieOf(const HttpResponse& response) { return cookieOf(response, "sessionID"); }

// Returns an empty string on success, otherwise a message naming the address that failed; those
// added before it stay. Adding addresses needs network administration rights.
std::string addLoopbackAddresses(const std::vector<std::string>& addresses) {
    struct {  // the kernel's in6_ifreq
        in6_addr address;
        std::uint32_t prefixLength;
        int index;
    } request{};
    UniqueFd fd(::socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    request.prefixLength = 64;
    request.index = static_cast<int>(::if_nametoindex("lo"));
    for (const std::string& address : addresses) {
        if (::inet_pton(AF_INET6, address.c_str(), &request.address) != 1) return address + ": not an IPv6 address";
        if (::ioctl(fd.get(), SIOCSIFADDR, &request) != 0) return address + ": " + std::strerror(errno);
    }
    // Loopback does no duplicate address detection, yet an address stays tentative (a
    // bind to it fails) until the kernel's work queue has marked it done, which on a
    // loaded machine comes a moment later: each one is usable once it can be bound to (a
    // generous bound, never a pace).
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // One deadline covers all addresses together. Only EADDRNOTAVAIL, the sign of a tentative
    // address, is tried again; other errors are reported at once. The probe binds to port 0, so it
    // claims no port a test wants, and closes at the end of each round.
    for (const std::string& address : addresses) {
        sockaddr_storage where{};
        const socklen_t length = socketAddress(address, 0, where);
        for (;;) {
            UniqueFd probe(::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0));
            if (::bind(probe.get(), reinterpret_cast<sockaddr*>(&where), length) == 0) break;
            if (errno != EADDRNOTAVAIL || std::chrono::steady_clock::now() > giveUp)
                return address + ": " + std::strerror(errno);
            std::this_thread::yield();
        }
    }
    return "";
}

// Merges a Cookie header with the response's new cookies, as a browser would for the next request:
// "a=1; b=2" with "b=3; Path=/" and "c=4" set gives "a=1; b=3; c=4". Attributes are cut off, so a
// cookie the server expires stays, with the value it was last given.
std::string cookiesAfter(const std::string& cookies, const HttpResponse& response) {
    std::map<std::string, std::string> jar;
    std::vector<std::string> order;
    const auto keep = [&jar, &order](const std::string& pair) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos) return;
        const std::string name = pair.substr(pair.find_first_not_of(' '), equals - pair.find_first_not_of(' '));
        if (!jar.count(name)) order.push_back(name);
        jar[name] = pair.substr(equals + 1);
    };
    for (std::size_t at = 0; at < cookies.size();) {
        // The last pair has no semicolon; min turns npos into the string's length, and the step
        // past it ends the loop.
        const std::size_t end = std::min(cookies.find(';', at), cookies.size());
        keep(cookies.substr(at, end - at));
        at = end + 1;
    }
    const auto set = response.headers.equal_range("set-cookie");
    for (auto it = set.first; it != set.second; ++it) keep(it->second.substr(0, it->second.find(';')));
    std::string header;
    for (const std::string& name : order) header += (header.empty() ? "" : "; ") + name + "=" + jar[name];
    return header;
}

// Returns what curl writes to standard output. Each argument is quoted because popen hands the
// line to a shell. exitCode may be null; otherwise it receives curl's exit code, or the shell's
// 127 if there is no curl to run.
std::string curl(const std::vector<std::string>& arguments, int* exitCode) {
    std::string command = "curl --silent --show-error --max-time 60";
    for (const std::string& a : arguments) command += " " + shell_quote(a);
    command += " 2>/dev/null";  // a refused handshake is expected by some tests
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    if (exitCode) *exitCode = WEXITSTATUS(status);
    return out;
}

}  // namespace pagetest
