#pragma once

namespace pageserver {

// Makes a TLS context (an SSL_CTX) answer a browser that speaks plain HTTP to the
// HTTPS port with a redirect to the same host over HTTPS, instead of closing the
// connection without a word: OpenSSL recognises such a request in the handshake and
// sends nothing of its own back, so the socket is still free for one HTTP answer.
void redirectPlainHttp(void* sslContext);

}  // namespace pageserver
