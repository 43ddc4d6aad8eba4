/*
 * Runs the page server on the civetweb library. start() turns the command-line options into a
 * listener; handlers are entered with registerUri(). A request first passes admit(), which counts
 * it against its client address, then serve(), which copies it into the worker's HandlerArg, runs
 * the handler and writes the output in one go; when the connection closes, release() takes the
 * count back. Worker threads run all of this at once, so tableLock guards the handlers and
 * addressLock the counts, and the two are not held together.
 */
#include "installer/webui/pageserver/HttpKit.h"

#include <civetweb.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "installer/webui/pageserver/Fragments.h"
#include "installer/webui/pageserver/PortHolder.h"
#include "installer/webui/pageserver/Responses.h"
#include "installer/webui/pageserver/TlsLibraries.h"

namespace pageserver {
namespace {

void sayServer(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

// A result other than 0 tells the library that the message is dealt with, so it writes no log of
// its own.
int logMessage(const mg_connection*, const char* message) {
    Log(Log::debug) << "page server: " << message;
    return 1;
}

// The status code of a response written by hand, for the library's bookkeeping.
int statusOf(const HandlerArg& arg) {
    // In "HTTP/1.1 404 ..." the code stands at offset 9 and ends at 12. Shorter output, an empty
    // one included, counts as 200, and so does a code outside 100 to 999.
    if (arg.written < 12) return 200;
    const int code = std::atoi(std::string(arg.out.data() + 9, 3).c_str());
    return code >= 100 && code <= 999 ? code : 200;
}

}  // namespace

HttpKit::Options HttpKit::parseArguments(const std::vector<std::string>& arguments) {
    Options result;
    // The arguments are pairs of name and value from index 1 on. A last name without a value is
    // dropped, unknown names are passed over, and of a repeated name the last value counts.
    for (std::size_t i = 1; i + 1 < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        const std::string& value = arguments[i + 1];
        if (name == "-ports")
            result.ports = value;
        else if (name == "-ssl_cert")
            result.tls.certificatePath = value;
        else if (name == "-ssl_protocols")
            result.tls.protocols = value;
        else if (name == "-ssl_ciphers")
            result.tls.ciphers = value;
        else if (name == "-ssl_cipher_server_preference")
            result.tls.serverPreference = value;
    }
    return result;
}

// "80,443s" gives {80, false} and {443, true}. Runs of blanks and commas are skipped as one, so no
// entry is empty and back() is valid.
std::vector<HttpKit::PortEntry> HttpKit::parsePorts(const std::string& ports) {
    std::vector<PortEntry> entries;
    std::size_t pos = 0;
    while ((pos = ports.find_first_not_of(" ,", pos)) != std::string::npos) {
        const std::size_t end = std::min(ports.find_first_of(" ,", pos), ports.size());
        const std::string entry = ports.substr(pos, end - pos);
        pos = end;
        // atoi stops at the "s", so the mark for TLS needs no removing.
        entries.push_back({std::atoi(entry.c_str()), entry.back() == 's'});
    }
    return entries;
}

HttpKit::HttpKit(const std::vector<std::string>& arguments, std::string listenAddress, HttpLimits limits)
    : options(parseArguments(arguments)), listenAddress(std::move(listenAddress)), limits(limits) {}

// The library's threads use this object's handlers and counts, so they must have ended before the
// members go.
HttpKit::~HttpKit() { finish(); }

bool HttpKit::start() {
    const std::vector<PortEntry> ports = parsePorts(options.ports);
    std::string listening;
    bool anyTls = false;
    for (const PortEntry& entry : ports) {
        if (entry.tls && options.tls.certificatePath.empty()) {
            sayServer("cannot add SSL socket, please specify certificate file");
            return false;
        }
        anyTls = anyTls || entry.tls;
        // IPv4 only: Debian's build of the library has no IPv6 (mg_check_feature(8) is 0),
        // so "[::]:port" would not start at all.
        if (!listening.empty()) listening += ",";
        if (!listenAddress.empty()) listening += listenAddress + ":";
        listening += std::to_string(entry.port) + (entry.tls ? "s" : "");
    }
    unsigned features = 0;
    if (anyTls) {
        std::string reason;
        if (!loadTlsLibraries(reason)) {
            sayServer(reason);
            sayServer("SSL_CTX_new error");
            return false;
        }
        features |= MG_FEATURES_TLS;
    }
    // The result is the set of features that were made ready, so without TLS a 0 is no failure.
    if (mg_init_library(features) == 0 && anyTls) {
        sayServer("SSL_CTX_new error");
        return false;
    }

    mg_callbacks callbacks{};
    callbacks.log_message = logMessage;
    callbacks.begin_request = beginRequest;
    callbacks.connection_close = connectionClosed;
    if (anyTls) callbacks.init_ssl = initTls;
    const std::string workers = std::to_string(limits.workers);
    const std::string deadline = std::to_string(limits.requestDeadlineMs);
    // Without keep-alive a connection carries one request, which the counting in admit() relies
    // on. The array holds bare pointers, so the strings behind it must live until mg_start2
    // returns.
    const char* config[] = {"listening_ports", listening.c_str(), "num_threads", workers.c_str(), "enable_keep_alive",
                            "no", "request_timeout_ms", deadline.c_str(), nullptr};
    mg_init_data init{&callbacks, this, config};
    char errorText[256] = "";
    mg_error_data errorData{nullptr, errorText, sizeof errorText};
    context = mg_start2(&init, &errorData);
    if (context == nullptr) {
        Log(Log::debug) << "page server start: " << errorText;
        // The TLS texts have been printed by initTls; a listener is what is left.
        if (std::strstr(errorText, "port") != nullptr || std::strstr(errorText, "listen") != nullptr ||
            std::strstr(errorText, "bind") != nullptr) {
            for (const PortEntry& entry : ports) {
                const int problem = listenError(listenAddress, entry.port);
                sayServer("open_listening_port(" + std::to_string(entry.port) +
                    "): " + (problem != 0 ? std::strerror(problem) : "unknown error"));
                sayServer("cannot open port " + std::to_string(entry.port));
                break;
            }
        } else if (!anyTls) {
            sayServer("cannot allocate shttpd context");
        }
        return false;
    }
    // The library gets a single handler for the whole tree; serve() looks up the exact path in the
    // kit's own table.
    mg_set_request_handler(context, "/", dispatch, this);
    return true;
}

// serve() calls a handler after giving up tableLock, so a path already in the table must not be
// set again once requests are served.
void HttpKit::registerUri(const std::string& uri, Handler handler) {
    std::lock_guard<std::mutex> guard(tableLock);
    handlers[uri] = std::move(handler);
}

// The first port the library listens on, or 0 while the kit is not running.
int HttpKit::listeningPort() const {
    if (context == nullptr) return 0;
    mg_server_port ports[4];
    const int n = mg_get_server_ports(context, 4, ports);
    return n > 0 ? ports[0].port : 0;
}

// mg_stop returns once the library's threads have ended. Clearing context makes a second call,
// such as the destructor's after an explicit one, do nothing.
void HttpKit::finish() {
    if (context != nullptr) mg_stop(context);
    context = nullptr;
}

// To the library, 1 means that the context is fully set up and it need not load a certificate
// itself; -1 makes the start fail.
int HttpKit::initTls(void* sslContext, void* self) {
    return configureTlsContext(sslContext, static_cast<HttpKit*>(self)->options.tls) ? 1 : -1;
}

// 0 lets the library go on to dispatch(); another value says that the answer has been sent, with
// that status.
int HttpKit::beginRequest(mg_connection* connection) {
    auto* kit = static_cast<HttpKit*>(mg_get_user_data(mg_get_context(connection)));
    return kit->admit(connection) ? 0 : 503;
}

// A refused connection carries no address, because admit() attaches one only when it counts, so
// nothing is taken back for it.
void HttpKit::connectionClosed(const mg_connection* connection) {
    auto* counted = static_cast<std::string*>(mg_get_user_connection_data(connection));
    if (counted == nullptr) return;
    // Detached before the count is taken back, so that the same address cannot be released or
    // deleted twice.
    mg_set_user_connection_data(connection, nullptr);
    static_cast<HttpKit*>(mg_get_user_data(mg_get_context(connection)))->release(*counted);
    delete counted;
}

bool HttpKit::admit(mg_connection* connection) {
    const std::string address = mg_get_request_info(connection)->remote_addr;
    {
        // The lock covers only the counting. The refusal is written after the block, so a slow
        // client does not hold up the other workers here.
        std::lock_guard<std::mutex> guard(addressLock);
        int& count = inProgress[address];
        if (count < limits.perAddress) {
            // With a limit of 4, the fourth request finds 3 and is counted; a fifth finds 4 and is
            // refused. The string attached below belongs to the connection until connectionClosed
            // deletes it.
            ++count;
            // Counted until the connection closes (one request per connection).
            mg_set_user_connection_data(connection, new std::string(address));
            return true;
        }
    }
    Log(Log::info) << "page server: " << address << " has " << limits.perAddress
                   << " requests in progress already; one more refused";
    const char refusal[] = "HTTP/1.1 503 Service Unavailable\r\nRetry-After: 5\r\nContent-Length: 0\r\n\r\n";
    mg_write(connection, refusal, sizeof refusal - 1);
    return false;
}

void HttpKit::release(const std::string& address) {
    std::lock_guard<std::mutex> guard(addressLock);
    const auto found = inProgress.find(address);
    // An address leaves the table with its last request, so the table does not grow with every
    // client ever seen.
    if (found != inProgress.end() && --found->second <= 0) inProgress.erase(found);
}

int HttpKit::dispatch(mg_connection* connection, void* self) { return static_cast<HttpKit*>(self)->serve(connection); }

int HttpKit::serve(mg_connection* connection) {
    const mg_request_info* info = mg_get_request_info(connection);
    const std::string path = info->local_uri ? info->local_uri : "";
    const Handler* handler = nullptr;
    {
        std::lock_guard<std::mutex> guard(tableLock);
        const auto found = handlers.find(path);
        if (found == handlers.end()) return 0;  // the library answers unknown paths itself
        // Entries are added, never replaced once serving: the pointer stays good.
        handler = &found->second;
    }
    // One record per worker, reused: its output buffer is allocated once, and nothing is
    // cleared but what the last request left.
    thread_local HandlerArg arg;
    arg.clear();
    arg.method = info->request_method ? info->request_method : "";
    arg.path = path;
    arg.hasQuery = info->query_string != nullptr;
    arg.query = info->query_string ? info->query_string : "";
    arg.https = info->is_ssl != 0;
    arg.remoteAddress = info->remote_addr;
    for (int i = 0; i < info->num_headers; ++i)
        arg.headers.emplace(info->http_headers[i].name ? info->http_headers[i].name : "",
                            info->http_headers[i].value ? info->http_headers[i].value : "");

    const char refusal[] = "HTTP/1.1 413 Request Entity Too Large\r\nContent-Length: 0\r\n\r\n";
    // Refuses a declared length before anything is read. A body without one is reported as -1 and
    // passes here, so the loop below checks the size again as the bytes arrive.
    if (info->content_length > static_cast<long long>(maxBodyLength)) {
        mg_write(connection, refusal, sizeof refusal - 1);
        return 413;
    }
    // The library's timeout bounds each read of the body; the whole of it gets one
    // deadline here, so a client that sends a byte now and then is let go.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limits.requestDeadlineMs);
    char buffer[16384];
    for (;;) {
        const int n = mg_read(connection, buffer, sizeof buffer);
        if (n <= 0) break;
        arg.body.append(buffer, static_cast<std::size_t>(n));
        // Checked after the append, so the body can exceed the limit by at most one buffer before
        // it is refused.
        if (arg.body.size() > maxBodyLength) {
            mg_write(connection, refusal, sizeof refusal - 1);
            return 413;
        }
        // Looked at between reads only: a read in progress is ended by the library's own timeout.
        if (std::chrono::steady_clock::now() > deadline) {
            const char late[] = "HTTP/1.1 408 Request Timeout\r\nContent-Length: 0\r\n\r\n";
            mg_write(connection, late, sizeof late - 1);
            return 408;
        }
    }

    // No exception may leave this function, because its caller is a C library that cannot handle
    // one.
    try {
        (*handler)(arg);
    } catch (const error& e) {
        Log(Log::error) << "ERROR: page " << path << ": " << e.getMessage();
        // Drops what the handler had already put out, so the error page does not follow half a
        // page. Nothing has been sent yet, since output goes out only after the handler returns.
        arg.written = 0;
        writeInternalErrorPage(arg, escapeHtmlLines(e.getMessage()));
    } catch (const std::exception& e) {
        Log(Log::error) << "ERROR: page " << path << ": " << e.what();
        arg.written = 0;
        writeInternalErrorPage(arg, escapeHtmlLines(e.what()));
    } catch (...) {
        Log(Log::error) << "ERROR: page " << path << ": unknown exception";
        arg.written = 0;
        writeInternalErrorPage(arg, "Unknown exception.");
    }
    if (arg.written > 0) mg_write(connection, arg.out.data(), arg.written);
    // A value above 0 also tells the library that the request has been answered.
    return statusOf(arg);
}

}  // namespace pageserver
