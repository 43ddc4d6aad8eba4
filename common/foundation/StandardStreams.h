#pragma once

#include <string>

#include "common/messagestore/Said.h"

// The run's own words on its standard output and error, apart from the log: said texts
// of the catalogue alone, and the two lines whose form a script reads (the version and
// the background launcher's secret). No other source of the installer names the
// standard streams but the writers that own them (the log's console, the pages'
// terminal, the status report, the help, the platform's and the web kit's fixed lines):
// tests/log-rule/check_standard_streams.py reads the compiled sources for it.

// The text as it stands, flushed.
void print_said(const Said& text);
// The text and a line end, flushed.
void print_said_line(const Said& text);
// The same laid out in the terminal's columns where standard output is a terminal, as it
// stands where it is a file or a program (a closing sentence, as the console's lines are).
void print_said_laid_out_line(const Said& text);
// The same on standard error, laid out in `columns` where that is not 0.
void print_said_error_line(const Said& text, int columns = 0);

// "<name> <version> (revision <revision>)" and a line end: the long version's answer.
void print_long_version(const Said& name, const std::string& version, const std::string& revision);
// The version alone and a line end, answered before anything else exists.
void print_bare_version(const std::string& version);
// The background launcher's answer: the text, a line end, then "Secret: " and the one-time
// login secret, with no line end after it, which a script reads up to the end.
void print_launched_secret(const Said& launched, const std::string& secret);

// Standard output and error written out before a fork, so that nothing held is written twice.
void flush_standard_streams();
