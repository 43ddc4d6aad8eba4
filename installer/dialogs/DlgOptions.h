#pragma once

#include "headers/checked_pointer"

#include "installer/components/RunKind.h"
#include "installer/dialogs/Dialog.h"

class ParamManager;

// The settings of the components chosen for installation. The values live in the
// settings, which keep them after the page ends, also when the operator goes back.
class DlgOptions : public Dialog {
public:
    explicit DlgOptions(ParamManager* params) : params(params) {}
    // The run the settings are for, named in the page's legend; the flow sets it
    // before it shows the page.
    RunKind runKind = RunKind::install;

protected:
    // Not owned; using it while null is an internal error.
    checked_pointer<ParamManager> params;
};
