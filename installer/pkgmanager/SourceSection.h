#pragma once

#include "installer/catalogue/BuildInfFile.h"

namespace pkgmanager_detail {

// The repository section of a build description that a source's type letter names:
// 'b' the build's own, 't' "thirdparty", 'x' "extras"; another letter is an internal error.
const BuildInfFile::repo_t& sectionOf(const BuildInfFile& description, char type);

// Raises a repository error naming the build description when value, a part of a
// repository file (what says which), holds a control character: a line break there
// would write lines of the catalogue's choosing, an unsigned source among them, into
// a file the package manager trusts.
void refuseControlCharacters(const std::string& value, const char* what, const BuildInfFile& description);

}  // namespace pkgmanager_detail
