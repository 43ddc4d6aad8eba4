#include "installer/webui/kit/KitConnection.h"

#include <openssl/ssl.h>

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "installer/webui/kit/KitRequest.h"
#include "installer/webui/kit/PlainHttpOnTlsPort.h"
#include "installer/webui/kit/RedirectTarget.h"

namespace pageserver::kit {
namespace {

// How long a response may take to leave.
const auto writeTime = std::chrono::seconds(30);
// The most a connection's read buffer holds: a whole head and body and a read more. A
// request whose framing would take more (none the kit accepts does) fails the read.
const std::size_t readLimit = headLimit + bodyLimit + 65536;
// The first read of a plain HTTP connection: enough for most request heads.
const std::size_t firstRead = 4096;

const char notFoundAnswer[] =
    "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nContent-Length: 14\r\nConnection: close\r\n\r\n"
    "404 Not Found\n";
const char continueAnswer[] = "HTTP/1.1 100 Continue\r\n\r\n";

// One connection from its first byte to its close: the TLS handshake (on a TLS port),
// the request head and body, the handler on a worker, the response, the close.
template <class Stream>
class KitConnection : public std::enable_shared_from_this<KitConnection<Stream>> {
public:
    static constexpr bool secure = std::is_same<Stream, KitTlsStream>::value;

    KitConnection(KitCore& core, Stream stream, KitAdmission admission, beast::flat_buffer buffer)
        : core(core), stream(std::move(stream)), admission(std::move(admission)), buffer(std::move(buffer)) {}

    ~KitConnection() { core.giveBack(std::move(record)); }

    void start() {
        if constexpr (secure) {
            SSL_set_msg_callback(stream.native_handle(), &KitConnection::handshakeMessage);
            SSL_set_msg_callback_arg(stream.native_handle(), this);
            // The bytes already read to tell TLS from plain HTTP begin the handshake.
            stream.async_handshake(asio::ssl::stream_base::server, buffer.data(),
                                   [self = this->shared_from_this()](const beast::error_code& ec, std::size_t) {
                                       if (ec) return self->logDropped("TLS handshake", ec);
                                       self->buffer.consume(self->buffer.size());
                                       // Its head comes with the handshake's last flight:
                                       // until it is here, the connection is as silent. A
                                       // greeting that counted at no cap is judged at its
                                       // caps now.
                                       if (!self->admission.advance(KitStage::shaken))
                                           return self->refuse(busyAnswer);
                                       self->readHead();
                                   });
        } else {
            // The first bytes are read on their own, into a small buffer; the connection
            // is judged once its head is in.
            stream.async_read_some(buffer.prepare(firstRead),
                                   [self = this->shared_from_this()](const beast::error_code& ec, std::size_t n) {
                                       if (ec) return self->logDropped("request head", ec);
                                       self->buffer.commit(n);
                                       self->readHead();
                                   });
        }
    }

private:
    // A message of the TLS handshake, as the TLS library reads or writes it within this
    // connection's handshake. A client whose greeting offers a key share the server does
    // not take (a browser offers X25519 first; the server's key exchange is on P-256) is
    // asked to greet again, so that its handshake takes two round trips, where a greeting
    // in its share keeps its place against one waiting for shareTurn after it was heard
    // from: a browser 80 ms away lost its place on every try. Its second greeting is
    // heard as its first was; only the second, so that a crowd that greets again holds
    // its place one round trip longer, no more.
    static void handshakeMessage(int written, int, int contentType, const void* bytes, std::size_t size, SSL*,
                                 void* self) {
        if (written != 0 || contentType != SSL3_RT_HANDSHAKE || size == 0 ||
            *static_cast<const unsigned char*>(bytes) != SSL3_MT_CLIENT_HELLO)
            return;
        auto* connection = static_cast<KitConnection*>(self);
        if (++connection->greetingsHeard == 2) connection->admission.advance(KitStage::hello);
    }

    void logDropped(const char* stage, const beast::error_code& ec) {
        DebugLog() << "page server: " << admission.text() << ": " << stage << ": " << ec.message();
    }

    void readHead() {
        parser.emplace();
        limitParser(*parser);
        // The deadline set at the accept runs on: the head has one for the whole of it.
        http::async_read_header(
            stream, buffer, *parser,
            [self = this->shared_from_this()](const beast::error_code& ec, std::size_t n) { self->onHead(ec, n); });
    }

    // `headBytes`: the bytes the parser read for the head.
    void onHead(const beast::error_code& ec, std::size_t headBytes) {
        if (ec == http::error::body_limit) return refuse(refusalAnswer(KitRead::tooLarge));
        if (clientGone(ec)) return logDropped("request head", ec);
        if (ec) return refuse(refusalAnswer(KitRead::bad));
        const beast::string_view target = parser->get().target();
        // Until its head is in, a connection has said nothing of whose it is, and goes by
        // age with the silent ones. Now the operator's is never closed or refused for a
        // crowd's sake; another takes its place among its address's, or is refused.
        const std::size_t question = target.find('?');
        const auto cookie = parser->get().find(http::field::cookie);
        const KitCore::Head head = admission.spoke(
            question == beast::string_view::npos ? std::string() : std::string(target.substr(question + 1)),
            cookie == parser->get().end() ? std::string() : std::string(cookie->value()), !parser->is_done(),
            headHeld(*parser, headBytes), waker());
        if (head.refused) return refuse(busyAnswer);
        headWaits = head.waits;
        const KitRead verdict = headVerdict(*parser);
        if (verdict != KitRead::complete) return refuse(refusalAnswer(verdict));
        path = requestPath(std::string_view(target.data(), target.size()));
        handler = core.find(path);
        if (handler == nullptr) return refuse(notFoundAnswer);
        if (parser->is_done()) return dispatch();
        // The logged-in session's clients get the body a deadline of its own; any other
        // body has what is left of the one counted from the accept, not a fresh one for
        // every head a crowd sends and then holds.
        if (core.isOperator(admission.text()))
            beast::get_lowest_layer(stream).expires_after(std::chrono::milliseconds(core.limits.requestDeadlineMs));
        const auto expect = parser->get().find(http::field::expect);
        if (expect != parser->get().end() && beast::iequals(expect->value(), "100-continue")) {
            asio::async_write(stream, asio::buffer(continueAnswer, sizeof continueAnswer - 1),
                              [self = this->shared_from_this()](const beast::error_code& ec, std::size_t) {
                                  if (ec) return self->logDropped("continue", ec);
                                  self->awaitBody();
                              });
            return;
        }
        awaitBody();
    }

    // Its body's first bytes, left unread until the connection is judged at its caps:
    // when they come, or once they had a round trip to come (bodyGrace), whichever is
    // first. A browser's body comes with its head or a round trip after it; a crowd's head
    // that promises a body and holds it is judged after its grace, and at its cap goes
    // before the head whose body came. Bytes read with the head are its body begun. A head
    // beyond its share waits so too, and asks for its share again when woken (askAgain).
    void awaitBody() {
        if (buffer.size() > 0) return judgeBody(true);
        // Nothing of the body is read until it is judged: the read buffer, grown to the
        // head's size, is let go meanwhile, so that a head waiting holds its parsed head
        // alone (what its wait is weighed by, headHeld).
        buffer.shrink_to_fit();
        auto& socket = beast::get_lowest_layer(stream).socket();
        bodyWait.emplace(socket.get_executor());
        bodyWait->expires_after(bodyGrace);
        bodyWait->async_wait([self = this->shared_from_this()](const beast::error_code&) { self->judgeBody(false); });
        socket.async_wait(asio::socket_base::wait_read, [self = this->shared_from_this()](const beast::error_code& ec) {
            self->judgeBody(!ec);
        });
    }

    // A head waiting for a place in its share (its body unread, its grace running) is woken
    // by the seats: it asks again. Its wake holds the connection weakly: one gone is woken
    // no more.
    KitCore::Wake waker() {
        return [weak = this->weak_from_this()] {
            if (auto self = weak.lock()) {
                const auto executor = self->stream.get_executor();
                asio::post(executor, [self = std::move(self)] { self->askAgain(); });
            }
        };
    }

    void askAgain() {
        if (!headWaits || bodyJudged) return;
        const KitCore::Head head = admission.askAgain(waker());
        headWaits = head.waits;
        if (!head.refused) return;
        stopBodyWait();
        refuse(busyAnswer);
    }

    void stopBodyWait() {
        bodyJudged = true;
        headWaits = false;
        if (bodyWait) {
            bodyWait->cancel();
            beast::error_code ignored;
            beast::get_lowest_layer(stream).socket().cancel(ignored);
        }
    }

    // Judged at its caps, in its share or waiting for a place there alike: the body's
    // bytes that came (`bodyCame`; else its grace ended) are its progress, heard from now.
    void judgeBody(bool bodyCame) {
        if (bodyJudged) return;
        stopBodyWait();
        // The body's bytes that came are in hand as it is judged, read with the head or
        // not: a head judged with none of its body closes no seat whose bytes are in.
        const int fd = beast::get_lowest_layer(stream).socket().native_handle();
        if (bodyCame) admission.bytesInHand(fd, true);
        if (!admission.advance(KitStage::spoke)) {
            if (bodyCame) admission.bytesInHand(fd, false);
            return refuse(busyAnswer);
        }
        readBody(bodyCame);
    }

    // The body a part at a time: each part that comes is progress, heard from as the head
    // was, so that at its address's cap a connection whose body is arriving is not the one
    // taken for having said nothing since its head.
    // Its first part, come as it was judged (`judgedNow`), is in hand from the read's
    // start to its handler (KitCore::bytesInHand); a body still to come is not.
    void readBody(bool judgedNow = false) {
        const int fd = beast::get_lowest_layer(stream).socket().native_handle();
        if (parser->is_done()) {
            if (judgedNow) admission.bytesInHand(fd, false);
            return dispatch();
        }
        if (judgedNow) admission.bytesInHand(fd, true);
        http::async_read_some(stream, buffer, *parser,
                              [self = this->shared_from_this(), judgedNow, fd](const beast::error_code& ec,
                                                                               std::size_t n) {
                                  if (judgedNow) self->admission.bytesInHand(fd, false);
                                  if (ec == http::error::body_limit || ec == http::error::buffer_overflow)
                                      return self->refuse(refusalAnswer(KitRead::tooLarge));
                                  if (parserRefused(ec)) return self->refuse(refusalAnswer(KitRead::bad));
                                  if (ec) return self->logDropped("request body", ec);
                                  if (n > 0 && !self->parser->is_done()) self->admission.advance(KitStage::spoke);
                                  self->readBody();
                              });
    }

    void dispatch() {
        beast::get_lowest_layer(stream).expires_never();
        admission.advance(KitStage::complete);
        record = core.takeRecord();
        fillRecord(parser->get(), secure, admission.text(), *record);
        parser.reset();
        if (handler->quick) {
            // Already on the connection's strand: answered without a hand-over to a
            // worker and back, two thread wake-ups that a loaded machine may delay.
            runHandler(handler->run);
            return respond();
        }
        asio::post(*core.workers, [self = this->shared_from_this()]() mutable {
            const KitHandler& run = *self->handler;
            work(std::move(self), run.run, true);
        });
    }

    // On a worker: the handler, or the rest of its work, then the response, unless the
    // handler answers later (HandlerArg::answerLater): then the connection waits, holding
    // no worker, until the rest comes.
    static void work(std::shared_ptr<KitConnection> self, const HandlerArg::Rest& part, bool mayWait) {
        KitCore& core = self->core;
        std::uint64_t waiting = 0;
        if (mayWait)
            self->record->answerLater = [&core, &waiting] {
                // A second call would reserve a second place and strand the first: the
                // connection waits for one answer only.
                if (waiting != 0) throw OM_INTERNAL_ERROR();
                waiting = core.waitingRoom->reserve();
                return HandlerArg::Finish([room = core.waitingRoom, key = waiting](HandlerArg::Rest rest) {
                    room->finish(key, std::move(rest));
                });
            };
        const bool ran = self->runHandler(part);
        self->record->answerLater = nullptr;
        if (waiting != 0 && ran) {
            core.waitingRoom->park(waiting, [self](HandlerArg::Rest rest) mutable {
                KitCore& kit = self->core;
                asio::post(*kit.workers, [self = std::move(self), rest = std::move(rest)]() mutable {
                    work(std::move(self), rest, false);
                });
            });
            return;
        }
        if (waiting != 0) core.waitingRoom->cancel(waiting);
        // Back on the connection's own strand for the response.
        const auto executor = self->stream.get_executor();
        asio::post(executor, [self = std::move(self)] { self->respond(); });
    }

    // On a worker: the record is this connection's alone until the response is out.
    // False when the handler failed (its response is the error page).
    bool runHandler(const HandlerArg::Rest& part) {
        HandlerArg& arg = *record;
        bool ran = false;
        try {
            part(arg);
            ran = true;
        } catch (const error& e) {
            DebugLog() << "ERROR: page " << path << ": " << e.getMessage();
            answerFailure(arg, e.getMessage());
        } catch (const std::exception& e) {
            DebugLog() << "ERROR: page " << path << ": " << e.what();
            answerFailure(arg, e.what());
        } catch (...) {
            DebugLog() << "ERROR: page " << path << ": unknown exception";
            answerFailure(arg, "Unknown exception.");
        }
        // The gate found the operator's session: room is kept for this client.
        if (arg.clientLoggedIn) core.operatorSeen(admission.text());
        return ran;
    }

    void answerFailure(HandlerArg& arg, const std::string& message) {
        arg.written = 0;
        if (core.errorPage) {
            core.errorPage(arg, message);
            return;
        }
        sendf(arg, "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        arg.flags |= HandlerArg::endOfOutput;
    }

    void respond() { send(record->out.data(), record->written); }

    // An answer before the request is all in (a refusal): what the client still sends is
    // read and dropped for a moment after it, so that the close does not reset the
    // connection before the client has read the answer. The connection lingers from here
    // on, not from the end of the write: closing it loses the client nothing it came for,
    // so it counts at no cap and is the first to go when room is made, and a crowd whose
    // bad requests are answered as fast as it sends them holds none of its address's
    // places at the caps.
    void answerAndClose(std::string answer) {
        lingering = true;
        admission.advance(KitStage::lingering);
        refusal = std::move(answer);
        send(refusal.data(), refusal.size());
    }

    // A refusal of the kit's, with the page of the pages above it in the language of the
    // cookies of the head read so far.
    void refuse(const char* bare) {
        std::string cookies;
        if (parser) {
            const auto cookie = parser->get().find(http::field::cookie);
            if (cookie != parser->get().end()) cookies = std::string(cookie->value());
        }
        // A request line the parser could not read leaves no fields: the head's bytes tell.
        if (cookies.empty() && parser)
            cookies = rawCookieHeader(std::string_view(static_cast<const char*>(buffer.data().data()), buffer.size()));
        answerAndClose(refusalWithPage(bare, core.refusalPage, cookies));
    }

    void send(const char* data, std::size_t size) {
        if (size == 0) return close();
        beast::get_lowest_layer(stream).expires_after(writeTime);
        asio::async_write(stream, asio::buffer(data, size),
                          [self = this->shared_from_this()](const beast::error_code& ec, std::size_t) {
                              if (ec) self->logDropped("response", ec);
                              self->close();
                          });
    }

    // The connection counts against its client until its socket is closed: a client
    // that never takes its end of a closing connection holds a place of its own for
    // that time, not one of somebody else's.
    void close() {
        admission.advance(KitStage::lingering);
        const auto closingTime = std::chrono::milliseconds(core.limits.closingMs);
        if constexpr (secure) {
            beast::get_lowest_layer(stream).expires_after(closingTime);
            stream.async_shutdown([self = this->shared_from_this()](const beast::error_code&) { self->closeSocket(); });
        } else {
            beast::error_code ignored;
            stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
            if (lingering) {
                stream.expires_after(closingTime);
                return drain();
            }
            closeSocket();
        }
    }

    void drain() {
        buffer.consume(buffer.size());
        stream.async_read_some(buffer.prepare(16384),
                               [self = this->shared_from_this()](const beast::error_code& ec, std::size_t) {
                                   if (!ec) return self->drain();
                                   self->closeSocket();
                               });
    }

    // The seat goes first: while it is counted, its descriptor is this socket's.
    void closeSocket() {
        admission.release();
        beast::error_code ignored;
        beast::get_lowest_layer(stream).socket().close(ignored);
    }

    KitCore& core;
    Stream stream;
    KitAdmission admission;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    std::string path;
    const KitHandler* handler = nullptr;
    std::unique_ptr<HandlerArg> record;
    // The wait for the body's first bytes (awaitBody), and whether it is over.
    std::optional<asio::steady_timer> bodyWait;
    bool bodyJudged = false;
    // Its head waits for a place in its share (KitCore::Head::waits).
    bool headWaits = false;
    bool lingering = false;
    // The client's TLS greetings heard (handshakeMessage).
    int greetingsHeard = 0;
    std::string refusal;  // the answer of a refused request, until it is written
};

// The first bytes on a TLS port: a TLS client goes on to the handshake, a browser that
// speaks plain HTTP gets the redirect to HTTPS once its request head is in.
class KitTlsOpening : public std::enable_shared_from_this<KitTlsOpening> {
public:
    KitTlsOpening(KitCore& core, KitPlainStream stream, KitAdmission admission)
        : core(core), stream(std::move(stream)), admission(std::move(admission)) {}

    void start() {
        stream.async_read_some(buffer.prepare(1024),
                               [self = shared_from_this()](const beast::error_code& ec, std::size_t n) {
                                   if (ec) return;
                                   self->buffer.commit(n);
                                   self->greet();
                               });
    }

private:
    // A plain request on the TLS port is as far as a greeting. With no place for it now,
    // it is left unanswered (silent, its bytes read) until the seats wake it, or until the
    // moment they name, and asks again, until the head's deadline from the accept is
    // past; then, or refused, it is closed without a word, as at the accept.
    void greet() {
        waiting = false;
        // The wake holds the connection weakly: one gone (its wait over, the kit stopped)
        // is woken no more.
        const KitCore::Greeting greeting = admission.greet([weak = weak_from_this()] {
            if (auto self = weak.lock()) {
                const auto executor = self->stream.get_executor();
                asio::post(executor, [self = std::move(self)] { self->wake(); });
            }
        });
        if (greeting.refused) return;
        if (!greeting.waits) return decide();
        const auto deadline = accepted + std::chrono::milliseconds(core.limits.requestDeadlineMs);
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
        waiting = true;
        if (!again) again.emplace(stream.socket().get_executor());
        again->expires_after(greeting.again.count() > 0 ? std::min(greeting.again, left) : left);
        again->async_wait([self = shared_from_this()](const beast::error_code& ec) {
            if (!ec) self->wake();
        });
    }

    // Woken by the seats, or its wait is over: it asks again, once however it was woken.
    void wake() {
        if (!waiting) return;
        waiting = false;
        again->cancel();
        greet();
    }

    void decide() {
        const auto* first = static_cast<const unsigned char*>(buffer.data().data());
        if (!startsPlainHttp(first[0])) {
            std::make_shared<KitConnection<KitTlsStream>>(core, KitTlsStream(std::move(stream), *core.tls),
                                                          std::move(admission), std::move(buffer))
                ->start();
            return;
        }
        parser.header_limit(headLimit);
        http::async_read_header(stream, buffer, parser,
                                [self = shared_from_this()](const beast::error_code& ec, std::size_t) {
                                    if (!ec) self->redirect();
                                });
    }

    void redirect() {
        const auto host = parser.get().find(http::field::host);
        int port = 0;
        const std::string local = localAddress(stream.socket().native_handle(), port);
        const std::string url =
            redirectTarget(host == parser.get().end() ? std::string() : std::string(host->value()), local, port);
        if (url.empty()) return;
        answer = plainHttpRedirect(url);
        // Answered: no newcomer takes its place while the redirect is on its way.
        admission.advance(KitStage::closing);
        asio::async_write(stream, asio::buffer(answer),
                          [self = shared_from_this()](const beast::error_code&, std::size_t) {
                              self->admission.release();
                              beast::error_code ignored;
                              self->stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
                              self->stream.socket().close(ignored);
                          });
    }

    KitCore& core;
    KitPlainStream stream;
    KitAdmission admission;
    const std::chrono::steady_clock::time_point accepted = std::chrono::steady_clock::now();
    std::optional<asio::steady_timer> again;  // the wait of a greeting with no place yet
    bool waiting = false;
    beast::flat_buffer buffer{readLimit};
    http::request_parser<http::empty_body> parser;
    std::string answer;
};

}  // namespace

void startConnection(KitCore& kit, KitPlainStream stream, KitAdmission admission, bool tls) {
    if (tls)
        std::make_shared<KitTlsOpening>(kit, std::move(stream), std::move(admission))->start();
    else
        std::make_shared<KitConnection<KitPlainStream>>(kit, std::move(stream), std::move(admission),
                                                        beast::flat_buffer(readLimit))
            ->start();
}

}  // namespace pageserver::kit
