/*
 * Builds the connection check's mail and FTP accounts, and the test recipient, from the card
 * record's fixed-size fields by reading each one as text.
 */
#include "net/accounts.h"

#include "base/string_field.h"

namespace net {

MailSecurity MailSecurityOfPort(int port) {
    // Any port other than 465, including 0, means STARTTLS.
    return port == 465 ? MailSecurity::ImplicitTls : MailSecurity::StartTls;
}

MailAccount MailAccountOf(const SmtpSet& smtp) {
    MailAccount account;
    account.server = FieldText(smtp.szServer);
    account.port = smtp.iPort;
    account.security = MailSecurityOfPort(smtp.iPort);
    account.address = FieldText(smtp.szAddr);
    account.user = FieldText(smtp.szUserName);
    account.password = FieldText(smtp.szPassword);
    return account;
}

FtpAccount FtpAccountOf(const FtpSet& ftp) {
    FtpAccount account;
    account.server = FieldText(ftp.szServer);
    account.port = ftp.iPort;
    account.user = FieldText(ftp.szUserName);
    account.password = FieldText(ftp.szPassword);
    // With directory type 0 the folder stays empty, so CheckFtp does not change into any folder.
    if (ftp.iFtpDirType != 0) account.folder = FieldText(ftp.szFtpDir);
    return account;
}

// Entry 2 of szRecp is the first e-mail recipient.
std::string TestRecipientOf(const SendSet& record) { return FieldText(record.szRecp[2]); }

}  // namespace net
