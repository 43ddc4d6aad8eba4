#pragma once

// What a run asks of the host's package manager, handed down by the one who starts
// the run: the product sources, the configurator and the installer paired with it
// read it from here. How often the package manager tries a download is the run's
// download policy, handed on beside it whole, not copied in.
struct PackageManagerSettings {
    // Packages and repositories go unsigned, whatever a build asks.
    bool skipGpgCheck = false;
    // The package manager's own debug lines go into the log too.
    bool verbose = false;
};
