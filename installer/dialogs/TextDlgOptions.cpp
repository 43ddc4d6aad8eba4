/*
 * Asks for the values of the components' parameters. printPage() compares how many components can
 * be configured with how many are fully defined and stores the outcome in definitionState, which
 * then picks the legend, the letters and the meaning of the answers in show(), so the page must be
 * printed first. askAll() sends an Asker through the parameters; its visit() asks one at a time
 * and has each component confirmed before the next one begins, and an R there makes the walk run
 * again.
 */
#include "installer/dialogs/TextDlgOptions.h"

#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/components/OmComponent.h"
#include "installer/components/Param.h"
#include "installer/components/RunTexts.h"

namespace {

// The legend lines of each definition state.
const std::vector<MessageKey> legends[] = {
    {msg::wizard_legend_f_forward_skip_params, msg::wizard_legend_r_redefine_params_all},
    {msg::wizard_legend_f_forward_specify_params},
    {msg::wizard_legend_f_forward_specify_params, msg::wizard_legend_u_specify_undefined_params},
};

}  // namespace

void TextDlgOptions::printPage() {
    printHeader(said(msg::options_page_hdr));
    const int configurable = params->countConfigurableComponents();
    const int defined = params->countFullyDefinedComponents();
    ScreenWriter& os = out();
    os << said_counting(configurable, said(counted_key(msg::options_page_body1, configurable)));
    // Zero is tested first, so no configurable components at all also gives state 1. With 4
    // configurable, 0 defined gives state 1, 4 defined state 0, and 1 defined state 2 with 3 named
    // as missing.
    if (defined == 0) {
        os << said(msg::options_page_body3);
        definitionState = 1;
    } else if (configurable == defined) {
        os << said(msg::options_page_body4);
        definitionState = 0;
    } else {
        os << said(counted_key(msg::options_page_body2, configurable - defined), configurable - defined);
        definitionState = 2;
    }
    os << lineBreak << said(msg::wizard_legend_header) << lineBreak;
    // The state is the index into legends, so the order of that table must follow the numbers set
    // above.
    for (MessageKey key : legends[definitionState]) os << said(key) << lineBreak;
    os << said(msg::wizard_legend_b_back) << lineBreak << said(runTextsOf(runKind).quitLegendKey) << blankLine
       << said(msg::wizard_prompt_action);
}

AnswerHint TextDlgOptions::choiceLetters() const {
    if (definitionState == 0) return letters({'F', 'r', 'b', 'q'});
    if (definitionState == 1) return letters({'F', 'b', 'q'});
    return letters({'F', 'u', 'b', 'q'});
}

Dialog::Result TextDlgOptions::askAll(bool onlyUndefined) {
    Asker asker(onlyUndefined);
    do {
        // The same Asker serves each pass because restartParam must survive: it tells the next
        // walk which parameter the component to be redone began with. redo has to be cleared, or
        // visit() would return at once for each parameter and the loop would not end.
        asker.currentComponent.reset();
        asker.componentCount = 0;
        asker.redo = false;
        params->accept(asker, asker.restartParam, true);
    } while (asker.redo);
    return Forward;
}

Dialog::Result TextDlgOptions::show() {
    printPage();
    for (;;) {
        const Answer answer = askAction(choiceLetters(), 'F');
        if (answer.isAction()) {
            switch (answer.getAction()) {
                case 'B':
                case 'P':
                    return Back;
                case 'Q':
                    return Quit;
                case 'F':
                case 'N':
                    // With everything defined F keeps the values as they are; in the other states
                    // it asks for all of them.
                    return definitionState == 0 ? Forward : askAll(false);
                case 'U':
                    if (definitionState == 2) return askAll(true);
                    if (definitionState == 0) return askAll(false);
                    break;
                case 'R':
                    if (definitionState == 0) return askAll(false);
                    break;
                default:
                    break;
            }
        }
        writeRetry(Retry::action);
    }
}

void TextDlgOptions::Asker::visit(const param_ptr& param) {
    // After an R the rest of the current walk runs through without questions, back to askAll().
    if (redo) return;
    // The answer U passes over what is already defined; a choice whose branch still
    // lacks a value is not defined, so it is asked with that branch.
    if (onlyUndefined && param->isDefined()) return;
    const std::shared_ptr<OmComponent>& component = param->getComponents().front();
    // A change of component is what triggers the confirmation of the previous one. For parameters
    // of A, A and B, A is confirmed before B's first question and B only in finish().
    if (component != currentComponent) {
        if (currentComponent) {
            confirmComponent();
            // Leaving before restartParam is set keeps it on the first parameter asked for the
            // component to be redone.
            if (redo) return;
        }
        ++componentCount;
        currentComponent = component;
        restartParam = param;
        out() << blankLine << said(msg::options_page_component, componentCount, said_names(component->shownDescription()))
              << blankLine;
    }
    askParam(param);
}

void TextDlgOptions::Asker::finish() {
    if (!redo) confirmComponent();
}

void TextDlgOptions::Asker::confirmComponent() {
    // Nothing was asked, for instance because the parameters were all defined already, so there is
    // nothing to confirm.
    if (!currentComponent) return;
    out() << said(msg::options_page_body5, said_names(currentComponent->shownDescription())) << lineBreak
          << said(msg::wizard_legend_header) << lineBreak << said(msg::wizard_legend_f_forward) << lineBreak
          << said(msg::wizard_legend_r_redefine_params_one) << blankLine << said(msg::wizard_prompt_action);
    for (;;) {
        const Answer answer = askAction(letters({'F', 'r'}), 'F');
        if (answer.isAction()) {
            const char letter = answer.getAction();
            if (letter == 'F' || letter == 'N') return;
            if (letter == 'R') {
                redo = true;
                return;
            }
        }
        writeRetry(Retry::action);
    }
}

void TextDlgOptions::Asker::askParam(const param_ptr& param) {
    ScreenWriter& os = out();
    const SettingValue offered = param->shownAnswer();
    const std::string& shown = offered.text();
    // The vendor's words that tell what the setting is.
    const Said described = said_by_vendor(param->shownDescription());
    // Asks until the setting accepts the answer; an empty answer takes the value shown.
    auto validated = [&](const auto& ask) {
        for (;;) {
            const std::string answer = ask(said_names(param->shownName()));
            if (param->setValue(answer)) return;
            os << param->refusalText(answer) << lineBreak;
        }
    };

    if (const auto choice = std::dynamic_pointer_cast<ParamEnum>(param)) {
        // The prompt asks for a number only: the line above names what is chosen,
        // by the setting's name where it has no description.
        os << (param->getDescription().empty() ? said_names(param->shownName()) : described) << lineBreak;
        const auto& choices = choice->getChoices();
        // Stays 0 when the shown value matches no choice, so the default answer then takes the
        // first.
        std::size_t preferred = 0;
        for (std::size_t i = 0; i < choices.size(); ++i) {
            const bool marked = choices[i].first == shown;
            if (marked) preferred = i;
            os << said_row(static_cast<int>(i + 1), 2, marked, said_by_vendor(choice->shownChoice(i)))
               << lineBreak;
        }
        const AnswerHint range = numbers(static_cast<int>(choices.size()));
        os << said(msg::wizard_prompt_number);
        for (;;) {
            const Answer answer = askAction(range, 'F');
            // The list size means that nothing was picked. With 4 choices, 3 gives index 2, while
            // 0 and 5 leave it at 4 and bring the retry line; testing for at least 1 before the
            // cast keeps 0 and negative numbers from wrapping round to large indexes.
            std::size_t picked = choices.size();
            if (answer.isNumber() && answer.getNumber() >= 1 &&
                static_cast<std::size_t>(answer.getNumber()) <= choices.size())
                picked = static_cast<std::size_t>(answer.getNumber()) - 1;
            else if (answer.isAction() && answer.getAction() == 'F' && !choices.empty())
                picked = preferred;
            if (picked < choices.size()) {
                param->setValue(choices[picked].first);
                break;
            }
            writeRetry(Retry::number);
        }
    } else if (std::dynamic_pointer_cast<ParamBool>(param)) {
        os << described << lineBreak;
        validated([&](const Said& prompt) { return askText(prompt, offered); });
    } else if (std::dynamic_pointer_cast<SubParams>(param)) {
        os << lineBreak << said_set_off(described) << lineBreak;
    } else if (std::dynamic_pointer_cast<ParamPassword>(param)) {
        os << described << lineBreak;
        validated([&](const Said& prompt) { return askPassword(prompt, shown); });
    } else if (std::dynamic_pointer_cast<ParamStatic>(param)) {
        os << described << lineBreak
           << said_labelled(said_names(param->shownName()), said_by_vendor(param->shownFixedText())) << lineBreak;
        // No question is asked: the fixed text is shown and the default becomes the value.
        param->setValue(param->getDefault());
    } else if (std::dynamic_pointer_cast<ParamHidden>(param)) {
        param->setValue(param->getDefault());
        // Returns before the closing line break, so a hidden parameter leaves no trace on the
        // screen.
        return;
    } else {
        os << described << lineBreak;
        validated([&](const Said& prompt) { return askText(prompt, offered); });
    }
    os << lineBreak;
}
