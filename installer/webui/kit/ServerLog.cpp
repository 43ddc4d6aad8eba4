#include "installer/webui/kit/ServerLog.h"

#include <cstdio>

namespace pageserver::kit {

namespace {
std::string& logLocale() {
    static std::string locale;
    return locale;
}
}  // namespace

void setServerLogLocale(const std::string& locale) { logLocale() = locale; }

std::string serverLogLocale() {
    // Before the server sets it (a test that makes a kit alone): the current language.
    return logLocale().empty() ? Messages::getLocale() : logLocale();
}

void printKitMessage(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

}  // namespace pageserver::kit
