#pragma once

// The package record text format: one record is a sequence of "T:value" lines
// ending with "X:". Records are read by Package::createFromCache and written by
// Package::dump (common/Package.h); rpm and dpkg-query produce the same format
// through their query formats, and the installed-package cache file holds it.

#include "common/packages/Package.h"

// Removes every "(none)" (rpm's marker for an absent value), in place.
void remove_none_markers(char* text);

// While records are read the heap grows by tens of megabytes, each 4 KB page of it
// faulted in on first touch, and on a virtual machine a fault costs tens of
// microseconds. In the scope of one object the heap grows in large steps, and what
// it has grown by is advised for transparent huge pages (where the kernel offers
// them), so that it faults in 2 MB at a time. Growth is picked up by grown(), which
// costs no system call while the heap stays as it is.
class RecordHeap {
public:
    RecordHeap();
    ~RecordHeap();
    RecordHeap(const RecordHeap&) = delete;
    RecordHeap& operator=(const RecordHeap&) = delete;

    void grown();

private:
    char* advised;  // the heap below this is advised already, or was there before
};
