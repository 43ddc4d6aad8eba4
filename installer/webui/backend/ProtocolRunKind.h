#pragma once

#include "installer/components/RunKind.h"

// The run's kind as the protocol names it to the page server (protocol::runKind).
const char* runKindName(RunKind kind);

// runKindFrom, named for the protocol.
const char* runKindOf(const RunChanges& changes);
