/*
 * Plays the client of the web back end over its Unix socket. A request built by command goes
 * through ask, which frames it and strips the frame from the reply, while exchangeRaw moves the
 * bytes and can also send malformed ones. Every exchange opens its own connection and reads until
 * the other side closes it, so nothing carries over between calls. Answer parses a reply for
 * lookups.
 */
#include "support_web_client.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <thread>
#include <vector>

#include "common/foundation/UniqueFd.h"
#include "common/foundation/WebUiTransport.h"

namespace webtest {

std::string backendAlone() { return OMNISETUP_BINARY_DIR "/tests/web-backend-alone"; }

// Framed as the transport frames it, on a socket of the client's own: a test may run
// the back end in its own process, where the transport is the server's.
std::string ask(const std::string& request) {
    // The frame is the size in bytes and a newline: abc is sent as 3, newline, abc.
    const std::string answer = exchangeRaw(std::to_string(request.size()) + "\n" + request);
    const std::size_t newline = answer.find('\n');
    // The text returned for a failed connection has no newline, so that case throws here too.
    if (answer.empty() || newline == std::string::npos) throw std::runtime_error("no answer to " + request);
    return answer.substr(newline + 1);
}

// Nothing is escaped: attributes and body must already be valid XML.
std::string command(const std::string& name, const std::string& attributes, const std::string& body) {
    return "<request><command value=\"" + name + "\"" + (attributes.empty() ? "" : " " + attributes) + "/>" + body +
           "</request>";
}

std::string exchangeRaw(const std::string& bytes, bool shutDownWrite, const std::function<void()>& sent) {
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, WebUiTransport::socketPath, sizeof addr.sun_path - 1);
    if (::connect(fd.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        // The callback runs on this path too, so a caller waiting for it is not left hanging.
        if (sent) sent();
        return "[no connection]";
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL turns a closed connection into an error instead of a SIGPIPE that would end
        // the process.
        const ssize_t n = ::send(fd.get(), bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) break;  // the back end may drop a connection before it has read everything
        done += static_cast<std::size_t>(n);
    }
    // Closes the sending half alone, so the answer can still be read.
    if (shutDownWrite) ::shutdown(fd.get(), SHUT_WR);
    if (sent) sent();
    std::string answer;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n <= 0) break;
        answer.append(buf, static_cast<std::size_t>(n));
    }
    return answer;
}

// The limit is checked between attempts, so one slow answer can overrun it.
bool waitUntilServing(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        try {
            if (ask(command("ping")).find("omnisetup") != std::string::npos) return true;
        } catch (const std::runtime_error&) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

Answer::Answer(const std::string& answerText) : text(answerText) { document.Parse(text.c_str()); }

std::string Answer::status() const { return attribute("status"); }

// A missing root, a missing attribute and an empty value all give the empty string.
std::string Answer::attribute(const char* name) const {
    const TiXmlElement* r = root();
    const char* value = r ? r->Attribute(name) : nullptr;
    return value ? value : "";
}

namespace {
// Depth first in document order. The starting element itself is not compared, and null finds
// nothing.
const TiXmlElement* findBelow(const TiXmlElement* e, const std::string& name) {
    for (const TiXmlElement* c = e ? e->FirstChildElement() : nullptr; c; c = c->NextSiblingElement()) {
        if (c->ValueStr() == name) return c;
        if (const TiXmlElement* deeper = findBelow(c, name)) return deeper;
    }
    return nullptr;
}
}  // namespace

const TiXmlElement* Answer::find(const std::string& name) const { return findBelow(root(), name); }

}  // namespace webtest
