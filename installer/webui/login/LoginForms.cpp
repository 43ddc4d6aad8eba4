/*
 * Makes and judges login form tokens of 112 hex digits that carry their own proof, so that only
 * spent tokens need memory. issue joins the time, a nonce and the MAC over both and the browser
 * id; check cuts the same text at its fixed offsets, and use calls check before it records the
 * nonce. check changes nothing, so asking it first does not spend a token. The key lives in the
 * object: another object, with a key of its own, finds these tokens forged.
 */
#include "installer/webui/login/LoginForms.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdio>

#include "common/foundation/Error.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/webui/kit/SecureRandom.h"

namespace pageserver {
namespace {

// The token: when its page was made (microseconds), its nonce, the MAC; lower-case hex.
constexpr std::size_t issuedLength = 16, nonceLength = 32, macLength = 64;
constexpr std::size_t tokenLength = issuedLength + nonceLength + macLength;
constexpr long long validMicros = LoginForms::validSeconds * 1000000LL;

std::string hex(const unsigned char* bytes, std::size_t count) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0x0f];
    }
    return out;
}

// True for an empty text too; check tests the length first.
bool isLowerHex(const std::string& text) { return text.find_first_not_of("0123456789abcdef") == std::string::npos; }

}  // namespace

LoginForms::LoginForms() : LoginForms(systemWallClock) {}

LoginForms::LoginForms(Clock clock) : clock(std::move(clock)) { kit::secureRandomBytes(key, sizeof key); }

long long LoginForms::nowMicros() const {
    const timeval now = clock();
    return static_cast<long long>(now.tv_sec) * 1000000LL + now.tv_usec;
}

std::string LoginForms::mac(const std::string& issuedAndNonce, const std::string& browser) const {
    // The browser id has a fixed length, so the two parts cannot be shifted into each other.
    const std::string data = issuedAndNonce + browser;
    // SHA-256 gives 32 bytes, so 64 hex digits; another length must throw here, since check
    // compares macLength characters without asking again.
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key, static_cast<int>(sizeof key), reinterpret_cast<const unsigned char*>(data.data()),
             data.size(), out, &length) == nullptr ||
        length * 2 != macLength)
        throw keyed_error(errkind::system, msg::err_login_form_mac);
    return hex(out, length);
}

std::string LoginForms::issue(const std::string& browser) const {
    char issued[issuedLength + 1];
    // Padded with zeros to 16 digits, as check cuts the token at fixed offsets.
    std::snprintf(issued, sizeof issued, "%016llx", static_cast<unsigned long long>(nowMicros()));
    unsigned char nonce[nonceLength / 2];
    kit::secureRandomBytes(nonce, sizeof nonce);
    const std::string head = issued + hex(nonce, sizeof nonce);
    return head + mac(head, browser);
}

LoginForms::Check LoginForms::check(const std::string& token, const std::string& browser) const {
    // Shape comes first: the offsets below need the full length, and 16 hex digits fit the 64 bits
    // stoull reads, so it cannot throw.
    if (!isBrowserId(browser) || token.size() != tokenLength || !isLowerHex(token)) return Check::forged;
    const std::string head = token.substr(0, issuedLength + nonceLength);
    const std::string expected = mac(head, browser);
    // In constant time: how much of a guessed MAC is right must not show in the answer's time.
    if (CRYPTO_memcmp(expected.data(), token.data() + head.size(), macLength) != 0) return Check::forged;
    const long long issued = static_cast<long long>(std::stoull(token.substr(0, issuedLength), nullptr, 16));
    // Asked before the age, so a token at or below this mark reads as used even once it ran out.
    if (issued <= forgottenUpTo) return Check::used;
    const long long age = nowMicros() - issued;
    // One made "later" than now: the clock was set back since; it runs out the same way.
    if (age >= validMicros || -age >= validMicros) return Check::expired;
    if (used.count(token.substr(issuedLength, nonceLength))) return Check::used;
    return Check::valid;
}

bool LoginForms::use(const std::string& token, const std::string& browser) {
    if (check(token, browser) != Check::valid) return false;
    const long long now = nowMicros();
    for (auto it = used.begin(); it != used.end();) {
        const long long age = now - it->second;
        it = age >= validMicros || -age >= validMicros ? used.erase(it) : std::next(it);
    }
    if (used.size() >= usedCapacity) {
        auto oldest = used.begin();
        for (auto it = used.begin(); it != used.end(); ++it)
            if (it->second < oldest->second) oldest = it;
        // The mark only rises. With 64 nonces kept, the oldest made at 1000, a further login sets
        // it to 1000: a token made at 990 is refused from then on, even if never used, while one
        // made at 1010 is still judged by its nonce.
        if (oldest->second > forgottenUpTo) forgottenUpTo = oldest->second;
        used.erase(oldest);
    }
    // Stored with the time the token was made, not the time of use, as expiry and the mark both
    // compare the former.
    used[token.substr(issuedLength, nonceLength)] =
        static_cast<long long>(std::stoull(token.substr(0, issuedLength), nullptr, 16));
    return true;
}

std::string LoginForms::newBrowserId() { return kit::secureRandomLetters(browserIdLength); }

bool LoginForms::isBrowserId(const std::string& value) {
    return value.size() == browserIdLength &&
           value.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
}

}  // namespace pageserver
