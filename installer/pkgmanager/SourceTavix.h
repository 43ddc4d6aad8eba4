#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "common/packages/Repository.h"
#include "installer/download/FileFetcher.h"

class Build;
class BuildInfFile;

// The product repository of one section of one build description: the build's own
// packages ('b'), its "thirdparty" section ('t') or its "extras" section ('x'). It
// lists no packages; the configurators write it into the package manager's
// repository files through getSourceLine.
class SourceTavix : public Source {
public:
    // The fetcher is copied and pointed at the section's folder on the source. A
    // letter other than 'b', 't', 'x', or a section without its folder, is an internal error.
    SourceTavix(Repository* repository, const FileFetcher& fetcher, const std::shared_ptr<Build>& build, char type);

    // "TavixSource_<type>_<release name of the build description>".
    std::ostream& printId(std::ostream& os) const override;
    void readPackagesBrief() override;
    void readPackagesFull() override;

    // The text of the source for a repository file.
    virtual std::string getSourceLine() const = 0;

    char getType() const { return type; }
    bool isPersistent() const { return persistent; }
    // The build whose description declared the section; empty once it is gone.
    std::shared_ptr<Build> getBuild() const { return build.lock(); }
    const FileFetcher& getFetcher() const { return fetcher; }

protected:
    // The description of the build; an internal error once the build is gone.
    const BuildInfFile& description() const;

    char type;
    bool persistent = false;
    FileFetcher fetcher;
    std::weak_ptr<Build> build;
};

// One APT source of a build description ("apt_source" or "persistent_apt_source").
class SourceTavixApt : public SourceTavix {
public:
    // An empty source text is an internal error. The catalogue source is the run's,
    // as the operator chose it: the line is placed under it.
    SourceTavixApt(Repository* repository, const FileFetcher& fetcher, const std::shared_ptr<Build>& build, char type,
                   const std::string& sourceText, bool persistent, const std::string& catalogueSource);

    // One line for a sources list, without a line break:
    // "deb [signed-by=/etc/apt/keyrings/tavix.gpg] " + the catalogue's location + the
    // build's catalogue folder + the source text. When the catalogue source names a
    // file, the location is cut before the text's second path component; a text
    // without a "/" then raises a repository error naming the build description.
    std::string getSourceLine() const override;

    const std::string& getSourceText() const { return sourceText; }

private:
    std::string sourceText;
    std::string catalogueSource;
};

// One yum/dnf repository of a build description.
class SourceTavixYum : public SourceTavix {
public:
    SourceTavixYum(Repository* repository, const FileFetcher& fetcher, const std::shared_ptr<Build>& build, char type,
                   bool skipGpgCheck = false);

    // A ".repo" section of five lines, each ending in a line feed: id, name, baseurl,
    // enabled (1 only when persistent) and gpgcheck (0 with skip-gpg-check, else
    // the build's own choice).
    std::string getSourceLine() const override;

    const std::string& getRepoId() const { return repoId; }
    const std::string& getRepoName() const { return repoName; }

private:
    bool skipGpgCheck;
    std::string repoId;
    std::string repoName;
};
