// The accounts a connection check logs in with, as the card's record holds
// them.
#pragma once

#include <string>

#include "net/connection_check.h"
#include "cfg_bin/send_settings.h"

namespace net {

MailAccount MailAccountOf(const SmtpSet& smtp);
// "Root" (directory type 0) checks no folder.
FtpAccount FtpAccountOf(const FtpSet& ftp);
// Email Address1 of the Send page, to which a test e-mail may go.
std::string TestRecipientOf(const SendSet& record);

}  // namespace net
