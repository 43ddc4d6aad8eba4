#pragma once

// What the debug log shows of the wizard's exchange: every request and answer, with
// what would let a reader of the log into the wizard or the operator's accounts
// masked. The page server's session id is the key of a logged-in browser (and a
// restarted installer logs in whoever presents it); the proxy password and the values
// of settings of the password type are the operator's secrets.

#include <string>

class ParamManager;
class TiXmlNode;

// A request as the log shows it. The request names its settings by id only: a value
// is masked when params has that setting as a password, and every value is masked
// when there are no settings to ask (null). Text that is no XML is shown by its size.
std::string requestForLog(const std::string& request, ParamManager* params);
// An answer as the log shows it: it names the type of every setting it carries.
std::string answerForLog(const TiXmlNode& answer);
