#include "installer/driver/console/ConsoleFlow.h"

#include "common/foundation/Error.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/driver/console/ConsoleWizard.h"

namespace driver {

void work_interactive() {
    ConsoleWizard wizard(WizardSettings::fromOptions(Options::instance()));
    wizard.walk();
}

}  // namespace driver

namespace driver {

RefusedRemoval after_refused_removal(const std::set<std::string>& customSelection,
                                     const std::set<std::string>& selectedProducts, bool offeredForRefusal) {
    RefusedRemoval next;
    if (!customSelection.empty()) {
        next.offer = customSelection;
        return next;
    }
    next.stop = offeredForRefusal || selectedProducts.empty();
    if (!next.stop) next.offer = selectedProducts;
    return next;
}

}  // namespace driver

namespace driver {

error operator_stopped(std::optional<MessageKey> adviceKey) {
    // The texts of the catalogues carry the blanks and line breaks of an older
    // layout; each is one line here: the stop, then the advice below it.
    Said text = said_trimmed(said(msg::err_stopped_by_user));
    if (adviceKey) text = said_lines(text, said_trimmed(said(*adviceKey)));
    error stopped =
        text_error(ErrorKind{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::none}, text);
    stopped.setFlag(error::noErrorReport);
    return stopped;
}

error examination_stopped() { return operator_stopped(msg::err_examine_stopped); }

}  // namespace driver
