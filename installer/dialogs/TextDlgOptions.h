#pragma once

#include <memory>
#include <string>

#include "installer/components/ParamManager.h"
#include "installer/dialogs/DlgOptions.h"
#include "installer/dialogs/TextDialog.h"

class OmComponent;

// Tells how many components have settings and how many are fully defined, then goes
// forward, or walks the settings asking each on the terminal: all of them (F, R) or
// only those not yet defined (U). After each component's settings the operator may
// go on or ask that component's settings again.
class TextDlgOptions : public DlgOptions, private TextDialog {
public:
    using DlgOptions::DlgOptions;

    // Asks each setting the walk reaches by its kind, validating through the setting
    // and asking again until it accepts; the header of each component comes before
    // its first setting.
    class Asker : public ParamManager::Visitor, private TextDialog {
    public:
        // onlyUndefined: settings already defined are passed over.
        explicit Asker(bool onlyUndefined = false) : onlyUndefined(onlyUndefined) {}

        void visit(const param_ptr& param) override;
        void finish() override;
        void askParam(const param_ptr& param);
        // The question after one component's settings: F goes on, R asks them again.
        void confirmComponent();

        std::shared_ptr<OmComponent> currentComponent;
        int componentCount = 0;
        param_ptr restartParam;
        bool redo = false;

    private:
        const bool onlyUndefined;
    };

    Result show() override;
    // Prints the page and sets the definition state.
    void printPage();
    // The letters offered for the definition state.
    AnswerHint choiceLetters() const;
    // Walks the settings until no component is to be asked again; onlyUndefined is
    // the answer U.
    Result askAll(bool onlyUndefined);

    // 0 every configurable component fully defined, 1 none, 2 some.
    int definitionState = 0;
};
