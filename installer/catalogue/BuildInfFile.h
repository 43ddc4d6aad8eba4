#pragma once

#include <string>
#include <vector>

// Records of a build description that outlive its reading: the component objects
// keep them.
class BuildInfFile {
public:
    // One `keypackages` element of a component: how an installation of the
    // component is recognised on the host.
    struct keypackages_t {
        std::vector<std::string> positive;  // packages that must be installed
        std::vector<std::string> negative;  // packages that must not be installed
        std::vector<std::string> provides;  // capabilities an installed package must provide
    };

    // One `examine` element of a build or of a component.
    struct examine_t {
        std::string scope;
        std::string name;
        std::string script;
        std::string launcher;
        std::string options;
        // Where the script lies on the source, ending in "/"; set by the build loader.
        std::string directory;
        bool always = false;
    };
};
