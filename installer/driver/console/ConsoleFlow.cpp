#include "installer/driver/console/ConsoleFlow.h"

#include "installer/driver/console/ConsoleWizard.h"

namespace driver {

void work_interactive() {
    ConsoleWizard wizard(WizardSettings::fromOptions(Options::instance()));
    wizard.walk();
}

}  // namespace driver
