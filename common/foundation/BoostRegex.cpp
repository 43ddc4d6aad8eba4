#include "common/foundation/BoostRegex.h"

// The one place the engine is built (BoostRegex.h).
OMNISETUP_BOOST_REGEX_ENGINE(template)
