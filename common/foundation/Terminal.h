#pragma once

// The controlling terminal: its size, and one character written at once.
// The columns of the terminal a descriptor writes to; 0 when it writes elsewhere (a
// file, a pipe), where nothing is laid out.
int terminal_columns(int fd);
// Those of standard output.
int get_terminal_width();
int get_terminal_height();
void put_char_flush(char c);
