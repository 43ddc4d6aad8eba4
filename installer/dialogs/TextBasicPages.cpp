/*
 * Runs the wizard's plainest text pages: greeting, message, prompt and yes/no question. Each
 * show() writes through the TextDialog frame, waits for the operator and returns a Result; the
 * prompt also keeps the typed text, or the default, in answer.
 */
#include "installer/dialogs/TextBasicPages.h"

#include <locale>
#include <optional>
#include <ostream>

#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"

void TextDlgHello::printPage() {
    printHeader(said(msg::hello_page_hdr));
    ScreenWriter& os = out();
    os << said(msg::hello_page_body) << lineBreak;
    // Said once, where the run begins: why the pages are in English.
    if (const std::optional<Said> notice = Messages::saidFallbackNotice()) os << *notice << blankLine;
    os << said(msg::wizard_legend_header) << lineBreak << said(msg::wizard_legend_f_forward) << lineBreak
       << said(msg::wizard_legend_q_quit) << blankLine << said(msg::wizard_prompt_action);
}

Dialog::Result TextDlgHello::show() {
    printPage();
    for (;;) {
        const Answer answer = askAction(letters({'F', 'q'}), 'F');
        if (answer.isAction()) {
            const char letter = answer.getAction();
            // parseAnswer has upper-cased the letter, so a typed q matches 'Q'; an empty line
            // arrives here as the default F.
            if (letter == 'F' || letter == 'N') return Forward;
            if (letter == 'Q') return Quit;
        }
        writeRetry(Retry::action);
    }
}

Dialog::Result TextDlgMessage::show() {
    pressEnter(text);
    return Done;
}

Dialog::Result TextDlgPrompt::show() {
    answer = askText(prompt, defaultValue);
    return Done;
}

void TextDlgYesNo::printQuestion() { out() << lineBreak << std::flush << question; }

Dialog::Result TextDlgYesNo::show() {
    printQuestion();
    const std::locale locale;
    for (;;) {
        // Ended input throws InputEnded here, so it is never taken for the empty line that means
        // Yes below.
        std::string reply = askLine(defaultYes ? letters({'Y', 'n'}) : letters({'y', 'n'}));
        for (char& c : reply) c = std::tolower(c, locale);
        // Without a Yes default, an empty line matches neither test and is asked again.
        if ((reply.empty() && defaultYes) || reply == "y" || reply == "yes") return Yes;
        if (reply == "n" || reply == "no") return No;
        writeRetry(Retry::yesNo);
    }
}
