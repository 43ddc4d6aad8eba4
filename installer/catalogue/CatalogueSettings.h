#pragma once

#include <string>

// What the catalogue is told of the run that reads it: handed to the catalogue
// manager by the run, and on to each build description read, so that a value the
// front end decides for its run is the one the catalogue uses, whatever the option
// store says. How often the feed is tried is the run's download policy, which
// the catalogue has whole from the fetcher it reads through.
struct CatalogueSettings {
    // The run installs no extension: the build descriptions' extension feed is not asked.
    bool skipExtensionFeed = false;
    // Asked instead of the feed a build description names; empty: the description's own.
    std::string extensionFeedUrl;
    // The run was asked for release tiers: the releases' hide tags "filtered" and
    // "nonfiltered" read this.
    bool tiersAsked = false;
    // The run lists every release of the source, whatever tier was asked.
    bool listsEveryRelease = false;
    // The run was started with the command syntax: hints name its options.
    bool commandSyntax = false;
};
