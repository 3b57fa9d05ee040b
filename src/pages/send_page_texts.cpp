// The Send page's texts: captions and list entries (the layout is in
// send_page_layout.cpp).
#include <string>
#include <vector>

#include "pages/captions.h"
#include "pages/send_page.h"
#include "text/common_texts.h"
#include "text/control_names.h"
#include "text/language.h"
#include "text/param_texts.h"
#include "text/send_texts.h"
#include "ui/interface_language.h"

namespace {

// Takes the first two entries of a four-slot text block in the interface language. For
// kImageSizeList, positions 0 and 1 match the 0/1 mapping that showDestinations applies to
// bySendImgSize.
std::vector<std::string> TwoEntries(const char* const (&block)[4]) {
    return {txt::ListEntry(block, g_iLanguage, 0), txt::ListEntry(block, g_iLanguage, 1)};
}

}  // namespace

// Called by open after setLimits. It sets the title, accessible names and every caption, and fills
// the lists so that open's selections find entries. It runs on each open, so a changed interface
// language shows on the next visit.
void SendPage::applyTexts() {
    ui::Dialog& d = dialog_;
    d.setTitle(Tr(txt::kSendTitle));
    SetNames(d, kLongitudeDir, txt::kNameLongitude);
    SetNames(d, kLatitudeDir, txt::kNameLatitude);
    d.setAccessibleName(kPath, Tr(txt::kNameSavePath));
    const Caption captions[] = {
        {kDestinationGroup, &txt::kToDestination},
        {kPhone1Label, &txt::kPhoneNumber1},
        {kPhone2Label, &txt::kPhoneNumber2},
        {kEmail1Label, &txt::kEmailAddress1},
        {kEmail2Label, &txt::kEmailAddress2},
        {kCoordinateGroup, &txt::kCoordinate},
        {kLongitudeGroup, &txt::kLongitude},
        {kLongitudeDirLabel, &txt::kDirection},
        {kLongitudeDegLabel, &txt::kDegree},
        {kLongitudeMinLabel, &txt::kMinute},
        {kLongitudeSecLabel, &txt::kSecond},
        {kLatitudeGroup, &txt::kLatitude},
        {kLatitudeDirLabel, &txt::kDirection},
        {kLatitudeDegLabel, &txt::kDegree},
        {kLatitudeMinLabel, &txt::kMinute},
        {kLatitudeSecLabel, &txt::kSecond},
        {kImageSizeLabel, &txt::kSendImageSize},
        {kMaxSentNumLabel, &txt::kMaxSentNum},
        {kPerDayLabel, &txt::kPerDay},
        {kSendModeGroup, &txt::kSendModeGroup},
        {kSendModeLabel, &txt::kSendModeLabel},
        {kDailySendTimeLabel, &txt::kDailySendTime},
        {kRemoteGroup, &txt::kRemoteControl},
        {kRemoteIntervalLabel, &txt::kRemoteInterval},
        {kCommandBox, &txt::kCommandBox},
        {kRemotePhoneLabel, &txt::kRemotePhoneNumber},
        {kRemotePhoneHint, &txt::kRemotePhoneHint},
        {kRemoteEmailLabel, &txt::kRemoteReceiverEmail},
        {kRemoteEmailHint, &txt::kRemoteEmailHint},
        {kSavePathGroup, &txt::kSavePath},
        {kBrowse, &txt::kBrowse},
        {kPreviousPageButton, &txt::kPreviousPage},
        {kGenerate, &txt::kGenerate},
    };
    SetCaptions(d, captions);

    // Each direction list gets two entries, so a stored direction byte of 0 or 1 selects one of
    // them.
    d.setEntries(kLongitudeDir, TwoEntries(txt::kLongitudeDirList));
    d.setEntries(kLatitudeDir, TwoEntries(txt::kLatitudeDirList));
    d.setEntries(kImageSize, TwoEntries(txt::kImageSizeList));
    d.setEntries(kSendMode, TwoEntries(txt::kSendModeList));
    // The daily time and remote interval lists come from per-language builders rather than
    // two-entry blocks. Position 0 of the interval list is "Remote Off", which the remote switch
    // logic relies on.
    d.setEntries(kDailySendTime, txt::DailySendTimeList(g_iLanguage));
    d.setEntries(kRemoteInterval, txt::RemoteIntervalList(g_iLanguage));
}
