// CFG.BIN: the send-settings record, bit 7 of byte 0 set, every byte passed
// through the byte transform. No header, trailer or checksum.
#pragma once

#include <array>
#include <filesystem>

#include "base/safe_file.h"
#include "cfg_bin/send_settings.h"

inline constexpr const char* kCfgBinName = "CFG.BIN";

// Encodes rec and replaces CFG.BIN in folder. The record is not changed.
// The result says whether the file was written; the diagnostic lines say
// why not.
Result WriteCfgBin(const SendSet& rec, const std::filesystem::path& folder);

// The file image of a record: bit 7 of byte 0 set, every byte encoded.
void EncodeCfgImage(const SendSet& rec, uint8_t (&image)[kSendSetSize]);

// The six time bytes (byYear..bySecond) a generation stamps into the record;
// the verifying read compares them (bSet is not part of it).
using GenerationStamp = std::array<uint8_t, 6>;
GenerationStamp StampOf(const SendTime& time);

// Reads folder's CFG.BIN into rec, normalises it and prints the field dump.
// Returns 1 when read and accepted (with a stamp, also when the record's six
// time bytes equal it), else 0; rec is unchanged when the file could not be
// read, cleared (flag 22) when its structure flag is wrong.
int ReadCfgBin(const std::filesystem::path& folder, SendSet& rec, const GenerationStamp* stamp = nullptr);

// The pure decode step of ReadCfgBin, for the fuzz target and the tool:
// takes the encoded file image into rec, normalises it and prints the same
// lines as ReadCfgBin from "IF_SEND_BY_APP_SET_FLG" on. Returns 0 (record
// cleared, flag 22) when the structure flag is not 22, else 1.
int DecodeCfgImage(const uint8_t (&image)[1320], SendSet& rec);
