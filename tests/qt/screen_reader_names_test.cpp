// What a Linux screen reader hears, read from Qt's accessibility interfaces
// the way Qt's AT-SPI bridge reads them: an object's name (for a combo box
// that is its current entry) and the labels of its LABELLED_BY relation,
// which is what Orca names a combo box by. Every control of every page, in
// both languages, is heard by the dialog layer's name for it, and no two of
// one group the same.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <map>
#include <string>
#include <utility>

#include "base/diag.h"
#include "frontends/qt/qt_dialog_view.h"
#include "qt/scripted_qt_port.h"
#include "support/every_page.h"
#include "support/ui_globals.h"
#include "system/system.h"
#include "text/language.h"
#include "ui/interface_language.h"
#include "ui/reading_order.h"

namespace {

struct Heard {
    std::string name;
    int ownLabels = 0;  // LABELLED_BY targets that are labels (not the group box)
};

// A combo box by the first label that labels it, else by the group box
// that holds it; everything else by its name.
Heard HeardAs(QWidget* widget) {
    QAccessibleInterface* object = QAccessible::queryAccessibleInterface(widget);
    if (object == nullptr) return {};
    if (object->role() != QAccessible::ComboBox) return {ui::FromQt(object->text(QAccessible::Name)), 0};
    Heard heard;
    std::string group;
    for (const auto& [label, relation] : object->relations(QAccessible::Label)) {
        const std::string name = ui::FromQt(label->text(QAccessible::Name));
        if (qobject_cast<QGroupBox*>(label->object()) != nullptr) {
            group = name;
        } else if (++heard.ownLabels == 1) {
            heard.name = name;
        }
    }
    if (heard.ownLabels == 0) heard.name = group;
    return heard;
}

class ScreenReaderNames : public testing_support::UiGlobalsTest {
protected:
    void TearDown() override { g_iLanguage = 1; }

    DiagCapture quiet_;
    test_port::ScriptedQtPort port_;
    sys::HostSystem system_;
};

TEST_F(ScreenReaderNames, EveryControlIsHeardByItsOwnNameInBothLanguages) {
    for (int language : {0, 1}) {
        g_iLanguage = language;
        testing_support::ForEveryPage(port_, system_, [&](const char* page, ui::Dialog& dialog) {
            SCOPED_TRACE(std::string(page) + (language == 0 ? ", Chinese" : ", English"));
            ui::QtDialogView view(dialog);
            view.show();
            std::map<std::pair<int, std::string>, int> heardIn;  // (group, name) -> control
            for (const ui::Control& control : dialog.controls()) {
                if (!ui::TakesFocus(control.kind)) continue;
                const Heard heard = HeardAs(view.widgetFor(control.id));
                EXPECT_EQ(heard.name, ui::FromQt(ui::ToQt(ui::SpokenName(dialog, control)).simplified()))
                    << "control " << control.id;
                if (control.kind == ui::ControlKind::List) {
                    EXPECT_LE(heard.ownLabels, 1) << "control " << control.id << " has labels saying other names";
                }
                const auto [at, added] = heardIn.emplace(std::pair{control.place.group, heard.name}, control.id);
                EXPECT_TRUE(added) << "controls " << at->second << " and " << control.id << " are both heard as \""
                                   << heard.name << "\"";
            }
        });
    }
}

// The Main window switches language in place: the lists' labels follow.
TEST_F(ScreenReaderNames, ListLabelsFollowALanguageSwitch) {
    g_bFirstStart = false;
    g_iLanguage = 1;
    MainWindow window(port_, system_);
    window.open();
    ui::QtDialogView view(window.dialog());
    view.show();
    EXPECT_EQ(HeardAs(view.widgetFor(MainWindow::kModelList)).name, "Camera Model");
    auto* list = qobject_cast<QComboBox*>(view.widgetFor(MainWindow::kLanguageList));
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(0);
    emit list->activated(0);  // 中文
    EXPECT_EQ(HeardAs(view.widgetFor(MainWindow::kModelList)).name, "相机型号");
    EXPECT_EQ(HeardAs(view.widgetFor(MainWindow::kLanguageList)).name, "界面语言");
}

}  // namespace
