#include "messages/Catalogues.h"

namespace catalogue_en_US {
void fillWebCatalogue(MessageMap&) {}
}  // namespace catalogue_en_US
