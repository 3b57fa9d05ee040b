/*
 * Runs the Camera page dialog over the shared menu record g_sMenu. RecordToPage moves the record
 * into the controls and PageToRecord moves the controls back, and both also keep g_iIntervalUnit
 * and g_iTimeZoneIndex in step. A table of switch rules enables the controls that depend on a
 * switch list. While the clock mode is Auto, a timer refreshes the six clock fields from the
 * system time. Generate and Default read the page back before GenerateMenu writes menu.dat, and
 * Close reads it back before the dialog ends, so the record and the file match what was shown.
 */
#include "pages/camera_page.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "menu_dat/menu_fields.h"
#include "menu_dat/menu_store.h"
#include "generation/generate_menu.h"
#include "pages/save_path.h"
#include "base/diag.h"
#include "base/local_time.h"
#include "base/save_dir.h"
#include "base/string_field.h"
#include "text/camera_texts.h"
#include "text/common_texts.h"
#include "ui/filtered_input.h"
#include "ui/interface_language.h"

namespace {

// Typing limit of the save-directory edit.
constexpr int kPathLimit = 260;
// The rules of the clock fields from year to second: typing limits and
// ranges. The day's maximum depends on the year and month fields.
constexpr const FieldRule* kClockRules[6] = {&MenuRule("ClockYear"), &MenuRule("ClockMonth"),
                                             &MenuRule("ClockDay"),  &MenuRule("ClockHour"),
                                             &MenuRule("ClockMinute"), &MenuRule("ClockSecond")};

std::string Format(const char* format, int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// A switch list and the run of controls it turns on at one position.
struct SwitchRule {
    int list;
    int first;
    int count;
    int onPosition;
};
// Read by followSwitch: for example, timer 1's switch at position 1 enables the 4 ids from
// kTimer1StartHour through kTimer1EndMin. The clock fields are enabled only in clock mode
// kClockInput.
constexpr SwitchRule kSwitchRules[] = {
    {CameraPage::kClockMode, CameraPage::kYear, 6, kClockInput},
    {CameraPage::kTimer1Switch, CameraPage::kTimer1StartHour, 4, 1},
    {CameraPage::kTimer2Switch, CameraPage::kTimer2StartHour, 4, 1},
    {CameraPage::kSerialSwitch, CameraPage::kSerialChar1, 4, 1},
    {CameraPage::kTimeLapseSwitch, CameraPage::kTimeLapseHour, 3, 0},  // lists "On" first
};

// A list position as its record byte: no selection (-1) is 255.
uint8_t Byte(int position) { return static_cast<uint8_t>(position); }

}  // namespace

// The controls are built before the event handler is attached.
CameraPage::CameraPage(ui::Port& port, sys::System& system) : port_(port), system_(system) {
    build();
    dialog_.onEvent = [this](const ui::Event& event) { onEvent(event); };
}

void CameraPage::open() {
    // First opening in the run: menu.dat, else the defaults. The camera
    // always starts in clock mode "Auto" whatever the file held.
    if (g_bMenuFirstOpen) {
        // Cleared before reading, so later openings keep the in-memory record, edits included,
        // instead of reloading the file.
        g_bMenuFirstOpen = false;
        // A zero result from ReadMenuDat falls back to the defaults; a record that was read has
        // its video length fitted instead.
        if (ReadMenuDat(SaveDir(), g_sMenu, g_iTimeZoneIndex, g_sSavedClock) == 0) {
            SetMenuDefaults();
        } else {
            FitVideoLength(g_sMenu);
        }
        // The whole byte is replaced, not only the mode bits that 0x03 masks.
        g_sMenu.ClockCtrl = kClockAuto;
    }
    RecordToPage(true);
    applyEnablingRules();
    // In Off mode the fields stay empty.
    if ((g_sMenu.ClockCtrl & 0x03) != kClockOff) fillClockFields();
    dialog_.setText(kPath, g_strSaveDir);
    cardPicker_.open();
    for (int i = 0; i < 6; ++i) dialog_.setLimit(kClockFields[i], kClockRules[i]->typed);
    dialog_.setLimit(kPath, kPathLimit);
    // Started last, after the fields have their first values.
    port_.startClockTimer(dialog_, [this] { onClockTimer(); });
    DiagPuts("INIT END.");
}

void CameraPage::RecordToPage(bool firstFill) {
    ui::Dialog& d = dialog_;
    MenuRecord& r = g_sMenu;

    if (firstFill) {
        d.setTitle(Tr(txt::kCameraTitle));
        fillCaptions();
        fillLists();
    }

    // A stored value outside a list's positions selects nothing.
    d.select(kMode, r.CapMode);
    d.select(kImageSize, r.ImgSize);
    d.select(kVideoSize, r.VideoSize);
    d.select(kPictureNumber, r.PicNum);
    d.select(kTimeStamp, r.TimeStamp);
    d.select(kSenseLevel, r.SenseLevel);
    d.select(kSidePir, r.SidePir);
    d.select(kVideoLength, r.VideoLength);

    // Intervals of 60 and above are stored as minutes at position Interval - 60; for example, 65
    // gives unit 1 and position 5, and 30 gives unit 0 and position 30. The number list is
    // refilled for the unit before selecting, since its entries depend on the unit.
    if (r.Interval >= 60) {
        g_iIntervalUnit = 1;
        fillIntervalNumbers(1);
        d.select(kIntervalNumber, r.Interval - 60);
    } else {
        g_iIntervalUnit = 0;
        fillIntervalNumbers(0);
        d.select(kIntervalNumber, r.Interval);
    }
    d.select(kIntervalUnit, g_iIntervalUnit);

    d.select(kDateFormat, r.DateFormat);
    d.select(kBeepSound, r.BeepSound);
    d.select(kSdCycle, r.SdCycle);
    // A stored 0 is written back as 1, because list position = Language - 1 and PageToRecord adds
    // the 1 back.
    if (r.Language == 0) r.Language = 1;
    d.select(kLanguage, r.Language - 1);
    // The normalised index is kept in the global as well, so PageToRecord reads back the same
    // index.
    g_iTimeZoneIndex = ShownTimeZone(g_iTimeZoneIndex);
    d.select(kTimeZone, g_iTimeZoneIndex);
    // Only the low two bits carry the mode.
    d.select(kClockMode, r.ClockCtrl & 0x03);

    const uint8_t timerBytes[10] = {r.Timer1Switch,  r.Timer1StartHour, r.Timer1StartMin,  r.Timer1EndHour,
                                    r.Timer1EndMin,  r.Timer2Switch,    r.Timer2StartHour, r.Timer2StartMin,
                                    r.Timer2EndHour, r.Timer2EndMin};
    // i / 5 picks the timer and i % 5 the list; for example, i = 7 gives kTimerLists[1][2],
    // kTimer2StartMin, which matches r.Timer2StartMin at timerBytes[7].
    for (int i = 0; i < 10; ++i) d.select(kTimerLists[i / 5][i % 5], timerBytes[i]);
    d.select(kSerialSwitch, r.SerialSwitch);
    for (int i = 0; i < 4; ++i) d.select(kSerialChars[i], r.SerialChar[i]);
    d.select(kTimeLapseSwitch, r.TimeLapseSwitch);
    d.select(kTimeLapseHour, r.TimeLapseHour);
    d.select(kTimeLapseMin, r.TimeLapseMin);
    d.select(kTimeLapseSec, r.TimeLapseSec);
}

void CameraPage::PageToRecord() {
    const ui::Dialog& d = dialog_;
    MenuRecord& r = g_sMenu;

    r.CapMode = Byte(d.selection(kMode));
    r.ImgSize = Byte(d.selection(kImageSize));
    r.VideoSize = Byte(d.selection(kVideoSize));
    r.PicNum = Byte(d.selection(kPictureNumber));
    r.TimeStamp = Byte(d.selection(kTimeStamp));
    r.SenseLevel = Byte(d.selection(kSenseLevel));
    r.SidePir = Byte(d.selection(kSidePir));
    r.VideoLength = Byte(d.selection(kVideoLength));

    // Read first, since the number's offset depends on the unit: position 5 with unit 1 stores 65,
    // the inverse of RecordToPage.
    g_iIntervalUnit = d.selection(kIntervalUnit);
    r.Interval = Byte(d.selection(kIntervalNumber) + (g_iIntervalUnit == 1 ? 60 : 0));

    r.DateFormat = Byte(d.selection(kDateFormat));
    r.BeepSound = Byte(d.selection(kBeepSound));
    r.SdCycle = Byte(d.selection(kSdCycle));
    // With no selection, -1 + 1 stores 0, which the next RecordToPage turns into 1.
    r.Language = Byte(d.selection(kLanguage) + 1);

    g_iTimeZoneIndex = d.selection(kTimeZone);
    // Packs the time-zone index and the clock mode into one byte.
    r.ClockCtrl = ClockCtrlByte(g_iTimeZoneIndex, d.selection(kClockMode));

    // A field without a number leaves its byte as it was.
    if (const auto year = ui::LeadingNumber(d.text(kYear), kClockRules[0]->typed)) {
        r.ClockYear = static_cast<uint16_t>(*year);
    }
    // Entry i belongs to field and rule i + 1: the year is left out because its record member is
    // 16 bits wide.
    uint8_t* const clockBytes[5] = {&r.ClockMonth, &r.ClockDay, &r.ClockHour, &r.ClockMinute, &r.ClockSecond};
    for (int i = 0; i < 5; ++i) {
        if (const auto value = ui::LeadingNumber(d.text(kClockFields[i + 1]), kClockRules[i + 1]->typed)) {
            *clockBytes[i] = static_cast<uint8_t>(*value);
        }
    }
    Diag("Y:%d,M:%d,D:%d, h:%d, m:%d, s:%d\n", r.ClockYear, r.ClockMonth, r.ClockDay, r.ClockHour,
         r.ClockMinute, r.ClockSecond);

    uint8_t* const timerBytes[10] = {
        &r.Timer1Switch, &r.Timer1StartHour, &r.Timer1StartMin, &r.Timer1EndHour, &r.Timer1EndMin,
        &r.Timer2Switch, &r.Timer2StartHour, &r.Timer2StartMin, &r.Timer2EndHour, &r.Timer2EndMin};
    for (int i = 0; i < 10; ++i) *timerBytes[i] = Byte(d.selection(kTimerLists[i / 5][i % 5]));
    r.SerialSwitch = Byte(d.selection(kSerialSwitch));
    for (int i = 0; i < 4; ++i) r.SerialChar[i] = Byte(d.selection(kSerialChars[i]));
    r.TimeLapseSwitch = Byte(d.selection(kTimeLapseSwitch));
    r.TimeLapseHour = Byte(d.selection(kTimeLapseHour));
    r.TimeLapseMin = Byte(d.selection(kTimeLapseMin));
    r.TimeLapseSec = Byte(d.selection(kTimeLapseSec));

    // Copied after the fields are read, so a field without a number keeps its earlier value here
    // too.
    g_sSavedClock =
        SavedClock{r.ClockYear, r.ClockMonth, r.ClockDay, r.ClockHour, r.ClockMinute, r.ClockSecond};
}

void CameraPage::applyEnablingRules() {
    for (const SwitchRule& rule : kSwitchRules) followSwitch(rule.list);
}

// A list with no rule changes nothing. No selection (-1) never equals onPosition, so it disables
// the run.
void CameraPage::followSwitch(int list) {
    for (const SwitchRule& rule : kSwitchRules) {
        if (rule.list != list) continue;
        const bool on = dialog_.selection(list) == rule.onPosition;
        for (int i = 0; i < rule.count; ++i) dialog_.setEnabled(rule.first + i, on);
    }
}

void CameraPage::onEvent(const ui::Event& event) {
    const int id = event.id;
    // The card picker sees every event first, and an event it handles goes no further.
    if (cardPicker_.handle(event)) return;
    switch (event.kind) {
        case ui::EventKind::Changed:
            // The clock check relies on kYear..kSecond being contiguous, as the header's
            // static_assert guarantees; the digits are filtered on every change.
            if (id >= kYear && id <= kSecond) ui::FilterChars(dialog_, id, kDigits);
            break;
        case ui::EventKind::FocusLost:
            // Ranges are clamped only when the field loses focus, so partial input can be typed.
            if (id >= kYear && id <= kSecond) onClockFieldLeft(id);
            break;
        case ui::EventKind::Selected:
            // Clock mode and interval unit need more than enabling; the interval unit has no
            // switch rule, and any other list goes to followSwitch.
            if (id == kClockMode) {
                onClockModeChanged();
            } else if (id == kIntervalUnit) {
                onIntervalUnitChanged();
            } else {
                followSwitch(id);
            }
            break;
        case ui::EventKind::Clicked:
            // The ids differ, so at most one of these runs per click.
            if (id == kBrowse) onBrowse();
            if (id == kGenerate) onGenerate();
            if (id == kDefault) onDefault();
            break;
        case ui::EventKind::Close:
            // The record takes the page's values before the timer stops and the dialog ends.
            PageToRecord();
            port_.stopClockTimer();
            dialog_.end(0);
            break;
        case ui::EventKind::DropDown:
        case ui::EventKind::CellChanged:
            break;
    }
}

// Zero-padded to width: month 3 shows "03", year 987 shows "0987".
void CameraPage::fillClockFields() {
    const LocalTime now = system_.localTime();
    dialog_.setText(kYear, Format("%04d", now.year));
    dialog_.setText(kMonth, Format("%02d", now.month));
    dialog_.setText(kDay, Format("%02d", now.day));
    dialog_.setText(kHour, Format("%02d", now.hour));
    dialog_.setText(kMinute, Format("%02d", now.minute));
    dialog_.setText(kSecond, Format("%02d", now.second));
}

// Called on each tick of the clock timer started in open().
void CameraPage::onClockTimer() {
    // "Input" and "Off" keep the fields as they are.
    if (dialog_.selection(kClockMode) == kClockAuto) fillClockFields();
}

void CameraPage::onClockModeChanged() {
    followSwitch(kClockMode);
    // Leaving Off refills the fields from the current time, in Input mode as well.
    if (dialog_.selection(kClockMode) == kClockOff) {
        for (int id : kClockFields) dialog_.setText(id, "");
    } else {
        fillClockFields();
    }
}

void CameraPage::onClockFieldLeft(int field) {
    // The offset from kYear indexes kClockRules, because the ids are contiguous.
    const int index = field - kYear;
    // The day's upper bound comes from the shown year and month rather than from its rule, so this
    // case returns before the rule lookup.
    if (field == kDay) {
        ui::ClampNumber(dialog_, port_, field, 1, static_cast<unsigned>(daysOfShownMonth()));
        return;
    }
    const FieldRule& rule = *kClockRules[index];
    ui::ClampNumber(dialog_, port_, field, static_cast<unsigned>(rule.typedMin), static_cast<unsigned>(rule.typedMax));
    // A new year or month can shorten the month; for example, day 31 followed by month 4 brings
    // the day to 30.
    if (field == kYear || field == kMonth) clampDayToMonth();
}

int CameraPage::daysOfShownMonth() const {
    // A field without a number counts as the first year or month; a month
    // outside 1..12 as the nearest one.
    const int year = static_cast<int>(ui::LeadingNumber(dialog_.text(kYear), 4).value_or(kClockYearMin));
    // For example, month "13" is clamped to 12, which gives 31 days.
    const int month = static_cast<int>(ui::LeadingNumber(dialog_.text(kMonth), 2).value_or(1));
    return DaysInMonth(year, std::clamp(month, 1, 12));
}

void CameraPage::clampDayToMonth() {
    const int days = daysOfShownMonth();
    const auto day = ui::LeadingNumber(dialog_.text(kDay), 2);
    // An empty day field or a day within the month is left as it stands; only a day that is too
    // large is lowered.
    if (day && static_cast<int>(*day) > days) {
        // Selected like every written-back bound: typing replaces it.
        dialog_.setText(kDay, std::to_string(days));
        dialog_.selectText(kDay);
    }
}

void CameraPage::onIntervalUnitChanged() {
    const int unit = dialog_.selection(kIntervalUnit);
    // Returning on an unchanged unit keeps a repeated selection from shifting the position again.
    if (unit == g_iIntervalUnit) return;
    // The same number stays selected: "5" seconds becomes "5" minutes one
    // position lower; 0 seconds becomes 1 minute, 60 minutes 59 seconds.
    const int position = dialog_.selection(kIntervalNumber);
    int next = position;
    // No selection (-1) stays -1. A trace: seconds position 0 becomes minutes position 0, and
    // going back gives seconds position 1.
    if (position >= 0) next = unit == 1 ? std::max(position - 1, 0) : std::min(position + 1, 59);
    fillIntervalNumbers(unit);
    dialog_.select(kIntervalNumber, next);
    // Updated last, so the next change compares against the unit that the list now holds.
    g_iIntervalUnit = unit;
}

void CameraPage::onBrowse() {
    BrowseForSaveDir(port_, dialog_, kPath);
    // The card picker is refreshed after the save directory may have changed.
    cardPicker_.refresh();
}

// Both buttons ask before anything changes: No leaves the page and the card
// as they were.
void CameraPage::onGenerate() {
    if (!cardPicker_.confirmWrite()) return;
    PageToRecord();
    saveAndVerify(txt::kGenerateSuccess);
}

void CameraPage::onDefault() {
    if (!cardPicker_.confirmWrite()) return;
    SetMenuDefaults();
    // RecordToPage(false) expects this list to be empty, since it rebuilds it for the stored unit.
    dialog_.clearList(kIntervalNumber);
    RecordToPage(false);
    applyEnablingRules();
    // Reading the page back makes the record match what is shown, including the normalised
    // language and time zone and the saved clock from the fields.
    PageToRecord();
    saveAndVerify(txt::kDefaultSuccess);
}

void CameraPage::saveAndVerify(const TextPair& success) {
    // The returned record and time-zone index replace the globals; the controls are not refilled
    // here.
    const MenuOutcome outcome = GenerateMenu(g_sMenu, g_iTimeZoneIndex, ClockOf(g_sMenu), SaveDir());
    g_sMenu = outcome.record;
    g_iTimeZoneIndex = outcome.timeZoneIndex;
    if (outcome.result) {
        port_.messageBox(dialog_, cardPicker_.successText(success), Tr(txt::kNotice), ui::Icon::Information);
    } else {
        port_.messageBox(dialog_, Tr(txt::kGenerateWriteFailed), Tr(txt::kWarning), ui::Icon::Warning);
    }
}
