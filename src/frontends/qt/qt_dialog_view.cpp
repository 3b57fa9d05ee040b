#include "frontends/qt/qt_dialog_view.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "frontends/qt/pictures.h"
#include "frontends/qt/qt_port.h"
#include "frontends/qt/qt_table.h"
#include "frontends/qt/qt_translations.h"
#include "frontends/qt/window_placement.h"
#include "ui/interface_language.h"
#include "text/language.h"
#include "ui/reading_order.h"

namespace ui {

namespace {

// A state read from a step away: half as large again, bold, wrapped, and
// room for three lines so the window keeps its size as the text changes.
void MakeLarge(QLabel& label) {
    QFont font = label.font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setBold(true);
    label.setFont(font);
    label.setWordWrap(true);
    const QFontMetrics metrics(font);
    label.setMinimumWidth(metrics.averageCharWidth() * 48);
    label.setMinimumHeight(metrics.lineSpacing() * 3);
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

namespace {

std::vector<QtDialogView*>& LiveViews() {
    static std::vector<QtDialogView*> views;
    return views;
}

QString ObjectNameOf(int id) { return QStringLiteral("ctl%1").arg(id); }

// A drop-down list that lets the model refresh its entries just before
// they are shown.
class DropDownList : public QComboBox {
public:
    std::function<void()> aboutToOpen;

    void showPopup() override {
        if (aboutToOpen) aboutToOpen();
        QComboBox::showPopup();
    }
};

QString ColorName(unsigned rgb) { return QColor::fromRgb(rgb & 0xFFFFFFu).name(); }

// Wide enough for the longest entry, counted without shaping entries that
// hold CJK characters: measuring those would load a CJK font (megabytes)
// for a list that only shows them when it is opened. A CJK character is one
// em wide; the rest is measured in the list's own font.
int MinimumListLength(const QComboBox& list, const std::vector<std::string>& entries) {
    const QFontMetrics metrics = list.fontMetrics();
    const int em = std::max(1, QFontInfo(list.font()).pixelSize());
    int widest = 0;
    for (const std::string& entry : entries) {
        QString narrow;
        int wide = 0;
        for (const char32_t c : ToQt(entry).toUcs4()) {
            if (c >= 0x2E80) {
                ++wide;
            } else {
                narrow.append(QString::fromUcs4(&c, 1));
            }
        }
        widest = std::max(widest, metrics.horizontalAdvance(narrow) + wide * em);
    }
    const int unit = std::max(1, metrics.horizontalAdvance(QLatin1Char('X')));
    return (widest + unit - 1) / unit + 1;
}

}  // namespace

QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string FromQt(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

int QtPositionOf(const QString& text, int characters) {
    int position = 0;
    for (int i = 0; i < characters && position < text.size(); ++i) {
        position += (text.at(position).isHighSurrogate() && position + 1 < text.size()) ? 2 : 1;
    }
    return position;
}

int CharactersBefore(const QString& text, int qtPosition) {
    int characters = 0;
    const int end = std::min<int>(qtPosition, static_cast<int>(text.size()));
    for (int i = 0; i < end; ++i) {
        if (!text.at(i).isLowSurrogate()) ++characters;
    }
    return characters;
}

QtDialogView::QtDialogView(Dialog& model, Options options, QWidget* parent)
    : QDialog(parent), model_(model), options_(options) {
    LiveViews().push_back(this);
    setWindowIcon(WindowIcon());
    build();
    previousAfterEvent_ = model_.onAfterEvent;
    model_.onAfterEvent = [this] { refresh(); };
    refresh();
}

QtDialogView::~QtDialogView() {
    finished_ = true;
    model_.onAfterEvent = previousAfterEvent_;
    auto& views = LiveViews();
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
    QtPort::dialogViewClosed(&model_);
}

QtDialogView* QtDialogView::viewOf(const Dialog* model) {
    for (QtDialogView* view : LiveViews()) {
        if (&view->model_ == model) return view;
    }
    return nullptr;
}

QWidget* QtDialogView::widgetFor(int id) const {
    for (const Binding& binding : bindings_) {
        if (binding.id == id) return binding.widget;
    }
    return nullptr;
}

bool QtDialogView::saveScreenshot(const QString& path) { return grab().save(path); }

// --- building ---

QWidget* QtDialogView::createWidget(const Control& control) {
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel;
        label->setTextFormat(Qt::PlainText);
        if (control.large) MakeLarge(*label);
        widget = label;
        break;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit;
        edit->installEventFilter(this);
        widget = edit;
        break;
    }
    case ControlKind::List: {
        auto* list = new DropDownList;
        list->setEditable(false);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        widget = list;
        break;
    }
    case ControlKind::Check:
        widget = new QCheckBox;
        break;
    case ControlKind::Button: {
        // Only the page's default button answers Enter: QDialog would
        // otherwise make the first auto-default button the default on show.
        auto* button = new QPushButton;
        button->setAutoDefault(false);
        widget = button;
        break;
    }
    case ControlKind::Group: {
        auto* group = new QGroupBox;
        new QGridLayout(group);
        widget = group;
        break;
    }
    case ControlKind::Image:
        widget = new PictureWidget;
        break;
    case ControlKind::Table:
        widget = CreateTableWidget();
        break;
    }
    widget->setObjectName(ObjectNameOf(control.id));
    // Hidden controls keep their place, as in a dialog template.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

void QtDialogView::build() {
    auto* content = new QWidget;
    createBindings();
    placeWidgets(*new QGridLayout(content));
    setBuddies();
    for (Binding& binding : bindings_) connectWidget(binding);
    setTabOrder();
    showContent(content);
}

void QtDialogView::createBindings() {
    const std::vector<Control>& controls = model_.controls();
    bindings_.reserve(controls.size());
    for (const Control& control : controls) {
        Binding binding;
        binding.id = control.id;
        binding.kind = control.kind;
        binding.widget = createWidget(control);
        bindings_.push_back(std::move(binding));
    }
}

// Places every widget into its group's grid, or the dialog's when its group
// is not a group box or would hold it in a circle.
void QtDialogView::placeWidgets(QGridLayout& top) {
    const std::vector<Control>& controls = model_.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Place& place = controls[i].place;
        QGridLayout* layout = &top;
        const int holder = HolderOf(controls, controls[i]);
        if (auto* group = holder != 0 ? qobject_cast<QGroupBox*>(widgetFor(holder)) : nullptr)
            layout = static_cast<QGridLayout*>(group->layout());
        // The label of a table stands at its top, by its first rows.
        const Control* named = controls[i].buddy != 0 ? model_.find(controls[i].buddy) : nullptr;
        const Qt::Alignment align = named != nullptr && named->kind == ControlKind::Table ? Qt::AlignTop : Qt::Alignment();
        layout->addWidget(bindings_[i].widget, place.row, place.column, std::max(1, place.rowSpan),
                          std::max(1, place.columnSpan), align);
    }
}

// Labels name their buddies.
void QtDialogView::setBuddies() {
    for (const Control& control : model_.controls()) {
        if (control.kind != ControlKind::Label || control.buddy == 0) continue;
        QWidget* buddy = widgetFor(control.buddy);
        if (buddy == nullptr) continue;
        static_cast<QLabel*>(widgetFor(control.id))->setBuddy(buddy);
    }
}

// Shows the content at its own size, or in a scroll area when asked to and
// it would not fit the screen.
void QtDialogView::showContent(QWidget* content) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    bool scroll = false;
    if (options_.scrollWhenTooLarge) {
        // Captions are not set yet: fill them in to measure the real size.
        const std::vector<Control>& controls = model_.controls();
        for (std::size_t i = 0; i < controls.size(); ++i) refreshBinding(bindings_[i], controls[i]);
        const QSize wanted = content->sizeHint();
        // Room for the dialog inside the frame that the window manager adds.
        const QSize room =
            AvailableArea(*this, over_, options_.availableArea).size().shrunkBy(FrameMarginsOf(*this));
        scroll = wanted.width() > room.width() || wanted.height() > room.height();
        if (scroll) resize(std::min(wanted.width() + 24, room.width()), std::min(wanted.height() + 24, room.height()));
    }
    if (scroll) {
        scroll_ = new QScrollArea;
        scroll_->setWidget(content);
        scroll_->setWidgetResizable(true);
        scroll_->setFrameShape(QFrame::NoFrame);
        outer->addWidget(scroll_);
    } else {
        outer->addWidget(content);
        // A fixed-size dialog that follows its captions, as a dialog template.
        outer->setSizeConstraint(QLayout::SetFixedSize);
    }
}

template <typename Action>
void QtDialogView::userAction(Action&& action) {
    if (refreshing_ || finished_ || model_.ended()) return;
    action();
}

void QtDialogView::connectWidget(Binding& binding) {
    const int id = binding.id;
    switch (binding.kind) {
    case ControlKind::Edit: {
        auto* edit = static_cast<QLineEdit*>(binding.widget);
        connect(edit, &QLineEdit::textEdited, this, [this, id, edit](const QString& text) {
            userAction([&] { model_.edit(id, FromQt(text), CharactersBefore(text, edit->cursorPosition())); });
        });
        break;
    }
    case ControlKind::List:
        connect(static_cast<QComboBox*>(binding.widget), &QComboBox::activated, this,
                [this, id](int index) { userAction([&] { model_.pick(id, index); }); });
        static_cast<DropDownList*>(binding.widget)->aboutToOpen = [this, id] {
            userAction([&] { model_.dropDown(id); });
        };
        break;
    case ControlKind::Check:
        connect(static_cast<QCheckBox*>(binding.widget), &QCheckBox::clicked, this,
                [this, id] { userAction([&] { model_.click(id); }); });
        break;
    case ControlKind::Button:
        connect(static_cast<QPushButton*>(binding.widget), &QPushButton::clicked, this,
                [this, id] { userAction([&] { model_.click(id); }); });
        break;
    case ControlKind::Table: {
        auto* table = static_cast<QTableWidget*>(binding.widget);
        connect(table, &QTableWidget::itemChanged, this, [this, id](QTableWidgetItem* item) {
            userAction([&] { model_.editCell(id, item->row(), item->column(), FromQt(item->text())); });
        });
        connect(table, &QTableWidget::currentCellChanged, this, [this, id](int row, int column) {
            if (row >= 0 && column >= 0) userAction([&] { model_.pickCell(id, row, column); });
        });
        break;
    }
    default:
        break;
    }
}

void QtDialogView::setTabOrder() {
    std::vector<QWidget*> focusable;
    for (int index : ReadingOrder(model_.controls())) {
        const Binding& binding = bindings_[static_cast<std::size_t>(index)];
        if (TakesFocus(binding.kind)) focusable.push_back(binding.widget);
    }
    for (std::size_t i = 1; i < focusable.size(); ++i) QWidget::setTabOrder(focusable[i - 1], focusable[i]);
}

// --- refreshing ---

void QtDialogView::refresh() {
    if (finished_) return;
    refreshing_ = true;
    const QString title = ToQt(model_.title());
    if (windowTitle() != title) setWindowTitle(title);
    const std::vector<Control>& controls = model_.controls();
    for (std::size_t i = 0; i < bindings_.size() && i < controls.size(); ++i) refreshBinding(bindings_[i], controls[i]);
    refreshAccessibleNames();
    // Qt's own texts (message box buttons, the folder chooser) follow the
    // interface language, also when the Main window switches it.
    UseQtTranslations(g_iLanguage);
    refreshing_ = false;
    if (model_.ended()) {
        finished_ = true;
        if (isVisible()) {
            NoteFrameMargins(*this);
            finalFrame_ = frameGeometry();
        }
        done(model_.result());
    }
}

void QtDialogView::refreshBinding(Binding& binding, const Control& control) {
    QWidget* widget = binding.widget;
    const QSignalBlocker blocker(widget);
    if (widget->isEnabled() != control.enabled) widget->setEnabled(control.enabled);
    if (widget->isHidden() == control.visible) widget->setVisible(control.visible);

    switch (control.kind) {
    case ControlKind::Label:
        refreshLabel(binding, control);
        break;
    case ControlKind::Edit:
        refreshEdit(binding, control);
        break;
    case ControlKind::List:
        refreshList(binding, control);
        break;
    case ControlKind::Check: {
        auto* check = static_cast<QCheckBox*>(widget);
        const QString text = ToQt(control.text);
        if (check->text() != text) check->setText(text);
        if (check->isChecked() != control.checked) check->setChecked(control.checked);
        break;
    }
    case ControlKind::Button: {
        auto* button = static_cast<QPushButton*>(widget);
        const QString text = ToQt(control.text);
        if (button->text() != text) button->setText(text);
        if (button->isDefault() != control.isDefault) {
            button->setDefault(control.isDefault);
            if (control.isDefault) button->setAutoDefault(true);
        }
        break;
    }
    case ControlKind::Group:
        refreshGroup(binding, control);
        break;
    case ControlKind::Image:
        static_cast<PictureWidget*>(widget)->setPictureName(ToQt(control.text));
        break;
    case ControlKind::Table:
        RefreshTable(*static_cast<QTableWidget*>(widget), control);
        break;
    }
}

void QtDialogView::refreshLabel(Binding& binding, const Control& control) {
    auto* label = static_cast<QLabel*>(binding.widget);
    const QString text = ToQt(control.text);
    if (label->text() != text) label->setText(text);
    if (!binding.colorApplied || binding.color != control.color) {
        QPalette palette;
        if (control.color) palette.setColor(QPalette::WindowText, QColor::fromRgb(*control.color & 0xFFFFFFu));
        label->setPalette(control.color ? palette : QPalette());
        binding.color = control.color;
        binding.colorApplied = true;
    }
}

void QtDialogView::refreshEdit(Binding& binding, const Control& control) {
    auto* edit = static_cast<QLineEdit*>(binding.widget);
    const QString text = ToQt(control.text);
    // Text the program set may be longer than the typing limit; the
    // widget must still show all of it.
    const int maxLength = control.limit > 0 ? std::max<int>(control.limit, static_cast<int>(text.size())) : 32767;
    if (edit->maxLength() != maxLength) edit->setMaxLength(maxLength);
    const QLineEdit::EchoMode echo = control.masked ? QLineEdit::Password : QLineEdit::Normal;
    if (edit->echoMode() != echo) edit->setEchoMode(echo);
    if (edit->isReadOnly() != control.readOnly) edit->setReadOnly(control.readOnly);
    // A read-only field may be narrower than its text: the whole of it
    // shows as the tooltip.
    const QString tip = control.readOnly ? text : QString();
    if (edit->toolTip() != tip) edit->setToolTip(tip);
    const bool textChanged = edit->text() != text;
    if (textChanged) edit->setText(text);
    // The caret and the selection go to the widget when the program
    // moved them, not on every refresh: a selection the user made stays.
    if (textChanged || binding.caret != control.caret || binding.anchor != control.anchor) {
        const int anchor = QtPositionOf(text, control.anchor);
        const int cursor = QtPositionOf(text, control.caret);
        if (anchor != cursor) {
            edit->setSelection(anchor, cursor - anchor);
        } else if (edit->cursorPosition() != cursor || edit->hasSelectedText()) {
            edit->setCursorPosition(cursor);
        }
        binding.caret = control.caret;
        binding.anchor = control.anchor;
    }
}

void QtDialogView::refreshList(Binding& binding, const Control& control) {
    auto* list = static_cast<QComboBox*>(binding.widget);
    if (binding.entries != control.entries || list->count() != static_cast<int>(control.entries.size())) {
        list->clear();
        QStringList items;
        items.reserve(static_cast<qsizetype>(control.entries.size()));
        for (const std::string& entry : control.entries) items.append(ToQt(entry));
        list->addItems(items);
        list->setMinimumContentsLength(MinimumListLength(*list, control.entries));
        binding.entries = control.entries;
    }
    if (list->currentIndex() != control.selected) list->setCurrentIndex(control.selected);
}

void QtDialogView::refreshGroup(Binding& binding, const Control& control) {
    auto* group = static_cast<QGroupBox*>(binding.widget);
    const QString text = ToQt(control.text);
    if (group->title() != text) group->setTitle(text);
    if (!binding.colorApplied || binding.color != control.color) {
        // Only this group's own caption: nested groups and labels keep
        // the normal colour.
        group->setStyleSheet(control.color ? QStringLiteral("QGroupBox#%1::title { color: %2; }")
                                                 .arg(group->objectName(), ColorName(*control.color))
                                           : QString());
        binding.color = control.color;
        binding.colorApplied = true;
    }
}

void QtDialogView::refreshAccessibleNames() {
    const std::vector<Control>& controls = model_.controls();
    for (std::size_t i = 0; i < bindings_.size() && i < controls.size(); ++i) {
        Binding& binding = bindings_[i];
        const QString name = ToQt(SpokenName(model_, controls[i])).simplified();
        if (binding.widget->accessibleName() != name) binding.widget->setAccessibleName(name);
        if (binding.kind == ControlKind::List) refreshListName(binding, controls[i], name);
    }
}

// Qt on Linux gives a combo box's current entry as its accessible name and
// lets screen readers name it by the labels whose buddy it is (AT-SPI's
// LABELLED_BY, where Qt also puts the group box that holds it): a list whose
// visible label or group caption does not say its name (five serial-number
// digits under one caption, a timer's two "Min") gets a hidden label of its
// own with the name, in place of the visible one.
void QtDialogView::refreshListName(Binding& binding, const Control& control, const QString& name) {
    const Control* namer = nullptr;
    for (const Control& label : model_.controls()) {
        if (label.kind == ControlKind::Label && label.buddy == control.id) namer = &label;
    }
    auto* visible = namer != nullptr ? qobject_cast<QLabel*>(widgetFor(namer->id)) : nullptr;
    const Control* group = visible == nullptr ? model_.find(HolderOf(model_.controls(), control)) : nullptr;
    const Control* sayer = visible != nullptr ? namer : group;
    if (name.isEmpty() || (sayer != nullptr && ToQt(SpokenName(model_, *sayer)).simplified() == name)) {
        if (visible != nullptr && visible->buddy() != binding.widget) visible->setBuddy(binding.widget);
        if (binding.nameLabel != nullptr) binding.nameLabel->setBuddy(nullptr);
        return;
    }
    if (binding.nameLabel == nullptr) {
        binding.nameLabel = new QLabel(binding.widget->parentWidget());
        binding.nameLabel->hide();
    }
    QString text = name;
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));  // no mnemonic of its own
    if (binding.nameLabel->text() != text) binding.nameLabel->setText(text);
    if (binding.nameLabel->buddy() != binding.widget) binding.nameLabel->setBuddy(binding.widget);
    if (visible != nullptr && visible->buddy() == binding.widget) visible->setBuddy(nullptr);
}

// --- user actions that are not widget signals ---

bool QtDialogView::eventFilter(QObject* watched, QEvent* event) {
    // A context menu takes no focus from the field in a dialog of the
    // window system; everything else (another control, another window, a
    // message box) is leaving the field.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        for (const Binding& binding : bindings_) {
            if (binding.widget == watched) {
                const int id = binding.id;
                userAction([&] { model_.leave(id); });
                break;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void QtDialogView::closeEvent(QCloseEvent* event) {
    // The page decides whether a close ends it; the window stays otherwise.
    event->ignore();
    if (finished_) return;
    if (model_.ended()) {
        refresh();
        return;
    }
    model_.close();
}

void QtDialogView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceOnScreen(*this, over_ ? over_ : FrameOf(parentWidget()), options_.availableArea);
}

bool QtDialogView::event(QEvent* event) {
    // The window manager's frame is known once the window is active: a
    // frame larger than estimated may have pushed it off the screen.
    if (event->type() == QEvent::WindowActivate && !frameChecked_) {
        frameChecked_ = true;
        NoteFrameMargins(*this);
        const QRect area = AvailableArea(*this, over_, options_.availableArea);
        if (!area.contains(frameGeometry())) PlaceOnScreen(*this, over_, options_.availableArea);
    }
    return QDialog::event(event);
}

void QtDialogView::reject() {
    // Escape does what the window's close box does: the page decides; the
    // dialog ends only when its model has ended.
    if (finished_) return;
    if (model_.ended()) {
        refresh();
        return;
    }
    model_.close();
}

}  // namespace ui
