// Builds without libcurl (the Windows build): no check can run, and the
// pages hide their "Test" buttons.
#include "net/connection_check.h"

namespace net {

namespace {

CheckResult Unavailable() {
    CheckResult result;
    result.kind = CheckKind::Unexpected;
    result.detail = "this build has no connection test";
    return result;
}

}  // namespace

bool ChecksAvailable() { return false; }
CheckResult CheckMail(const MailAccount&, const CheckOptions&) { return Unavailable(); }
CheckResult CheckFtp(const FtpAccount&, const CheckOptions&) { return Unavailable(); }

}  // namespace net
