// Asks one question of the console pages in a real terminal, in the language given,
// for the tests of where the cursor waits: "number", the number asked again after a
// refused answer, or "hold", the wait for Enter after a text. Says what it read. With
// "elsewhere" after them, a thread of its own records a termination once the question
// waits, as the handler of a signal that thread took does, having said so first: said
// after it, the line could come after the run's own last line, or never, the run
// having ended first.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "common/foundation/Error.h"
#include "common/foundation/Progress.h"
#include "common/messagestore/Messages.h"
#include "installer/dialogs/TextDialog.h"
#include "support/LogForTesting.h"

namespace {

// The pages' own way of asking again, which only a page may take.
class Page : private TextDialog {
public:
    static std::string numberAgain() {
        writeRetry(Retry::number);
        return askLine(numbers(2));
    }
};

// Whether the main thread waits in a system call of reading or of waiting for a
// descriptor (read, poll, ppoll), as /proc tells.
bool mainThreadWaits() {
    std::ifstream call("/proc/self/task/" + std::to_string(::getpid()) + "/syscall");
    long number = -1;
    return call >> number && (number == 0 || number == 7 || number == 271);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string kind = argc >= 3 ? argv[2] : "";
    const bool elsewhere = argc == 4 && std::string(argv[3]) == "elsewhere";
    if ((kind != "number" && kind != "hold") || (argc == 4 && !elsewhere) || argc > 4) {
        std::cerr << "usage: question_probe <language> number|hold [elsewhere]\n";
        return 2;
    }
    Messages::setLocale(argv[1]);
    if (elsewhere) {
        std::thread([] {
            while (!mainThreadWaits()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // One write, whole before anything the woken run says.
            static const char said[] = "recording\n";
            if (::write(STDERR_FILENO, said, sizeof said - 1) != static_cast<ssize_t>(sizeof said - 1)) std::abort();
            Progress::setTerminationSignal(2);
        }).detach();
    }
    try {
        if (kind == "hold") {
            TextDialog::pressEnter(SaidForTesting::text("Page"));
            std::cout << "held" << std::endl;
        } else {
            const std::string answer = Page::numberAgain();
            std::cout << "read " << answer << std::endl;
        }
        return 0;
    } catch (const Progress::Interrupted& i) {
        std::cout << "interrupted by signal " << i.signal << std::endl;
        return 2;
    } catch (const error& e) {
        std::cout << e.getMessage() << std::flush;
        return 1;
    }
}
