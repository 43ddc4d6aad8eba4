#pragma once

#include "installer/catalogue/BuildInfFile.h"

namespace pkgmanager_detail {

// The repository section of a build description that a source's type letter names:
// 'b' the build's own, 't' "thirdparty", 'x' "extras"; another letter is an internal error.
const BuildInfFile::repo_t& sectionOf(const BuildInfFile& description, char type);

}  // namespace pkgmanager_detail
