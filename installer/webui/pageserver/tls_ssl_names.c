/* Carries the name "libssl.so" over OpenSSL 3's libssl and gives the HTTP library the
 * function it asks for by its OpenSSL 1.1 name. The two differ only in name: both
 * return a new reference to the peer's certificate. */
typedef struct ssl_st SSL;
typedef struct x509_st X509;
X509 *SSL_get1_peer_certificate(const SSL *s);
X509 *SSL_get_peer_certificate(const SSL *s);
X509 *SSL_get_peer_certificate(const SSL *s) { return SSL_get1_peer_certificate(s); }
