// test-mail and test-ftp: the connection test of the Parameter page's
// "Test" buttons, on the settings of a generate-4g JSON file.
#include <string>

#include "generation/generate.h"
#include "net/accounts.h"
#include "net/check_text.h"
#include "net/connection_check.h"
#include "tool/commands.h"
#include "tool/tool.h"
#include "tool/tool_args.h"
#include "tool/tool_error.h"

namespace tool {

namespace {

// Only the CA file is carried over here; RunTestMail adds the test recipient itself.
net::CheckOptions CheckOptionsOf(const NetTestOptions& options) {
    net::CheckOptions check;
    check.caFile = options.caFile;
    return check;
}

// Success goes to out with an ok exit, and every other check kind goes to err as a failed exit.
int Report(net::Service service, const net::CheckResult& result, int language, std::ostream& out,
           std::ostream& err) {
    const std::string message = ConsoleText(net::ResultMessage(service, result, language)) + "\n";
    if (result.kind == net::CheckKind::Success) {
        out << message;
        return kExitOk;
    }
    err << message;
    return kExitFailed;
}

// The checks "Generate" makes on the account come first, with its messages.
int Rejected(const TextPair& message, int language, std::ostream& err) {
    err << ConsoleText(Tr(message, language)) << '\n';
    return kExitRejected;
}

}  // namespace

// The JSON is read with generate-4g's checks, and the account must then pass the same check
// "Generate" makes. With --send-test-mail, an empty Email Address1 is thrown as bad input before
// any connection is made.
int RunTestMail(const NetTestOptions& options, std::ostream& out, std::ostream& err) {
    const SendSetInput input = ReadSendSetInput(options.from);
    if (const TextPair* message = CheckMailAccount(input.record.sSmtpSet))
        return Rejected(*message, options.language, err);
    net::CheckOptions check = CheckOptionsOf(options);
    if (options.sendTestMail) {
        check.testRecipient = net::TestRecipientOf(input.record);
        if (check.testRecipient.empty())
            BadInput("--send-test-mail needs Email Address1 (szRecp entry 2) in " + Quoted(options.from));
    }
    const net::CheckResult result = net::CheckMail(net::MailAccountOf(input.record.sSmtpSet), check);
    return Report(net::Service::Mail, result, options.language, out, err);
}

// The FTP test has no test-send step: the account is checked, then a login is made with the same
// check options.
int RunTestFtp(const NetTestOptions& options, std::ostream& out, std::ostream& err) {
    const SendSetInput input = ReadSendSetInput(options.from);
    if (const TextPair* message = CheckFtpAccount(input.record.sFtpSet))
        return Rejected(*message, options.language, err);
    const net::CheckResult result =
        net::CheckFtp(net::FtpAccountOf(input.record.sFtpSet), CheckOptionsOf(options));
    return Report(net::Service::Ftp, result, options.language, out, err);
}

}  // namespace tool
