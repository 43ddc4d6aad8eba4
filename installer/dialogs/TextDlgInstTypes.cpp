/*
 * Lets the operator pick one installation type for each product on offer. printPage() numbers the
 * lines and stores their count, show() asks within that count, and selectByNumber() turns the
 * number back into a product or a type by the same counting. currentProduct decides whose types
 * are listed; the chosen names are kept per product through typeFor(), so switching products loses
 * no choice.
 */
#include "installer/dialogs/TextDlgInstTypes.h"

#include <memory>

#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/RunTexts.h"

void TextDlgInstTypes::printPage() {
    InstTypes& data = components.inst_types;
    const InstTypes::Product& product = data.getProduct(currentProduct);
    std::shared_ptr<Release> release;
    const std::string releaseId = builds.getSelectedReleaseId(currentProduct);
    // With no selected release the pointer stays null and the title is made from the product
    // record alone.
    if (!releaseId.empty()) release = builds.getRelease(releaseId);
    const Said title = said_names(InstTypes::shownTitle(product, release.get()));

    ScreenWriter& os = out();
    int number = 0;
    if (selection.size() == 1) {
        printHeader(said(msg::insttypes_page_hdr1, title));
        os << said(msg::insttypes_page_body) << blankLine;
    } else {
        printHeader(said(msg::insttypes_page_hdr));
        os << said(msg::insttypes_page_body) << blankLine;
        for (const auto& record : data) {
            const auto& chosen = data.getInstType(record, typeFor(record.id));
            os << said_row(++number, 2, record.id == currentProduct,
                           said_bracketed(said_names(InstTypes::shownName(record)),
                                          said_names(InstTypes::shownChosenType(chosen))))
               << lineBreak;
        }
        os << lineBreak << said_heading(said(msg::insttypes_page_hdr1, title)) << blankLine;
    }
    const std::string& chosenType = typeFor(currentProduct);
    // A type is known by its first name, the same one selectByNumber() stores. With two product
    // lines and three types, the types get numbers 3 to 5 and itemCount becomes 5.
    for (const auto& type : product.types)
        os << said_row(++number, 2, type.names.front() == chosenType, said_names(InstTypes::shownTypeName(type)))
           << lineBreak << said_indented(7, said_by_vendor(InstTypes::shownDescription(type))) << blankLine;
    itemCount = number;

    os << lineBreak;
    for (MessageKey key : {msg::wizard_legend_header, msg::wizard_legend_f_forward, msg::wizard_legend_b_back,
                           runTextsOf(currentRunKind(builds, components)).quitLegendKey})
        os << said(key) << lineBreak;
    os << lineBreak << said(msg::wizard_prompt_action_or_number);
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
    // With one product no lines were counted and this turns away 0 and below; with several, a
    // number within the product lines has already returned.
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
    // Cleared at each call, so that an L answered earlier does not carry over.
    reapply = false;
    if (selection.empty()) return Forward;
    currentProduct = selection.front().first;
    for (;;) {
        printPage();
        for (;;) {
            const Answer answer = askAction(makeOptions(letters({'F', 'b', 'q'}), itemCount), 'F');
            // A number that names no line does not break out and reaches the retry line below.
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
                    // This break leaves only the switch, so an unknown letter also gets the retry
                    // line.
                    default:
                        break;
                }
            }
            writeRetry(Retry::actionOrNumber);
        }
    }
}
