#include "installer/dialogs/TextDlgPackages.h"

#include <ostream>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/StillWorking.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/components/RunTexts.h"
#include "installer/dialogs/DlgMaker.h"
#include "installer/dialogs/Pager.h"
#include "installer/reports/PackagesReporter.h"

namespace {

const char* const morePath = "/bin/more";

}  // namespace

void TextDlgPackages::waitForEnter() { maker.createMessage(said_nothing())->show(); }

const std::vector<std::string>& TextDlgPackages::lessCommand() {
    static const std::vector<std::string> argv = {"less", "-m", "-C",
                                                  "-PmUse arrow keys for navigation and 'q' to return to installer"};
    return argv;
}

const std::vector<std::string>& TextDlgPackages::moreCommand() {
    static const std::vector<std::string> argv = {morePath, "-d"};
    return argv;
}

void TextDlgPackages::printPage() {
    const RunTexts& words = runTextsOf(runKind);
    printHeader(said(words.packagesPageKey));
    ScreenWriter& os = out();
    // A paragraph for each kind of change there is; a plan that changes nothing says
    // so in the words of the listing. Each is followed by one empty line, whatever
    // line breaks its text ends with (no text of them starts or ends with a blank).
    std::vector<Said> paragraphs;
    const auto counted = [&](const CountedKey& key, int count) {
        if (count > 0) paragraphs.push_back(said(counted_key(key, count), count));
    };
    counted(msg::packages_page_body_install, installCount);
    counted(words.newerPackagesKey, upgradeCount);
    counted(msg::packages_page_body_remove, removeCount);
    if (paragraphs.empty()) paragraphs.push_back(said(msg::packages_no_reqpackages));
    for (const Said& paragraph : paragraphs) os << said_trimmed(paragraph) << blankLine;
    for (MessageKey key : {msg::wizard_legend_header, msg::wizard_legend_f_forward, msg::wizard_legend_b_back,
                           words.quitLegendKey, msg::wizard_legend_s_show_packages})
        os << said(key) << lineBreak;
    os << lineBreak << said(msg::wizard_prompt_action);
}

void TextDlgPackages::showPackages() {
    const PackageListing listing = PackagesReporter(&packages, &repository).listing();
    // The pagers write to the terminal themselves: what the page wrote must be there first.
    out() << std::flush;
    // The pager is the operator's to read: no sign of work is drawn over it.
    const StillWorking::OperatorTurn reading;

    if (run_program({"less", "--version"}, nullptr, true) == 0) {
        run_program(lessCommand(), &listing.text(), false);
        return;
    }
    if (fileops::is_file(morePath)) {
        run_program(moreCommand(), &listing.text(), false);
        waitForEnter();
        return;
    }
    Log::say(Log::error, said(msg::err_no_pagers));
    out() << said_listing(listing) << lineBreak;
    waitForEnter();
}

Dialog::Result TextDlgPackages::show() {
    for (;;) {
        printPage();
        for (;;) {
            const Answer answer = askAction(letters({'F', 'b', 'q', 's'}), 'F');
            if (answer.isAction()) {
                const char letter = answer.getAction();
                if (letter == 'B' || letter == 'P') return Back;
                if (letter == 'F' || letter == 'N') return Forward;
                if (letter == 'Q') return Quit;
                if (letter == 'S') {
                    showPackages();
                    break;
                }
            }
            writeRetry(Retry::action);
        }
    }
}
