/*
 * Reads and writes CFG.BIN. A read copies the whole file into a buffer and decodes it into the
 * SendSet. It then rejects a wrong structure flag, normalises several fields, prints a diagnostic
 * dump and NUL-terminates every string field. A write copies the record into an image, sets bit 7
 * of byte 0, encodes the image and hands it to WriteStoreFile with owner-only access. StampOf
 * gives the six time bytes that a verifying read compares with the record it loads.
 */
#include "cfg_bin/cfg_bin_store.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "cfg_bin/byte_transform.h"
#include "base/diag.h"
#include "cfg_bin/store_file.h"
#include "base/string_field.h"

namespace {

// A field with no NUL in all N bytes has its last byte replaced by NUL; for example, a char[4]
// holding ABCD becomes ABC. A field that already has a NUL is left alone.
template <std::size_t N>
void TerminateField(char (&field)[N]) {
    if (FieldLength(field) == N) field[N - 1] = '\0';
}

// The pages treat every string field as NUL-terminated; a loaded file is
// made to keep that promise (the invariant of every file this tool writes).
void TerminateStrings(SendSet& rec) {
    SmtpSet& smtp = rec.sSmtpSet;
    TerminateField(smtp.sz3GSmtpApN);
    TerminateField(smtp.sz3GSmtpAccount);
    TerminateField(smtp.sz3GSmtpPassword);
    TerminateField(smtp.szServer);
    TerminateField(smtp.szAddr);
    TerminateField(smtp.szUserName);
    TerminateField(smtp.szPassword);
    MmsSet& mms = rec.sMmsSet;
    TerminateField(mms.szUrl);
    TerminateField(mms.szApn);
    TerminateField(mms.szGateway);
    TerminateField(mms.szPort);
    TerminateField(mms.szAccount);
    TerminateField(mms.szPassword);
    // Every recipient and file-name entry is terminated, not only the first bySendFileNum of them.
    for (auto& recipient : rec.szRecp) TerminateField(recipient);
    for (auto& name : rec.szFileFullName) TerminateField(name);
    TerminateField(rec.szRemotePhoneNum);
    TerminateField(rec.szRemoteEmail);
    TerminateField(rec.sFenCloudSet.szAppKey);
    TerminateField(rec.sFenCloudSet.szAppSecret);
    TerminateField(rec.sFenCloudSet.szSimCardNum);
    TerminateField(rec.sFtpSet.szFtpDir);
    TerminateField(rec.sFtpSet.szServer);
    TerminateField(rec.sFtpSet.szUserName);
    TerminateField(rec.sFtpSet.szPassword);
    TerminateField(rec.szDebugUrl);
}

// Prints the MMS fields, then the SMTP fields, passwords included; each is read through FieldText,
// so even an unterminated field is printed only within its bounds.
void PrintMailAndMms(const SendSet& rec) {
    const MmsSet& mms = rec.sMmsSet;
    Diag("%s:\"%s\"\n", "Url", FieldText(mms.szUrl).c_str());
    Diag("%s:\"%s\"\n", "Apn", FieldText(mms.szApn).c_str());
    Diag("%s:\"%s\"\n", "Gateway", FieldText(mms.szGateway).c_str());
    Diag("%s:\"%s\"\n", "Port", FieldText(mms.szPort).c_str());
    Diag("%s:\"%s\"\n", "Account", FieldText(mms.szAccount).c_str());
    Diag("%s:\"%s\"\n", "Password", FieldText(mms.szPassword).c_str());

    const SmtpSet& smtp = rec.sSmtpSet;
    Diag("g_sSendSet.sSmtpSet.sz3GSmtpApN=%s\n", FieldText(smtp.sz3GSmtpApN).c_str());
    Diag("g_sSendSet.sSmtpSet.sz3GSmtpAccount=%s\n", FieldText(smtp.sz3GSmtpAccount).c_str());
    Diag("g_sSendSet.sSmtpSet.sz3GSmtpPassword=%s\n", FieldText(smtp.sz3GSmtpPassword).c_str());
    Diag("g_sSendSet.sSmtpSet.szServer=%s\n", FieldText(smtp.szServer).c_str());
    Diag("g_sSendSet.sSmtpSet.iPort=%d\n", smtp.iPort);
    Diag("g_sSendSet.sSmtpSet.szAddr=%s\n", FieldText(smtp.szAddr).c_str());
    Diag("g_sSendSet.sSmtpSet.szUserName=%s\n", FieldText(smtp.szUserName).c_str());
    Diag("g_sSendSet.sSmtpSet.szPassword=%s\n", FieldText(smtp.szPassword).c_str());
}

void PrintChannelAndPlace(const SendSet& rec) {
    // Only the chosen channel's settings are printed (FTP or cloud); any other channel prints just
    // the coordinates below.
    if (rec.bySendBy == kSendFtp) {
        const FtpSet& ftp = rec.sFtpSet;
        Diag("g_sSendSet.sFtpSet.iFtpDirType\t=%d\n", ftp.iFtpDirType);
        Diag("g_sSendSet.sFtpSet.szFtpDir\t=%s\n", FieldText(ftp.szFtpDir).c_str());
        Diag("g_sSendSet.sFtpSet.szServer\t=%s\n", FieldText(ftp.szServer).c_str());
        Diag("g_sSendSet.sFtpSet.iPort\t=%d\n", ftp.iPort);
        Diag("g_sSendSet.sFtpSet.szUserName\t=%s\n", FieldText(ftp.szUserName).c_str());
        Diag("g_sSendSet.sFtpSet.szPassword\t=%s\n", FieldText(ftp.szPassword).c_str());
    } else if (rec.bySendBy == kSendCloud) {
        const FenCloudSet& cloud = rec.sFenCloudSet;
        Diag("g_sSendSet.sFenCloudSet.szAppKey\t=%s\n", FieldText(cloud.szAppKey).c_str());
        Diag("g_sSendSet.sFenCloudSet.szAppSecret\t=%s\n", FieldText(cloud.szAppSecret).c_str());
        Diag("g_sSendSet.sFenCloudSet.szSimCardNum\t=%s\n", FieldText(cloud.szSimCardNum).c_str());
    }
    // \241\243 is the GBK degree-like separator, written as it stands.
    const GeoCoord& lon = rec.sLongitude;
    const GeoCoord& lat = rec.sLatitude;
    Diag("g_sSendSet.sLongitude:\t(%d)%d\241\243%d'%d\"\n", lon.byDir, lon.byDeg, lon.byMin, lon.bySec);
    Diag("g_sSendSet.sLatitude:\t(%d)%d\241\243%d'%d\"\n", lat.byDir, lat.byDeg, lat.byMin, lat.bySec);
}

}  // namespace

int DecodeCfgImage(const uint8_t (&image)[kSendSetSize], SendSet& rec) {
    uint8_t plain[kSendSetSize];
    // Decodes a copy, so the caller's encoded image stays as it was and only rec changes.
    std::memcpy(plain, image, sizeof plain);
    DecodeBytes(plain);
    std::memcpy(&rec, plain, sizeof rec);

    // A wrong flag clears the whole record but sets the flag back to kStructFlag, leaving rec an
    // empty record of the right format; the 0 returned still tells the caller the file was
    // rejected.
    if (rec.uwStructFlag != kStructFlag) {
        DiagPuts("StructFlag is different!");
        std::memset(&rec, 0, sizeof rec);
        rec.uwStructFlag = kStructFlag;
        return 0;
    }

    // Bit 7 of bySendBy is printed and then cleared, so rec holds only the channel; EncodeCfgImage
    // sets the bit again on the written image.
    Diag("IF_SEND_BY_APP_SET_FLG=%d\n", (rec.bySendBy & IF_SEND_BY_APP_SET_FLG) ? 1 : 0);
    rec.bySendBy &= static_cast<uint8_t>(~IF_SEND_BY_APP_SET_FLG);
    Diag("g_sSendSet.bySendBy=%d\n", rec.bySendBy);
    for (int i = 0; i < 4; ++i) {
        Diag("g_sSendSet.uwRecpLen[%d]=%d\n", i, rec.uwRecpLen[i]);
        Diag("g_sSendSet.szRecp[%d]=\"%s\"\n", i, FieldText(rec.szRecp[i]).c_str());
    }

    // uwMaxSendImgNum is zeroed on every read, whatever the file held.
    rec.uwMaxSendImgNum = 0;
    // A count above 4 is taken as no files, which keeps the loop below to at most four entries.
    if (rec.bySendFileNum > 4) rec.bySendFileNum = 0;
    Diag("g_sSendSet.bySendFileNum=%d\n", rec.bySendFileNum);
    for (int i = 0; i < rec.bySendFileNum; ++i) {
        Diag("g_sSendSet.szFileFullName[%d]=\"%s\"\n", i, FieldText(rec.szFileFullName[i]).c_str());
    }
    Diag("g_sSendSet.byOperatorCountry=%d\n", rec.byOperatorCountry);

    PrintMailAndMms(rec);

    const SendTime& t = rec.sTime;
    Diag("Time(%d-%d-%d, %d:%d:%d), bSet=%d\n", t.byYear, t.byMonth, t.byDay, t.byHour, t.byMinute,
         t.bySecond, t.bSet);

    // bySendMode is forced to 0 before it is printed, whatever the file held.
    rec.bySendMode = 0;
    Diag("g_sSendSet.bySendMode=%d\n", rec.bySendMode);
    Diag("g_sSendSet.bySendImgSize=%d\n", rec.bySendImgSize);
    Diag("g_sSendSet.uwMaxSendImgNum=%d\n", rec.uwMaxSendImgNum);
    Diag("g_sSendSet.szRemotePhoneNum=\"%s\"\n", FieldText(rec.szRemotePhoneNum).c_str());

    // The remote switch is derived from the interval on every read.
    if (rec.byRemoteInterval == 0) rec.byRemoteInterval = 1;
    Diag("g_sSendSet.byRemoteInterval=%d\n", rec.byRemoteInterval);
    // Trace: 0 becomes 1 with the switch on; 1 up to below kRemoteOff keep their value with the
    // switch on; kRemoteOff gives the switch off; anything above kRemoteOff becomes 0 with the
    // switch on.
    if (rec.byRemoteInterval > kRemoteOff) {
        rec.byRemoteInterval = 0;
        rec.byRemoteSwitch = 1;
    } else {
        rec.byRemoteSwitch = rec.byRemoteInterval == kRemoteOff ? 0 : 1;
    }
    Diag("g_sSendSet.byRemoteSwitch=%d\n", rec.byRemoteSwitch);

    Diag("g_sSendSet.byOperatorCountry=%d\n", rec.byOperatorCountry);
    Diag("g_sSendSet.byOperator=%d\n", rec.byOperator);
    Diag("g_sSendSet.byDailySendTime=%d\n", rec.byDailySendTime);

    PrintChannelAndPlace(rec);
    // Termination runs after the dump; the dump already bounds every field through FieldText, so
    // this order reads nothing past a field.
    TerminateStrings(rec);
    return 1;
}

int ReadCfgBin(const std::filesystem::path& folder, SendSet& rec, const GenerationStamp* stamp) {
    const DiagBatch batch;
    Diag("sizeof = %d\n", static_cast<int>(sizeof(SendSet)));
    // Read into a buffer first: the record changes only once the whole file
    // is in hand.
    uint8_t image[kSendSetSize];
    // When the file cannot be read, 0 is returned before rec is touched.
    if (!ReadStoreFile(folder / kCfgBinName, image)) return 0;
    Diag("_bufsiz = %d\n", BUFSIZ);

    // On a rejected flag, rec has already been cleared by the decode.
    if (DecodeCfgImage(image, rec) == 0) return 0;
    // With a stamp, only the six time bytes are compared and bSet is ignored; on a mismatch rec
    // still keeps the decoded values.
    return stamp == nullptr || StampOf(rec.sTime) == *stamp ? 1 : 0;
}

// The bytes go in the order year, month, day, hour, minute, second, so comparing two stamps
// compares all six.
GenerationStamp StampOf(const SendTime& time) {
    return {time.byYear, time.byMonth, time.byDay, time.byHour, time.byMinute, time.bySecond};
}

void EncodeCfgImage(const SendSet& rec, uint8_t (&image)[kSendSetSize]) {
    // Bit 7 of byte 0 (the byte of bySendBy) is set on the image only, so the record passed in
    // keeps the channel without the flag.
    std::memcpy(image, &rec, sizeof image);
    image[0] |= IF_SEND_BY_APP_SET_FLG;
    // The flag is set before encoding, so after decoding DecodeCfgImage finds it in bit 7 of
    // bySendBy.
    EncodeBytes(image);
}

Result WriteCfgBin(const SendSet& rec, const std::filesystem::path& folder) {
    uint8_t image[kSendSetSize];
    EncodeCfgImage(rec, image);
    // The passwords are only reversibly encoded: the file is for its owner.
    return WriteStoreFile(folder / kCfgBinName, image, FileAccess::OwnerOnly);
}

