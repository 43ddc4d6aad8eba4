#pragma once

#include <optional>
#include <string>

#include "common/messagestore/MessageKeys.h"
#include "installer/webui/pageserver/Fragments.h"

namespace pageserver {

// How the pages from the choice of components on (the components of the products
// chosen, examination, settings, progress) name what runs: by the kind of run the back
// end reports with their answers. Each is a catalogue key, except the header's class.
struct RunWords {
    const char* kind;  // protocol::runKind; nullptr for the row of an unknown kind
    MessageKey headingKey;
    const char* headerClass;
    MessageKey examineHeadingKey;
    MessageKey cancelKey;
    MessageKey cancelConfirmKey;
    MessageKey choiceKey;  // the product page's caption over its rows
    // The product page's heading over a row's releases: a product not installed is
    // installed, an installed one upgraded. None in the kinds that keep the releases.
    std::optional<MessageKey> releaseKey;
};

// The row of that kind; an answer without one (an error, an older back end) gets the
// general words of an installation or update.
const RunWords& runWordsOf(const std::string& kind);

// Sets "run_heading", "header_class", "examine_heading", "cancel_text" and
// "cancel_confirm" (escaped for its script string) in the current language.
void setRunWords(const std::string& kind, TemplateVariables& variables);

}  // namespace pageserver
