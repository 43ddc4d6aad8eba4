/* Carries the name "libcrypto.so" over OpenSSL 3's libcrypto, so that the HTTP library
 * finds it on hosts without the development links. */
void omnisetup_tls_crypto_names(void);
void omnisetup_tls_crypto_names(void) {}
