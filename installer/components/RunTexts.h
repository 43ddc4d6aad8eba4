#pragma once

#include "common/messagestore/MessageKeys.h"
#include "installer/components/RunKind.h"

// The words each kind of run is told in, outside the web pages (which have their
// own table): the installation log's lines that the progress console and the
// terminal show, and the console wizard's pages after the choice of releases. Each is
// a key of the console catalogue.
struct RunTexts {
    RunKind kind;
    MessageKey startedKey;        // the web wizard's run has begun in the background
    MessageKey packagesKey;       // the package manager's transaction begins
    MessageKey timeKey;           // how long the run took, its one field the seconds
    MessageKey packagesPageKey;   // the title of the last page before the run
    MessageKey quitLegendKey;     // the legend's line for Q
    MessageKey productChoiceKey;  // the components page's request, its field the product
    MessageKey groupChoiceKey;    // the same inside a group of components
    // A newer version of what is installed is an upgrade only in an upgrade; in every
    // other run it is an update, so that the run's pages and its result agree.
    CountedKey newerPackagesKey;   // the packages page's paragraph, its field the count
    MessageKey newerComponentKey;  // the result's word for a component given a newer version
    MessageKey cancelledKey;       // the console wizard's last line when the operator quits
};

const RunTexts& runTextsOf(RunKind kind);
