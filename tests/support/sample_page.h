// A small page with one control of every kind, wired as the real pages are:
// the page the renderer tests of both front ends (Qt, Win32) show.
#pragma once

#include <string>

#include "ui/dialog.h"
#include "ui/filtered_input.h"
#include "ui/port.h"

namespace sample_page {

enum Id {
    // Apply and Close have ids 1 and 2 on purpose: to the Windows dialog
    // manager they mean OK and Cancel, which a renderer must not mix up.
    kApply = 1,
    kClose = 2,
    kGroup = 10,
    kPhoneLabel,
    kPhone,
    kSecretLabel,
    kSecret,
    kList = 20,
    kListLabel,
    kCheck = 30,
    kZone = 50,
    kLogo = 60,
};

struct SamplePage {
    explicit SamplePage(ui::Port& port) : port(port) {
        using ui::ControlKind;
        dialog.setTitle("Sample");
        dialog.add(kLogo, ControlKind::Image, {0, 0, 0, 1, 2}, "logo");
        dialog.add(kGroup, ControlKind::Group, {0, 1, 0, 1, 2}, "Account").color = 0x2260D9;
        dialog.add(kPhoneLabel, ControlKind::Label, {kGroup, 0, 0}, "&Phone").buddy = kPhone;
        dialog.add(kPhone, ControlKind::Edit, {kGroup, 0, 1}).limit = 8;
        dialog.add(kSecretLabel, ControlKind::Label, {kGroup, 1, 0}, "Password").buddy = kSecret;
        ui::Control& secret = dialog.add(kSecret, ControlKind::Edit, {kGroup, 1, 1});
        secret.masked = true;
        secret.limit = 16;
        // The label stands after its list, as the unit labels of the
        // camera page do.
        dialog.add(kList, ControlKind::List, {0, 2, 0});
        dialog.add(kListLabel, ControlKind::Label, {0, 2, 1}, "Size").buddy = kList;
        dialog.setEntries(kList, {"Small", "Medium", "Large"});
        dialog.select(kList, 1);
        dialog.add(kCheck, ControlKind::Check, {0, 3, 0, 1, 2}, "Lock phone");
        dialog.add(kZone, ControlKind::Label, {0, 4, 0, 1, 2}, "Time Zone").color = 0x2260D9;
        dialog.add(kApply, ControlKind::Button, {0, 5, 0}, "Apply").isDefault = true;
        dialog.add(kClose, ControlKind::Button, {0, 5, 1}, "Close");
        dialog.onEvent = [this](const ui::Event& e) { handle(e); };
    }

    void handle(const ui::Event& e) {
        ++events;
        switch (e.kind) {
            case ui::EventKind::Changed:
                if (e.id == kPhone) ui::FilterChars(dialog, kPhone, "0123456789+");
                break;
            case ui::EventKind::Selected:
                dialog.setText(kZone, "Picked " + dialog.control(kList).entries[dialog.selection(kList)]);
                break;
            case ui::EventKind::Clicked:
                if (e.id == kCheck) dialog.setEnabled(kPhone, !dialog.checked(kCheck));
                if (e.id == kApply)
                    port.messageBox(dialog, "Applied\r\nfine", "Notice", ui::Icon::Information);
                if (e.id == kClose) dialog.end(5);
                break;
            case ui::EventKind::FocusLost:
                ++leaves;
                break;
            case ui::EventKind::Close:
                if (++closes >= 2) dialog.end(7);
                break;
            case ui::EventKind::CellChanged:
                break;
            case ui::EventKind::DropDown:
                // The list is about to open: refill it when asked to.
                ++dropDowns;
                if (refillOnDropDown) dialog.setEntries(kList, {"Fresh " + std::to_string(dropDowns)});
                break;
        }
    }

    ui::Port& port;
    ui::Dialog dialog;
    int events = 0;
    int leaves = 0;
    int closes = 0;
    int dropDowns = 0;
    bool refillOnDropDown = false;
};

}  // namespace sample_page
