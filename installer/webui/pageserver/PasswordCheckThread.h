#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace pageserver {

// The password checks of the login, one at a time on a thread of their own. PAM may
// take seconds for one check (pam_unix makes every failure wait about two), and
// guessers would keep the page workers in it and the operator's pages waiting; the
// workers never run one. A check that cannot start at once is not queued: the caller
// answers "try again" (a queue would only make the operator's check wait behind the
// guessers'). The thread starts with the first check.
class PasswordCheckThread {
public:
    // ok: the password is right; failure: PAM could not be asked (raised to the page).
    struct Outcome {
        bool ok = false;
        std::exception_ptr failure;
    };
    using Done = std::function<void(const Outcome&)>;

    PasswordCheckThread() = default;
    // Waits for the check running, if any; done is still called for it.
    ~PasswordCheckThread();
    PasswordCheckThread(const PasswordCheckThread&) = delete;
    PasswordCheckThread& operator=(const PasswordCheckThread&) = delete;

    // Whether a check would start now. Only tryStart makes the thread busy: a caller
    // that alone starts checks (the pages, under the state's lock) may count on it.
    bool idle();
    // Starts checkPassword(user, password) and then done(outcome), both on the thread;
    // false, and nothing started, while another check has not ended. The thread is
    // idle again before done is called, so that whoever done answers may ask again at
    // once. done must not throw.
    bool tryStart(const std::string& user, const std::string& password, Done done);

private:
    void run();

    std::mutex lock;
    std::condition_variable wake;
    bool busy = false;
    bool stopping = false;
    std::string user, password;
    Done done;
    std::thread thread;
};

}  // namespace pageserver
