#include "installer/driver/console/ConsoleFlow.h"

#include "common/foundation/Messages.h"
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

error examination_stopped() {
    // One line: the stop, then the advice, which begins a line of its own.
    error stopped(ErrorKind{ErrorClass::system, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe});
    stopped << Messages::getMessage("err_stopped_by_user") << Messages::getMessage("err_examine_stopped");
    stopped.setFlag(error::noErrorReport);
    return stopped;
}

}  // namespace driver
