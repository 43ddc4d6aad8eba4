#include "installer/webui/pageserver/PasswordCheckThread.h"

#include "installer/webui/pageserver/PasswordCheck.h"

namespace pageserver {

PasswordCheckThread::~PasswordCheckThread() {
    {
        std::lock_guard<std::mutex> guard(lock);
        stopping = true;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
}

bool PasswordCheckThread::idle() {
    std::lock_guard<std::mutex> guard(lock);
    return !busy;
}

bool PasswordCheckThread::tryStart(const std::string& checkedUser, const std::string& checkedPassword, Done whenDone) {
    {
        std::lock_guard<std::mutex> guard(lock);
        if (busy || stopping) return false;
        busy = true;
        user = checkedUser;
        password = checkedPassword;
        done = std::move(whenDone);
        if (!thread.joinable()) thread = std::thread([this] { run(); });
    }
    wake.notify_all();
    return true;
}

void PasswordCheckThread::run() {
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        wake.wait(guard, [this] { return busy || stopping; });
        if (!busy) return;
        const std::string checkedUser = std::move(user);
        const std::string checkedPassword = std::move(password);
        Done whenDone = std::move(done);
        guard.unlock();
        Outcome outcome;
        try {
            outcome.ok = checkPassword(checkedUser, checkedPassword);
        } catch (...) {
            outcome.failure = std::current_exception();
        }
        guard.lock();
        busy = false;
        guard.unlock();
        whenDone(outcome);
        guard.lock();
    }
}

}  // namespace pageserver
