#pragma once

#include "headers/checked_pointer"

#include "installer/dialogs/Dialog.h"

class ParamManager;

// The settings of the components chosen for installation. The values live in the
// settings, which keep them after the page ends, also when the operator goes back.
class DlgOptions : public Dialog {
public:
    explicit DlgOptions(ParamManager* params) : params(params) {}

protected:
    // Not owned; using it while null is an internal error.
    checked_pointer<ParamManager> params;
};
