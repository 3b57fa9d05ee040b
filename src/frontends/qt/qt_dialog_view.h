// The Qt widgets of one ui::Dialog. Built once from the controls and their
// places (a grid per group box, a grid for the dialog itself); the user's
// actions go to the model, and after every handled action the widgets are
// refreshed from the model with their signals blocked, so the model is the
// only state. The view finishes (done()) when the model has ended.
// Controls added to the model after the view was built are not shown.
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/dialog.h"

class QGridLayout;
class QLabel;
class QScrollArea;

namespace ui {

// UTF-8 (the model) <-> QString, and caret positions in characters (code
// points, the model) <-> UTF-16 units (Qt).
QString ToQt(std::string_view text);
std::string FromQt(const QString& text);
int QtPositionOf(const QString& text, int characters);
int CharactersBefore(const QString& text, int qtPosition);

class QtDialogView : public QDialog {
    Q_OBJECT

public:
    struct Options {
        // Put the controls into a scroll area when the dialog would not fit
        // the screen's available area.
        bool scrollWhenTooLarge = true;
        // The screen area the dialog must fit and open in; the screen's
        // available geometry when not given.
        std::optional<QRect> availableArea;
    };

    explicit QtDialogView(Dialog& model, QWidget* parent = nullptr) : QtDialogView(model, Options{}, parent) {}
    QtDialogView(Dialog& model, Options options, QWidget* parent = nullptr);
    ~QtDialogView() override;

    Dialog& model() const { return model_; }
    // The widget of a control (objectName "ctl<id>"), null for an unknown id.
    QWidget* widgetFor(int id) const;
    // Puts the model's state into every widget (signals blocked); finishes
    // the dialog when the model has ended.
    void refresh();
    bool saveScreenshot(const QString& path);
    // The frame of the window this dialog replaces: the dialog opens
    // centred on it (inside the screen's available area).
    void placeOver(std::optional<QRect> frame) { over_ = frame; }
    // The frame the dialog had when it finished (empty before).
    QRect finalFrame() const { return finalFrame_; }

    // The live view of a model, null when it is not on screen.
    static QtDialogView* viewOf(const Dialog* model);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void reject() override;

private:
    struct Binding {
        int id = 0;
        ControlKind kind = ControlKind::Label;
        QWidget* widget = nullptr;
        // What the widget shows, to touch only what changed.
        std::vector<std::string> entries;
        std::optional<unsigned> color;
        bool colorApplied = false;
        int caret = -1;   // the edit's caret and selection anchor as last
        int anchor = -1;  // put into the widget
        // A list's own hidden label, made when no visible label says its
        // name (see refreshListName).
        QLabel* nameLabel = nullptr;
    };

    void build();
    void createBindings();
    void placeWidgets(QGridLayout& top);
    void setBuddies();
    void showContent(QWidget* content);
    QWidget* createWidget(const Control& control);
    void connectWidget(Binding& binding);
    void setTabOrder();
    void refreshBinding(Binding& binding, const Control& control);
    // The parts of refreshBinding that differ by kind.
    static void refreshLabel(Binding& binding, const Control& control);
    static void refreshEdit(Binding& binding, const Control& control);
    static void refreshList(Binding& binding, const Control& control);
    static void refreshGroup(Binding& binding, const Control& control);
    void refreshAccessibleNames();
    void refreshListName(Binding& binding, const Control& control, const QString& name);
    // Runs a user action on the model unless the dialog is finishing.
    template <typename Action>
    void userAction(Action&& action);

    Dialog& model_;
    Options options_;
    std::vector<Binding> bindings_;
    QScrollArea* scroll_ = nullptr;
    bool refreshing_ = false;
    bool finished_ = false;
    std::function<void()> previousAfterEvent_;
    std::optional<QRect> over_;
    QRect finalFrame_;
    bool frameChecked_ = false;
};

}  // namespace ui
