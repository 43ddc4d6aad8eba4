#include "messages/Catalogues.h"

namespace {
std::vector<std::string> keysWrittenBy(CatalogueFiller fill) {
    MessageMap texts;
    fill(texts);
    std::vector<std::string> keys;
    keys.reserve(texts.size());
    for (const auto& entry : texts) keys.push_back(entry.first);
    return keys;
}
}  // namespace

const std::vector<std::string>& uiCatalogueKeys() {
    static const std::vector<std::string> keys = keysWrittenBy(catalogue_en_US::fillUiCatalogue);
    return keys;
}

const std::vector<std::string>& webCatalogueKeys() {
    static const std::vector<std::string> keys = keysWrittenBy(catalogue_en_US::fillWebCatalogue);
    return keys;
}

const std::vector<std::string>& errorCatalogueKeys() {
    static const std::vector<std::string> keys = keysWrittenBy(catalogue_en_US::fillErrorCatalogue);
    return keys;
}
