// What the user reads after a connection check.
#pragma once

#include <string>

#include "net/connection_check.h"
#include "text/language.h"

namespace net {

// The outcome's text: what happened and what to fix.
const TextPair& ResultText(Service service, const CheckResult& result);
// The text, then the server's reply or the cause on a line of its own.
std::string ResultMessage(Service service, const CheckResult& result, int language);

// A check "Generate" also makes refused the entries before any connection:
// its message with "Test failed!" in place of its first line.
std::string RejectionMessage(const TextPair& generateRejection, int language);

}  // namespace net
