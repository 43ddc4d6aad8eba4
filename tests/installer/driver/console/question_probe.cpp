// Asks one question of the console pages in a real terminal, in the language given,
// for the tests of where the cursor waits: "number", the number asked again after a
// refused answer, or "hold", the wait for Enter after a text. Says what it read.
#include <iostream>
#include <string>

#include "common/foundation/Error.h"
#include "common/messagestore/Messages.h"
#include "installer/dialogs/TextDialog.h"
#include "support/LogForTesting.h"

namespace {

// The pages' own way of asking again, which only a page may take.
class Page : private TextDialog {
public:
    static std::string numberAgain() {
        writeRetry(Retry::number);
        return askLine("1-2");
    }
};

}  // namespace

int main(int argc, char** argv) {
    const std::string kind = argc == 3 ? argv[2] : "";
    if (kind != "number" && kind != "hold") {
        std::cerr << "usage: question_probe <language> number|hold\n";
        return 2;
    }
    Messages::setLocale(argv[1]);
    try {
        if (kind == "hold") {
            TextDialog::pressEnter(SaidForTesting::text("Page"));
            std::cout << "held" << std::endl;
        } else {
            const std::string answer = Page::numberAgain();
            std::cout << "read " << answer << std::endl;
        }
        return 0;
    } catch (const error& e) {
        std::cout << e.getMessage() << std::flush;
        return 1;
    }
}
