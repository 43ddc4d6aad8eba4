/*
 * Checks a password by running a PAM transaction on the calling thread, and names the account the
 * process runs as. checkPassword picks a service, hands PAM a conversation callback that carries
 * the password, and turns the result of the authentication into true or false. Exceptions are for
 * a PAM that cannot be started or closed down, not for a refused password. What the modules say
 * meanwhile goes to the log, not to the caller.
 */
#include "installer/webui/login/PasswordCheck.h"

#include <pwd.h>
#include <security/pam_appl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/messagestore/SaidSources.h"
#include "common/messagestore/MessageFormat.h"

// What a PAM module says to the conversation is the system's own word, as a command's
// output is: the one maker of that output besides the command runner.
struct PamConversationOutputPass {
    static CommandOutput of(const char* message) {
        CommandOutput output;
        if (message) output.collected_ << message;
        return output;
    }
};

namespace pageserver {
namespace {

// Answers PAM's prompts: the password to the hidden one, nothing to the others.
int pamConversation(int count, const struct pam_message** messages, struct pam_response** responses,
                    void* password) {
    // Zeroed, so that a prompt left unanswered has a null resp. PAM frees the array and its
    // strings with free(), hence calloc and strdup rather than new.
    auto* answers = static_cast<pam_response*>(std::calloc(static_cast<std::size_t>(count), sizeof(pam_response)));
    if (answers == nullptr) {
        DebugLog() << "ERROR: PAM memory allocation error";
        *responses = nullptr;
        return PAM_CONV_ERR;
    }
    for (int i = 0; i < count; ++i) {
        switch (messages[i]->msg_style) {
            case PAM_PROMPT_ECHO_OFF:
                answers[i].resp = ::strdup(static_cast<const char*>(password));
                break;
            case PAM_PROMPT_ECHO_ON:
            case PAM_BINARY_PROMPT:
                break;
            case PAM_ERROR_MSG:
            case PAM_TEXT_INFO:
                Log::commandOutput(Log::error, PamConversationOutputPass::of(messages[i]->msg));
                break;
            default:
                // Slots not reached yet are still null, which free() ignores, so the whole array
                // can be walked.
                for (int j = 0; j < count; ++j) std::free(answers[j].resp);
                std::free(answers);
                *responses = nullptr;
                return PAM_CONV_ERR;
        }
    }
    *responses = answers;
    return PAM_SUCCESS;
}

std::string pamService() {
    if (fileops::exists("/etc/pam.d/system-auth")) return "system-auth";
    if (fileops::exists("/etc/pam.d/common-auth")) return "common-auth";
    return "other";
}

}  // namespace

std::string currentUserName() {
    const uid_t uid = ::getuid();
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A uid without an entry is no error to getpwuid_r: it returns 0 and leaves found null, so
    // both are tested.
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
        throw keyed_error(ErrorKind{ErrorClass::system, RetryAdvice::unset, SystemState::unset, SupportAdvice::need},
                          msg::err_user_info, uid);
    }
    // pw_name points into buffer; the returned string is a copy that outlives it.
    return found->pw_name;
}

bool isCurrentUser(const std::string& name) { return name == currentUserName(); }

bool checkPassword(const std::string& user, const std::string& password) {
    const std::string service = pamService();
    // A copy, because PAM's conversation data is a non-const pointer; it has to live until
    // pam_end.
    std::string secret = password;
    const pam_conv conversation{pamConversation, secret.data()};
    pam_handle_t* handle = nullptr;
    int rc = ::pam_start(service.c_str(), user.c_str(), &conversation, &handle);
    if (rc != PAM_SUCCESS) {
        throw keyed_error(ErrorKind{ErrorClass::system, RetryAdvice::none, SystemState::stable, SupportAdvice::need},
                          msg::err_pam_start, service, rc, ::pam_strerror(handle, rc));
    }
    rc = ::pam_authenticate(handle, 0);
    if (rc != PAM_SUCCESS)
        DebugLog() << "DEBUG: pam_authenticate failed. facility=" << service << ": " << rc << " - "
                       << ::pam_strerror(handle, rc);
    // Taken before pam_end, whose own result must not change the answer. A wrong password, an
    // unknown user and a failing module all give false here; the log tells them apart by rc.
    const bool ok = rc == PAM_SUCCESS;
    const int endRc = ::pam_end(handle, rc);
    if (endRc == PAM_SYSTEM_ERR) {
        DebugLog() << "ERROR: pam_end() return error";
    } else if (endRc != PAM_SUCCESS) {
        throw OM_INTERNAL_ERROR();
    }
    return ok;
}

}  // namespace pageserver
