/*
 * Gives access to the file tables the build compiles in, as a list of the assets and as a lookup
 * by exact name.
 */
#include "installer/webui/pageserver/EmbeddedFiles.h"

#include <cstring>

#include "common/foundation/Error.h"

namespace pageserver {

namespace generated {
// Written by the build from the list in this folder's CMakeLists.txt.
extern const EmbeddedFile assets[];
extern const std::size_t assetCount;
extern const EmbeddedFile templates[];
extern const std::size_t templateCount;
}  // namespace generated

const std::vector<EmbeddedFile>& staticAssets() {
    // Built once, on the first call. The entries are copied, but their pointers still lead to the
    // compiled-in data.
    static const std::vector<EmbeddedFile> list(generated::assets, generated::assets + generated::assetCount);
    return list;
}

const EmbeddedFile& embeddedFile(const char* name) {
    // Templates are searched first, so a template would win over an asset of the same name.
    for (std::size_t i = 0; i < generated::templateCount; ++i)
        if (std::strcmp(generated::templates[i].path, name) == 0) return generated::templates[i];
    for (std::size_t i = 0; i < generated::assetCount; ++i)
        if (std::strcmp(generated::assets[i].path, name) == 0) return generated::assets[i];
    throw OM_INTERNAL_ERROR();
}

}  // namespace pageserver
