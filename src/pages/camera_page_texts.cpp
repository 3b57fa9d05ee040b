// The Camera setup page's texts: captions and list entries in the
// interface language (the layout is in camera_page_layout.cpp).
#include <string>
#include <vector>

#include "pages/camera_page.h"
#include "pages/captions.h"
#include "text/camera_texts.h"
#include "text/control_names.h"
#include "text/common_texts.h"
#include "pages/camera_state.h"
#include "ui/interface_language.h"

namespace {

// Both ends are included and each entry is the decimal text of its value, so position p holds
// first + p. Numbers(0, 23) gives 24 entries "0" to "23", and Numbers(1, 60) puts "1" at position
// 0. When first is greater than last the list is empty.
std::vector<std::string> Numbers(int first, int last) {
    std::vector<std::string> entries;
    for (int n = first; n <= last; ++n) entries.push_back(std::to_string(n));
    return entries;
}

// Each pair goes through Tr in the interface language, in array order, so a list's position equals
// the index into the text array.
template <std::size_t N>
std::vector<std::string> Texts(const TextPair (&pairs)[N]) {
    std::vector<std::string> entries;
    for (const TextPair& pair : pairs) entries.emplace_back(Tr(pair));
    return entries;
}

// These names are copied as they stand and not passed through Tr, so they read the same whatever
// the interface language.
template <std::size_t N>
std::vector<std::string> Texts(const char* const (&names)[N]) {
    return {std::begin(names), std::end(names)};
}

// The two orders differ only in what sits at position 0. Under OffOn a selection of 0 means Off;
// under OnOff it means On.
std::vector<std::string> OffOn() { return {Tr(txt::kOff), Tr(txt::kOn)}; }
std::vector<std::string> OnOff() { return {Tr(txt::kOn), Tr(txt::kOff)}; }

// There are 36 entries: digits first, then capital letters. Position 0 is "0", position 10 is "A"
// and position 35 is "Z".
std::vector<std::string> SerialAlphabet() {
    std::vector<std::string> entries;
    for (char c = '0'; c <= '9'; ++c) entries.emplace_back(1, c);
    for (char c = 'A'; c <= 'Z'; ++c) entries.emplace_back(1, c);
    return entries;
}

// One caption per index from 0 to kTimeZoneCount - 1, so the list position is the index that was
// passed to TimeZoneCaption.
std::vector<std::string> TimeZones() {
    std::vector<std::string> entries;
    entries.reserve(txt::kTimeZoneCount);
    for (int index = 0; index < txt::kTimeZoneCount; ++index) entries.push_back(txt::TimeZoneCaption(index));
    return entries;
}

// Model 0 and 1 start with "Auto" (then 2..60 seconds); model 2 counts
// from 1 second.
std::vector<std::string> VideoLengths() {
    // Any model value other than 2 gets the "Auto" list. Both lists have 60 entries. Under model
    // 2, position p means p + 1 seconds. Otherwise position 0 is Auto and position p (p ≥ 1) means
    // p + 1 seconds, so position 1 reads "2".
    if (g_iCameraModel == 2) return Numbers(1, 60);
    std::vector<std::string> entries{Tr(txt::kVideoLengthAuto)};
    for (const std::string& n : Numbers(2, 60)) entries.push_back(n);
    return entries;
}

}  // namespace

// Screen-reader names come first, then the visible captions. The names are the same ones
// NameCameraPageControls gives.
void CameraPage::fillCaptions() {
    ui::Dialog& d = dialog_;
    d.setAccessibleName(kIntervalUnit, Tr(txt::kNameIntervalUnit));
    d.setAccessibleName(kClockMode, Tr(txt::kNameClockMode));
    // SetNames walks ids upward from kYear, one id per entry of kNameClockFields. The clock fields
    // therefore need consecutive ids in that order.
    SetNames(d, kYear, txt::kNameClockFields);
    SetNames(d, kTimer1Switch, txt::kNameTimer1);
    SetNames(d, kTimer2Switch, txt::kNameTimer2);
    d.setAccessibleName(kSerialSwitch, Tr(txt::kNameSerialSwitch));
    SetNames(d, kSerialChar1, txt::kNameSerialDigits);
    SetNames(d, kTimeLapseSwitch, txt::kNameTimeLapse);
    d.setAccessibleName(kPath, Tr(txt::kNameSavePath));

    // Tr runs only inside SetCaptions, so calling fillCaptions again after the interface language
    // changes translates every caption anew. Several unit labels share one text.
    const Caption captions[] = {
        {kModeLabel, &txt::kMode},
        {kImageSizeLabel, &txt::kImageSize},
        {kVideoSizeLabel, &txt::kVideoSize},
        {kPictureNumberLabel, &txt::kPictureNumber},
        {kTimeStampLabel, &txt::kTimeStamp},
        {kSenseLevelLabel, &txt::kSenseLevel},
        {kSidePirLabel, &txt::kSidePir},
        {kVideoLengthLabel, &txt::kVideoLength},
        {kVideoLengthUnit, &txt::kUnitSec},
        {kIntervalLabel, &txt::kInterval},
        {kDateFormatLabel, &txt::kDateFormat},
        {kBeepSoundLabel, &txt::kBeepSound},
        {kSdCycleLabel, &txt::kSdCycle},
        {kLanguageLabel, &txt::kMenuLanguage},
        {kTimeZoneLabel, &txt::kTimeZone},
        {kClockGroup, &txt::kSetClock},
        {kTimer1Group, &txt::kTimer1},
        {kTimer1StartLabel, &txt::kStart},
        {kTimer1StartHourUnit, &txt::kUnitHour},
        {kTimer1StartMinUnit, &txt::kUnitMin},
        {kTimer1EndLabel, &txt::kEnd},
        {kTimer1EndHourUnit, &txt::kUnitHour},
        {kTimer1EndMinUnit, &txt::kUnitMin},
        {kTimer2Group, &txt::kTimer2},
        {kTimer2StartLabel, &txt::kStart},
        {kTimer2StartHourUnit, &txt::kUnitHour},
        {kTimer2StartMinUnit, &txt::kUnitMin},
        {kTimer2EndLabel, &txt::kEnd},
        {kTimer2EndHourUnit, &txt::kUnitHour},
        {kTimer2EndMinUnit, &txt::kUnitMin},
        {kSerialGroup, &txt::kSerialNumber},
        {kTimeLapseGroup, &txt::kTimeLapse},
        {kTimeLapseHourUnit, &txt::kUnitHour},
        {kTimeLapseMinUnit, &txt::kUnitMin},
        {kTimeLapseSecUnit, &txt::kUnitSec},
        {kSavePathGroup, &txt::kSavePath},
        {kBrowse, &txt::kBrowse},
        {kDefault, &txt::kDefault},
        {kGenerate, &txt::kGenerate},
    };
    SetCaptions(dialog_, captions);
}

// The position of each entry is the index its list reports. kIntervalNumber is not filled here,
// because its range depends on the unit (see fillIntervalNumbers).
void CameraPage::fillLists() {
    ui::Dialog& d = dialog_;
    d.setEntries(kMode, Texts(txt::kModeList));
    d.setEntries(kImageSize, Texts(txt::kCameraImageSizeList));
    d.setEntries(kVideoSize, Texts(txt::kVideoSizeList));
    d.setEntries(kPictureNumber, Texts(txt::kPictureNumberList));
    d.setEntries(kTimeStamp, OnOff());
    d.setEntries(kSenseLevel, Texts(txt::kSenseLevelList));
    d.setEntries(kSidePir, OffOn());
    d.setEntries(kVideoLength, VideoLengths());
    d.setEntries(kIntervalUnit, Texts(txt::kIntervalUnitList));
    d.setEntries(kDateFormat, Texts(txt::kDateFormatList));
    d.setEntries(kBeepSound, OffOn());
    d.setEntries(kSdCycle, OffOn());
    d.setEntries(kLanguage, Texts(txt::kMenuLanguageList));
    d.setEntries(kTimeZone, TimeZones());
    d.setEntries(kClockMode, Texts(txt::kSetClockList));
    // Each timer row holds at least five ids. Index 0 gets OffOn.
    for (const auto& timer : kTimerLists) {
        d.setEntries(timer[0], OffOn());
        // Odd indices get 0..23 and even indices get 0..59. For example, i = 3 gives 3 % 2 == 1,
        // so 24 hour entries; i = 4 gives 60 minute entries.
        for (int i = 1; i < 5; ++i) d.setEntries(timer[i], Numbers(0, i % 2 == 1 ? 23 : 59));  // hour, minute
    }
    d.setEntries(kSerialSwitch, OffOn());
    // Each serial character list gets its own 36-entry alphabet.
    for (int id : kSerialChars) d.setEntries(id, SerialAlphabet());
    // Unlike the other switches, On is at position 0 here.
    d.setEntries(kTimeLapseSwitch, OnOff());
    d.setEntries(kTimeLapseHour, Numbers(0, 23));
    d.setEntries(kTimeLapseMin, Numbers(0, 59));
    d.setEntries(kTimeLapseSec, Numbers(0, 59));
}

// Unit 1 gives 60 entries where position p means p + 1, so position 0 reads "1". Any other unit
// gives 0..59, where position equals value.
void CameraPage::fillIntervalNumbers(int unit) {
    dialog_.setEntries(kIntervalNumber, unit == 1 ? Numbers(1, 60) : Numbers(0, 59));
}
