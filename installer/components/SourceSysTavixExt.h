#pragma once

#include <memory>
#include <vector>

#include "common/packages/PackageFile.h"
#include "common/packages/Repository.h"

class ComponentManager;
class SourceManager;

// The reader of the product's installed extensions: it lists them through the
// product's extension utility as installed packages "ext-<code>" of the repository.
class SourceSysTavixExt : public Source {
public:
    // The component manager is not owned; reading without one is an internal error.
    SourceSysTavixExt(Repository* repository, ComponentManager* manager);
    // Adds the reader to the product sources, after those already there.
    static void addTo(SourceManager& sources, Repository* repository, ComponentManager* manager);

    void readPackagesBrief() override;
    void readPackagesFull() override;

    // The installed extensions as new packages of type 'e'. Without the utility the
    // list is empty and nothing runs; a failing utility only warns, and what it
    // listed before failing stays in the list.
    std::vector<std::unique_ptr<ExtCatalogPackage>> listInstalledExtensions();

private:
    ComponentManager* componentManager;
};
