#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "common/foundation/Error.h"

class TiXmlNode;

// The local stream socket "/tmp/omnisetup_webui_socket" between the web wizard's
// page server (client) and the installer process (server). One request per
// connection, one answer; both framed as the decimal payload length, a newline and
// the payload, after which the sender shuts down its writing side.
//
// A WebUiTransport is a handle on one process-wide transport: the first handle
// creates it (mode 1 sets up the server at once, mode 0 opens nothing until the
// first request), the last one to go destroys it.
class WebUiTransport {
public:
    enum Mode { client = 0, server = 1 };

    // Raised by wait() when nothing happens for the wait limit (1,800 seconds).
    struct timeout {};

    // What request() raises when the installer cannot be reached, or does not take the
    // request or answer it within its deadline (a transient system error whose text says
    // which). nobodyListens: no process listens on the socket at all (its file is gone,
    // or the connection was refused), which only an installer that ended leaves behind;
    // otherwise it may still be at work.
    class noAnswer : public error {
    public:
        explicit noAnswer(bool nobodyListens);
        bool nobodyListens;
    };

    // How long a client's request may take at each step. The back end serves one
    // request at a time, and a page's request may wait for one before it that reads a
    // catalogue over the network: the answer's deadline covers such work; connecting
    // and writing take the back end's loop a moment when it is alive.
    struct Deadlines {
        std::chrono::milliseconds connect{10000};
        std::chrono::milliseconds write{10000};
        std::chrono::milliseconds answer{90000};
    };
    // The deadlines of every client request of this process from now on; set before
    // any thread asks (the page server sets them once at its start).
    static void setClientDeadlines(const Deadlines& deadlines);
    static Deadlines clientDeadlines();

    // In a child forked from the process that serves (the page server): closes the
    // server side it inherited, the listening socket and a connection being answered,
    // without removing the socket file, so that a connection to the installer never
    // lands in a backlog that nobody will accept from once the installer has ended.
    // The transport stays a client; without a server side this does nothing.
    static void dropInheritedServer();

    explicit WebUiTransport(int mode);
    WebUiTransport(const WebUiTransport&);
    WebUiTransport& operator=(const WebUiTransport&) = delete;
    ~WebUiTransport();

    // Server: returns when one complete request has been received.
    void wait();
    // Server: the payload of the request received by the last wait(). A request that
    // announced more than maxRequestLength was not read: this raises the user-class
    // error requestTooLarge, which the server answers like any refused request; one
    // with more markup than maxRequestMarkup raises requestTooDense before anything
    // parses it.
    std::string getRequest();
    // Server: prints the document without indentation and sends it as the answer. The
    // answer is not logged here: only its sender knows what in it is secret.
    void sendAnswer(const TiXmlNode& document);
    // Client: sends text as one request on a new connection and returns the answer's
    // payload; safe to call from several threads at once. Every step has its deadline
    // (clientDeadlines); a back end that cannot be reached, or ends or stops without an
    // answer, raises noAnswer.
    std::string request(const std::string& text);

    class rep {
    public:
        virtual ~rep() {}
        virtual void wait() = 0;
        virtual std::string getRequest() = 0;
        virtual void sendAnswer(const std::string& text) = 0;
        virtual std::string request(const std::string& text) = 0;
        virtual void dropServer() {}
    };
    class tcp;

    // Whether buffer holds one whole message: a decimal length (leading white space
    // allowed), one separator character and exactly that many bytes.
    static bool isMessageComplete(const std::string& buffer);

    static const char* const socketPath;  // "/tmp/omnisetup_webui_socket"
    // The largest request the server reads; a request announcing more is refused
    // before its payload is read. The largest request a page makes is a form's, and the
    // page server takes a form body of at most 1 MiB. A browser posts every byte XML
    // would escape percent-encoded, as three bytes, which the request writes in at most
    // six ("%22" as "&quot;"): the settings page's values take at most twice their room
    // in the body, 2 MiB. The components page posts each component's id twice (in its
    // product's list and in the name of its state's field) with its state, at least
    // sixteen bytes a component for ids of three bytes, and writes
    // `<component id=".." state=".." />`, thirty-six bytes for the same: a whole body
    // of components makes some 2.3 MiB. The page server refuses to build a larger
    // request with the same error.
    static const std::size_t maxRequestLength;
    // The most elements and attributes a request may hold, counted as its "<" and "="
    // bytes (markupCount): the reader spends some two hundred bytes on each whatever its
    // length, so a request of nothing but empty elements would cost its reader fifty
    // times its own length. The densest form, the components page's, makes three of
    // them for each sixteen bytes posted: some 200,000 for a whole body.
    static const std::size_t maxRequestMarkup;
    static std::size_t markupCount(const std::string& text);
    // The errors of a request over maxRequestLength and over maxRequestMarkup.
    static error requestTooLarge();
    static error requestTooDense();

    // Internal seam for tests: the wait limit (1,800 seconds unless changed).
    static void setWaitLimitForTesting(std::chrono::milliseconds limit);

private:
    static void release();
};
