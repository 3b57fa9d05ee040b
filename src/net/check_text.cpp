#include "net/check_text.h"

#include "text/net_texts.h"

namespace net {

const TextPair& ResultText(Service service, const CheckResult& result) {
    const bool mail = service == Service::Mail;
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
        case CheckKind::LoginRefused:
            return mail ? txt::kNetMailLoginRefused : txt::kNetFtpLoginRefused;
        case CheckKind::FolderMissing:
            return txt::kNetFolderMissing;
        case CheckKind::SendRefused:
            return txt::kNetSendRefused;
        case CheckKind::Cancelled:
            return txt::kNetCancelled;
        case CheckKind::Unexpected:
            break;
    }
    return mail ? txt::kNetMailUnexpected : txt::kNetFtpUnexpected;
}

std::string ResultMessage(Service service, const CheckResult& result, int language) {
    std::string message = Tr(ResultText(service, result), language);
    if (result.detail.empty()) return message;
    const bool fromServer = result.kind == CheckKind::LoginRefused ||
                            result.kind == CheckKind::FolderMissing || result.kind == CheckKind::SendRefused;
    message += "\r\n\r\n";
    message += Tr(fromServer ? txt::kNetServerReply : txt::kNetDetails, language);
    message += result.detail;
    return message;
}

}  // namespace net
