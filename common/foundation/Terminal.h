#pragma once

#include <string>

// The controlling terminal: its size, its own sequences, and one character written at once.
// The columns of the terminal a descriptor writes to; 0 when it writes elsewhere (a
// file, a pipe), where nothing is laid out.
int terminal_columns(int fd);
// Those of standard output.
int get_terminal_width();
int get_terminal_height();
void put_char_flush(char c);

// The bytes that clear the screen of a terminal of the kind `name` names, as $TERM
// does, and the lines scrolled off it where the terminal can: what its description
// (terminfo) gives, as the system's clear program writes it, padding left out. Empty
// where no description of that kind is found or it gives none. The library of the
// descriptions is opened when first asked; a run that never asks never maps it.
std::string terminal_clear_sequence(const std::string& name);
// That of the terminal the run writes to ($TERM), read once, when first asked: no
// program is started for it, so nothing stands between the operator's Ctrl-C and the
// run (a program the installer waits for would take it for its own).
const std::string& clear_sequence();
