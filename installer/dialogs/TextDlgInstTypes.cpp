#include "installer/dialogs/TextDlgInstTypes.h"

#include <iomanip>
#include <ostream>
#include <sstream>

#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/RunTexts.h"
#include "installer/dialogs/PageText.h"

namespace {

using page_text::text;

}  // namespace

void TextDlgInstTypes::printPage() {
    InstTypes& data = components.inst_types;
    const InstTypes::Product& product = data.getProduct(currentProduct);
    // The release named as the releases page names it: its codename when it has
    // one, and its version.
    std::ostringstream named;
    named << product.name;
    const std::string releaseId = builds.getSelectedReleaseId(currentProduct);
    if (!releaseId.empty()) {
        if (const auto release = builds.getRelease(releaseId)) {
            if (!release->getCodename().empty()) named << " " << release->getCodename();
            named << " " << release->getVersion();
        }
    }
    const std::string title = named.str();

    std::ostream& os = frame();
    int number = 0;
    if (selection.size() == 1) {
        printHeader(said(msg::insttypes_page_hdr1, title));
        os << text(msg::insttypes_page_body) << "\n\n";
    } else {
        printHeader(said(msg::insttypes_page_hdr));
        os << text(msg::insttypes_page_body) << "\n\n";
        for (const auto& record : data) {
            const auto& chosen = data.getInstType(record, typeFor(record.id));
            os << std::setw(2) << ++number << ". (" << (record.id == currentProduct ? '*' : ' ') << ") " << record.name
               << " (" << chosen.names.front() << " installation"
               << ")\n";
        }
        os << "\n" << format_message(msg::insttypes_page_hdr1, title) << ":\n\n";
    }
    const std::string& chosenType = typeFor(currentProduct);
    for (const auto& type : product.types)
        os << std::setw(2) << ++number << ". (" << (type.names.front() == chosenType ? '*' : ' ') << ") "
           << type.names.front() << "\n       " << type.description << "\n\n";
    itemCount = number;

    os << "\n";
    for (MessageKey key : {msg::wizard_legend_header, msg::wizard_legend_f_forward, msg::wizard_legend_b_back,
                           runTextsOf(currentRunKind(builds, components)).quitLegendKey})
        os << text(key) << "\n";
    os << "\n" << text(msg::wizard_prompt_action_or_number);
}

bool TextDlgInstTypes::selectByNumber(int number) {
    const InstTypes& data = components.inst_types;
    int productLines = 0;
    if (selection.size() > 1) {
        for (const auto& record : data) {
            if (++productLines == number) {
                currentProduct = record.id;
                return true;
            }
        }
    }
    if (number <= productLines) return false;
    int typeNumber = productLines;
    for (const auto& type : components.inst_types.getProduct(currentProduct).types) {
        if (++typeNumber == number) {
            typeFor(currentProduct) = type.names.front();
            return true;
        }
    }
    return false;
}

Dialog::Result TextDlgInstTypes::show() {
    reapply = false;
    if (selection.empty()) return Forward;
    currentProduct = selection.front().first;
    for (;;) {
        printPage();
        for (;;) {
            const Answer answer = askAction(makeOptions("F/b/q", itemCount), "F");
            if (answer.isNumber() && selectByNumber(answer.getNumber())) break;
            if (answer.isAction()) {
                switch (answer.getAction()) {
                    case 'B':
                    case 'P':
                        return Back;
                    case 'F':
                    case 'N':
                        return Forward;
                    case 'L':
                        reapply = true;
                        return Forward;
                    case 'Q':
                        return Quit;
                    default:
                        break;
                }
            }
            writeRetry(Retry::actionOrNumber);
        }
    }
}
