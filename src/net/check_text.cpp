/*
 * Turns connection check outcomes into the user's text, in the chosen language.
 */
#include "net/check_text.h"

#include <string>

#include "text/net_texts.h"

namespace net {

const TextPair& ResultText(Service service, const CheckResult& result) {
    const bool mail = service == Service::Mail;
    // Success and LoginRefused depend on the service. Unexpected, and any kind not listed, fall
    // through to the service's own unexpected text.
    switch (result.kind) {
        case CheckKind::Success:
            if (!mail) return txt::kNetFtpSuccess;
            return result.mailSent ? txt::kNetMailSent : txt::kNetMailSuccess;
        case CheckKind::HostNotFound:
            return txt::kNetHostNotFound;
        case CheckKind::NoConnection:
            return txt::kNetNoConnection;
        case CheckKind::TlsFailed:
            return txt::kNetTlsFailed;
        case CheckKind::NoEncryption:
            return txt::kNetNoEncryption;
        case CheckKind::LoginRefused:
            return mail ? txt::kNetMailLoginRefused : txt::kNetFtpLoginRefused;
        case CheckKind::FolderMissing:
            return txt::kNetFolderMissing;
        case CheckKind::SendRefused:
            return txt::kNetSendRefused;
        case CheckKind::ControlCharacter:
            return txt::kNetControlCharacter;
        case CheckKind::Cancelled:
            return txt::kNetCancelled;
        case CheckKind::Unexpected:
            break;
    }
    return mail ? txt::kNetMailUnexpected : txt::kNetFtpUnexpected;
}

std::string RejectionMessage(const TextPair& generateRejection, int language) {
    std::string text = Tr(generateRejection, language);
    // The first line ends at its CR (one English text has no LF after it).
    const std::size_t lineEnd = text.find('\r');
    // A text with no CR is returned unchanged.
    if (lineEnd == std::string::npos) return text;
    // Only the first line is replaced: the CR is kept, along with everything after it. For
    // example, "A\r\nB" becomes the "Test failed!" text followed by "\r\nB".
    return Tr(txt::kNetTestFailed, language) + text.substr(lineEnd);
}

std::string ResultMessage(Service service, const CheckResult& result, int language) {
    std::string message = Tr(ResultText(service, result), language);
    if (result.detail.empty()) return message;
    // These three kinds carry the server's reply as their detail, so it gets the server-reply
    // label; any other detail gets the details label.
    const bool fromServer = result.kind == CheckKind::LoginRefused ||
                            result.kind == CheckKind::FolderMissing || result.kind == CheckKind::SendRefused;
    // An empty line separates the detail from the main text.
    message += "\r\n\r\n";
    message += Tr(fromServer ? txt::kNetServerReply : txt::kNetDetails, language);
    message += result.detail;
    return message;
}

}  // namespace net
