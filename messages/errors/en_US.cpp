#include "messages/Catalogues.h"

namespace catalogue_en_US {
void fillErrorCatalogue(MessageMap&) {}
}  // namespace catalogue_en_US
