#pragma once

#include <string>

#include "common/packages/Repository.h"

// The product's own utility for extensions; the installer only calls it, with
// `--list`, `--uninstall <code>` or `--upgrade-url <url>`.
extern const char* const extensionUtility;  // "/usr/local/tvx/bin/extension"

// Sets TAVIX_INTERNAL_PHP_EXEC to "1" while it lives, as the utility expects of a
// call from the installer, and removes it when it goes, whatever the outcome.
class ExtensionUtilityScope {
public:
    ExtensionUtilityScope();
    ~ExtensionUtilityScope();
    ExtensionUtilityScope(const ExtensionUtilityScope&) = delete;
    ExtensionUtilityScope& operator=(const ExtensionUtilityScope&) = delete;
};

// Uninstalls, through the utility, the installed extensions that the removers
// among the packages (dummy packages with an obsoletes entry) obsolete. A failure
// raises "err_ext_package_remove" with what the utility wrote on standard error.
void removeExtensionPackages(Repository* repository, const Repository::cpkgs_t& packages);

// Installs, in order, the extension packages among the packages that are not
// installed yet, through the utility and their download addresses. The first
// failure raises "err_ext_package_install"; the rest are not installed.
void installExtensionPackages(const Repository::cpkgs_t& packages);
