/*
 * Keeps one replaceable secret text under a mutex, to be checked repeatedly or spent once.
 */
#include "installer/webui/pageserver/OneTimeSecret.h"

#include <utility>

namespace pageserver {

OneTimeSecret& OneTimeSecret::operator=(std::string text) {
    std::lock_guard<std::mutex> guard(lock);
    secret = std::move(text);
    return *this;
}

bool OneTimeSecret::empty() const {
    std::lock_guard<std::mutex> guard(lock);
    return secret.empty();
}

bool OneTimeSecret::opens(const std::string& given) const {
    std::lock_guard<std::mutex> guard(lock);
    // Without the empty test, an empty text would open a spent secret.
    return !secret.empty() && given == secret;
}

bool OneTimeSecret::spend(const std::string& given) {
    std::lock_guard<std::mutex> guard(lock);
    if (secret.empty() || given != secret) return false;
    // Cleared under the same lock as the comparison, so two callers cannot both spend it.
    secret.clear();
    return true;
}

}  // namespace pageserver
