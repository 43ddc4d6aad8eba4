/*
 * Passes the arguments to driver::program_entry and returns its exit status.
 */
#include "installer/driver/Driver.h"

int main(int argc, char** argv) { return driver::program_entry(argc, argv); }
