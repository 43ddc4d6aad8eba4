/*
 * Writes said texts and a few fixed-form lines to standard output or error. Each print function
 * ends in a flush, so its words are out when it returns; the laid-out forms pass through
 * Log::wrapForConsole first.
 */
#include "common/foundation/StandardStreams.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "common/foundation/Log.h"
#include "common/foundation/Terminal.h"

void print_said(const Said& text) { std::cout << text.text() << std::flush; }

void print_said_line(const Said& text) { std::cout << text.text() << std::endl; }

void print_said_laid_out_line(const Said& text) {
    std::cout << Log::wrapForConsole(text.text(), terminal_columns(STDOUT_FILENO)) << std::endl;
}

void print_said_error_line(const Said& text, int columns) {
    std::cerr << Log::wrapForConsole(text.text(), columns) << std::endl;
}

void print_long_version(const Said& name, const std::string& version, const std::string& revision) {
    std::cout << name.text() << " " << version << " (revision " << revision << ")" << std::endl;
}

void print_bare_version(const std::string& version) { std::cout << version << std::endl; }

void print_launched_secret(const Said& launched, const std::string& secret) {
    // No line end follows the secret, so the flush has to be asked for.
    std::cout << launched.text() << "\n"
              << "Secret: " << secret << std::flush;
}

void flush_standard_streams() {
    // The C++ streams go first, as they may hand their bytes to stdio's buffers, which
    // fflush(nullptr) then writes out for every open output stream.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
}
