// The generated lists of the 4G pages and the captions by field value.
#include <cstdio>
#include <string>
#include <vector>

#include "text/field_captions.h"
#include "text/param_texts.h"
#include "text/send_texts.h"

namespace txt {

namespace {

constexpr int kHours = 24;

// The hour captions, built once: [language block][hour].
struct HourTexts {
    std::string dailySendTime[2][kHours];  // hour 0..23
    std::string remoteHours[2][kHours];    // index n - 1 for n hours

    HourTexts() {
        // The longest caption fits well within 32 bytes: two digits plus six UTF-8 bytes in
        // Chinese, or plus " o'clock" in English.
        char buffer[32];
        for (int n = 0; n < kHours; ++n) {
            std::snprintf(buffer, sizeof buffer, "%02d点钟", n);
            dailySendTime[0][n] = buffer;
            std::snprintf(buffer, sizeof buffer, "%02d o'clock", n);
            dailySendTime[1][n] = buffer;
            // Interval captions start at one hour, so entry n holds n + 1: entry 0 is "01 Hours"
            // and entry 23 is "24 Hours".
            std::snprintf(buffer, sizeof buffer, "%02d小时", n + 1);
            remoteHours[0][n] = buffer;
            std::snprintf(buffer, sizeof buffer, "%02d Hours", n + 1);
            remoteHours[1][n] = buffer;
        }
    }
};

const HourTexts& SharedHourTexts() {
    // Built on the first call (thread-safe since C++11) and kept until exit, so the c_str pointers
    // returned by the caption functions stay valid.
    static const HourTexts texts;
    return texts;
}

// Any value other than 0 and 1 yields nullptr; for example, value 1 with language 1 on
// kImageSizeList gives "Thumbnail".
const char* TwoEntryCaption(const char* const (&block)[4], int value, int language) {
    return value == 0 || value == 1 ? ListEntry(block, language, value) : nullptr;
}

}  // namespace

// Skips block position 1, so list index 0 is position 0 and each later index i is position i + 1:
// index 1 is Email and index 3 is the cloud system.
std::vector<std::string> ParamChannelList(int language) {
    return {SendChannelEntry(language, 0), SendChannelEntry(language, 2), SendChannelEntry(language, 3),
            SendChannelEntry(language, 4)};
}

std::vector<std::string> DailySendTimeList(int language) {
    const auto& hours = SharedHourTexts().dailySendTime[LanguageBlock(language)];
    return {std::begin(hours), std::end(hours)};
}

std::vector<std::string> RemoteIntervalList(int language) {
    const auto& hours = SharedHourTexts().remoteHours[LanguageBlock(language)];
    // Putting the off entry first makes list position n mean n hours, 25 entries in all.
    std::vector<std::string> list{Tr(kRemoteOff, language)};
    list.insert(list.end(), std::begin(hours), std::end(hours));
    return list;
}

const char* SendByCaption(int value, int language) {
    // Unlike the Parameter page list, all five positions, including 1, get a caption.
    return value >= 0 && value <= 4 ? SendChannelEntry(language, value) : nullptr;
}

const char* SendImgSizeCaption(int value, int language) {
    return TwoEntryCaption(kImageSizeList, value, language);
}

const char* SendModeCaption(int value, int language) {
    return TwoEntryCaption(kSendModeList, value, language);
}

const char* DailySendTimeCaption(int value, int language) {
    if (value < 0 || value >= kHours) return nullptr;
    return SharedHourTexts().dailySendTime[LanguageBlock(language)][value].c_str();
}

const char* RemoteIntervalCaption(int value, int language) {
    // Value 25 maps to the off caption here, though the list puts that entry at position 0; values
    // 1 to 24 read remoteHours[value - 1], so 3 gives "03 Hours".
    if (value == 25) return Tr(kRemoteOff, language);
    if (value < 1 || value > kHours) return nullptr;
    return SharedHourTexts().remoteHours[LanguageBlock(language)][value - 1].c_str();
}

const char* FtpDirTypeCaption(int value, int language) {
    return TwoEntryCaption(kFtpDirTypeList, value, language);
}

const char* LongitudeDirCaption(int value, int language) {
    return TwoEntryCaption(kLongitudeDirList, value, language);
}

const char* LatitudeDirCaption(int value, int language) {
    return TwoEntryCaption(kLatitudeDirList, value, language);
}

}  // namespace txt
