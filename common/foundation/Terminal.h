#pragma once

// The controlling terminal: its size, and one character written at once.
int get_terminal_width();
int get_terminal_height();
void put_char_flush(char c);
