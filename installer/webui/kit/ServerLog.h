#pragma once

#include <string>

#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"

namespace pageserver::kit {

// The page server's log lines are read by the administrator, in the installer's
// language: not in whatever language the browser that caused them is shown its pages
// in, which a guesser's cookie picks. The language is set once, before the listener
// opens, and only read afterwards, so the kit's threads need no lock for it.
void setServerLogLocale(const std::string& locale);
std::string serverLogLocale();

// The text of a key of the web catalogue in the log's language, filled with values.
template <typename... A>
Said serverLogText(MessageKey key, const A&... args) {
    return said_in(serverLogLocale(), key, args...);
}

// The same for a text that counts: the form the count takes in the log's language, not
// in the installer's current one ("1 connection", "5 connections").
template <typename... A>
Said serverLogCountedText(const CountedKey& key, long long count, const A&... args) {
    return serverLogText(counted_key_in(serverLogLocale(), key, count), args...);
}

// A message of the kit's own on standard error, a line each: the fixed words the web
// server has always printed there ("cannot open port 8447", "SSL_CTX_new error"), which
// scripts and the administrator's logs know by their form. The one writer of them.
void printKitMessage(const std::string& text);

}  // namespace pageserver::kit
