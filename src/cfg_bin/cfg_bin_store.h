// CFG.BIN: the send-settings record, bit 7 of byte 0 set, every byte passed
// through the byte transform. No header, trailer or checksum.
#pragma once

#include "base/safe_file.h"
#include "cfg_bin/send_settings.h"

inline constexpr const char* kCfgBinName = "CFG.BIN";

// Encodes g_sSendSet and replaces CFG.BIN in the save directory. The
// record in memory is not changed. The result says whether the file was
// written; the diagnostic lines say why not.
SaveResult WriteCfgBin();

// The file image of a record: bit 7 of byte 0 set, every byte encoded.
void EncodeCfgImage(const SendSet& rec, uint8_t (&image)[kSendSetSize]);

// Reads CFG.BIN into g_sSendSet, normalises it and prints the field dump.
// Returns 1 when read and accepted (with verifyStamp, also when its six time
// bytes equal g_abyGenStamp), else 0.
int ReadCfgBin(int verifyStamp);

// The pure decode step of ReadCfgBin, for the fuzz target and the tool:
// takes the encoded file image into rec, normalises it and prints the same
// lines as ReadCfgBin from "IF_SEND_BY_APP_SET_FLG" on. Returns 0 (record
// cleared, flag 22) when the structure flag is not 22, else 1.
int DecodeCfgImage(const uint8_t (&image)[1320], SendSet& rec);
