// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OptionsDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "Colors.h"
#include "DialogButtons.h"
#include "LanguageModules.h"
#include "MessageCatalogue.h"
#include "Prompts.h"
#include "SettingsFiles.h"
#include "SettingsTable.h"
#include "SpokenTexts.h"
#include "WindowFont.h"
#include "WindowPlacement.h"

namespace tryngo {
namespace {

// Auto, English and Dutch, one below the other as designed; the added languages
// stand in a column of their own beside them.
constexpr int kDesignedLanguageItems = 3;

// How far a wide face may be narrowed to fit the designed controls, in percent.
constexpr int kNarrowestStretch = 70;

}  // namespace

OptionsDialog::OptionsDialog(SettingsService& settings, std::function<TableColorSet()> desktopSet,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      settings_(settings),
      desktopSet_(std::move(desktopSet)) {
    BuildWindow();
    BindControls();
    RetranslateUi();
}

void OptionsDialog::BindControls() {
    // Each swatch knows its row.
    for (ColorSwatch* edit : {Edit1, Edit2, Edit4, Edit3, Edit5, Edit6})
        bindings_.push_back({edit->Row(),
                             [edit](std::int32_t v) { edit->SetColor(static_cast<ColorValue>(v)); },
                             [edit]() -> std::optional<std::int32_t> {
                                 return static_cast<std::int32_t>(edit->Color());
                             }});
    // "Give message on (no) KWINK" is marked when Quiet is off.
    const auto check = [this](Setting setting, QCheckBox* box, bool marksOff) {
        bindings_.push_back(
            {setting,
             // setChecked runs CheckBoxANYClick only when a mark really changes.
             [box, marksOff](std::int32_t v) { box->setChecked((v != 0) != marksOff); },
             [box, marksOff]() -> std::optional<std::int32_t> {
                 return box->isChecked() != marksOff ? 1 : 0;
             }});
    };
    check(Setting::Quiet, CheckBox1, true);
    check(Setting::Hints, CheckBox2, false);
    check(Setting::Sounds, CheckBox3, false);
    check(Setting::SimpleGame, CheckBox4, false);
    bindings_.push_back(
        {Setting::FollowDesktop, [this](std::int32_t v) { FollowDesktopItem->setChecked(v != 0); },
         [this]() -> std::optional<std::int32_t> { return FollowDesktopItem->isChecked(); }});
    bindings_.push_back({Setting::ChosenSet, [this](std::int32_t v) { chosenSet_ = v; },
                         [this]() -> std::optional<std::int32_t> { return chosenSet_; }});
    bindings_.push_back({Setting::HintSpeed,
                         [this](std::int32_t v) { ComboBox1->setCurrentIndex(v); },
                         [this]() -> std::optional<std::int32_t> {
                             // The list offers only the three speeds; an empty selection keeps
                             // the record's.
                             const int index = ComboBox1->currentIndex();
                             if (index < 0) return std::nullopt;
                             return index;
                         }});
    bindings_.push_back(
        {Setting::Language,
         [this](std::int32_t v) {
             SuppressLanguageClick = true;
             SelectLanguageItem(v);
             SuppressLanguageClick = false;
         },
         [this]() -> std::optional<std::int32_t> { return SelectedLanguageItem(); }});
}

void OptionsDialog::BuildWindow() {
    setObjectName(QStringLiteral("OptiesForm"));
    setFixedSize(kClientWidth, kClientHeight);
    setSizeGripEnabled(false);

    QFont normal = WindowFont();
    // Set explicitly, so a control given this font (the hint-speed list) does not
    // take over its group's bold.
    normal.setBold(false);
    setFont(normal);
    QFont bold = normal;
    bold.setBold(true);

    const auto place = [](QWidget* widget, const char* name, int left, int top, int width,
                          int height) {
        widget->setObjectName(QLatin1String(name));
        widget->setGeometry(left, top, width, height);
    };
    // The tags are the designed ones, a button's the same as its swatch's.
    const auto colorButton = [&](const char* name, int top, int tag) {
        auto* button = new QPushButton(GroupBox1);
        place(button, name, 20, top, 77, 25);
        button->setProperty("tag", tag);
        return button;
    };
    const auto swatch = [&](Setting setting, const char* name, int top, int tag,
                            QPushButton* button) {
        auto* edit = new ColorSwatch(setting, GroupBox1);
        place(edit, name, 116, top, 65, 21);
        edit->setProperty("tag", tag);
        connect(button, &QPushButton::clicked, this, [this, edit] { ColorButtonClick(*edit); });
        return edit;
    };
    const auto checkBox = [&](QGroupBox* group, const char* name, int top) {
        QCheckBox* box = new LeftCaptionCheckBox(group);
        place(box, name, 12, top, 188, 17);
        connect(box, &QCheckBox::toggled, this, &OptionsDialog::CheckBoxANYClick);
        return box;
    };

    Button1 = new QPushButton(this);
    place(Button1, "Button1", 299, 302, 75, 25);
    Button1->setFont(bold);
    connect(Button1, &QPushButton::clicked, this, &OptionsDialog::Button1Click);

    Button2 = new QPushButton(this);
    place(Button2, "Button2", 390, 302, 75, 25);
    Button2->setFont(bold);
    connect(Button2, &QPushButton::clicked, this, &OptionsDialog::Button2Click);

    // The buttons come before the swatches in the focus chain.
    GroupBox1 = new QGroupBox(this);
    place(GroupBox1, "GroupBox1", 8, 8, 202, 281);
    GroupBox1->setFont(bold);
    Button3 = colorButton("Button3", 24, 1);
    Button4 = colorButton("Button4", 56, 2);
    Button10 = colorButton("Button10", 88, 6);
    Button5 = colorButton("Button5", 136, 3);
    Button6 = colorButton("Button6", 168, 4);
    Button7 = colorButton("Button7", 200, 5);
    // The row "Color 1" (Edit4) stands for colour number 1, "Color 2" (Edit3) for number 2.
    Edit1 = swatch(Setting::BackgroundColor, "Edit1", 26, 1, Button3);
    Edit2 = swatch(Setting::CardColor, "Edit2", 58, 2, Button4);
    Edit6 = swatch(Setting::SelectedColor, "Edit6", 90, 6, Button10);
    Edit4 = swatch(Setting::FigureColor1, "Edit4", 138, 3, Button5);
    Edit3 = swatch(Setting::FigureColor2, "Edit3", 170, 4, Button6);
    Edit5 = swatch(Setting::FigureColor3, "Edit5", 202, 5, Button7);
    // The colour sets drop down from a small arrow in the room the group
    // leaves right of "Restore default colors", which keeps its designed width.
    Button8 = new QPushButton(GroupBox1);
    place(Button8, "Button8", 20, 242, 162, 25);
    connect(Button8, &QPushButton::clicked, this, &OptionsDialog::Button8Click);
    Button11 = new QToolButton(GroupBox1);
    place(Button11, "Button11", 184, 242, 14, 25);
    Button11->setArrowType(Qt::DownArrow);
    Button11->setFocusPolicy(Qt::StrongFocus);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(MenuArrowFactory);
        return true;
    }();
    (void)factoryInstalled;
    Button11->setProperty(kOpensMenu, true);
    // The menu opens from a click (or Space) rather than as the button's own
    // menu, which would squeeze a second, smaller arrow into so narrow a button.
    ColorSetMenu = new QMenu(Button11);
    ColorSetMenu->setObjectName(QStringLiteral("ColorSetMenu"));
    // A window of its own, which takes no font from the dialog.
    ColorSetMenu->setFont(normal);
    ClassicColorsItem = ColorSetMenu->addAction(QString(), this,
                                                [this] { ColorSetClick(FigureColorSet::Classic); });
    SafeColorsItem = ColorSetMenu->addAction(
        QString(), this, [this] { ColorSetClick(FigureColorSet::ColorBlindSafe); });
    ColorSetMenu->addSeparator();
    DarkTableItem = ColorSetMenu->addAction(
        QString(), this, [this] { TableColorSetClick(TableColorSet::DarkTable); });
    HighContrastItem = ColorSetMenu->addAction(
        QString(), this, [this] { TableColorSetClick(TableColorSet::HighContrast); });
    ColorSetMenu->addSeparator();
    FollowDesktopItem = ColorSetMenu->addAction(QString());
    FollowDesktopItem->setCheckable(true);
    connect(FollowDesktopItem, &QAction::triggered, this, &OptionsDialog::FollowDesktopClick);
    connect(Button11, &QToolButton::clicked, this,
            [this] { ColorSetMenu->exec(Button11->mapToGlobal(QPoint(0, Button11->height()))); });

    GroupBox2 = new QGroupBox(this);
    place(GroupBox2, "GroupBox2", 232, 8, 233, 86);
    GroupBox2->setFont(bold);
    CheckBox1 = checkBox(GroupBox2, "CheckBox1", 27);
    CheckBox3 = checkBox(GroupBox2, "CheckBox3", 56);

    Button9 = new QPushButton(this);
    place(Button9, "Button9", 78, 302, 75, 25);
    Button9->setFont(bold);
    connect(Button9, &QPushButton::clicked, this, &OptionsDialog::Button9Click);

    GroupBox3 = new QGroupBox(this);
    place(GroupBox3, "GroupBox3", 232, 107, 233, 111);
    GroupBox3->setFont(bold);
    CheckBox2 = checkBox(GroupBox3, "CheckBox2", 24);
    Label1 = new QLabel(GroupBox3);
    place(Label1, "Label1", 14, 48, 111, 13);
    ComboBox1 = new QComboBox(GroupBox3);
    place(ComboBox1, "ComboBox1", 137, 44, 65, 21);
    ComboBox1->setFont(normal);
    auto* dropDownStyle = new NarrowDropDownStyle;
    dropDownStyle->setParent(ComboBox1);
    ComboBox1->setStyle(dropDownStyle);
    ComboBox1->setEditable(false);
    ComboBox1->addItems({QString(), QString(), QString()});
    connect(ComboBox1, &QComboBox::activated, this, &OptionsDialog::ComboBox1Change);
    // No mnemonic, but screen readers take the list's name from its buddy.
    Label1->setBuddy(ComboBox1);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &OptionsDialog::DescribeHintSpeed);
    CheckBox4 = checkBox(GroupBox3, "CheckBox4", 81);

    // The items stand one below the other in the room under the caption.
    RadioGroup1 = new QGroupBox(this);
    place(RadioGroup1, "RadioGroup1", 232, 226, 233, 64);
    RadioGroup1->setFont(bold);
    RadioButtons = new QButtonGroup(RadioGroup1);
    RadioButtons->setExclusive(true);
    const int languageItems = kDesignedLanguageItems + static_cast<int>(AddedLanguages().size());
    for (int item = 0; item < languageItems; ++item) {
        QRadioButton* radio = new RadioGroupItem(RadioGroup1);
        radio->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(item));
        RadioButtons->addButton(radio, item);
        RadioItems.append(radio);
    }
    RadioItems[0]->setChecked(true);
    // Only a newly selected item counts; clicking the selected one toggles nothing.
    connect(RadioButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) RadioGroup1Click();
    });

    QList<QWidget*> chain = {Button1, Button2,   Button3,   Button4,  Button5,   Button6,
                             Button7, Button8,   Button11,  Button10, CheckBox1, CheckBox3,
                             Button9, CheckBox2, ComboBox1, CheckBox4};
    for (QRadioButton* radio : RadioItems) chain.append(radio);
    for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);

    // Enter closes nothing but through the button that has the focus.
    MakeNoButtonDefault(*this);
}

void OptionsDialog::RetranslateUi() {
    setWindowTitle(tr("Tryngo! options"));
    Button1->setText(tr("&OK"));
    Button2->setText(tr("&Cancel"));
    GroupBox1->setTitle(tr("Colors"));
    Button3->setText(tr("Background"));
    Button4->setText(tr("Cards"));
    Button10->setText(tr("Selected"));
    Button5->setText(tr("Color 1"));
    Button6->setText(tr("Color 2"));
    Button7->setText(tr("Color 3"));
    Button8->setText(tr("Restore default colors"));
    Button11->setToolTip(tr("Color sets"));
    Button11->setAccessibleName(tr("Color sets"));
    ClassicColorsItem->setText(tr("&Classic colors"));
    SafeColorsItem->setText(tr("Colors for color-&blind players"));
    DarkTableItem->setText(tr("&Dark table"));
    HighContrastItem->setText(tr("&High contrast"));
    FollowDesktopItem->setText(tr("&Follow the desktop"));
    GroupBox2->setTitle(tr("Messages"));
    CheckBox1->setText(tr("Give message on (no) KWINK"));
    CheckBox3->setText(tr("Give sound on no KWINK"));
    Button9->setText(tr("&Save"));
    GroupBox3->setTitle(tr("Hints/Difficulty"));
    CheckBox2->setText(tr("Give hints (cheat)"));
    Label1->setText(tr("Time between hints"));
    ComboBox1->setItemText(0, tr("Short"));
    ComboBox1->setItemText(1, tr("Normal"));
    ComboBox1->setItemText(2, tr("Long"));
    CheckBox4->setText(tr("Easy game (use 1 color)"));
    RadioGroup1->setTitle(tr("Language (save and restart required)"));
    RadioItems[0]->setText(tr("Auto"));
    RadioItems[1]->setText(tr("English"));
    RadioItems[2]->setText(tr("Dutch (Nederlands)"));
    // The added languages by their own names, the same in every language.
    const QStringList added = AddedLanguages();
    for (qsizetype i = 0; i < added.size(); ++i)
        RadioItems[kDesignedLanguageItems + i]->setText(OwnLanguageName(added.at(i)));
    FitCaptions();
    DescribeColors();
    DescribeHintSpeed();
}

void OptionsDialog::DescribeHintSpeed() {
    // Named by its label, the list would keep its value from screen readers
    // that look for it only in a selection: they get it as the description.
    ComboBox1->setAccessibleDescription(ComboBox1->currentText());
}

void OptionsDialog::DescribeColors() {
    // The swatches show their colours only to the eye: the buttons beside
    // them name the colour for screen readers, and the swatches are named by it.
    const std::pair<QPushButton*, ColorSwatch*> rows[] = {{Button3, Edit1},  {Button4, Edit2},
                                                          {Button10, Edit6}, {Button5, Edit4},
                                                          {Button6, Edit3},  {Button7, Edit5}};
    for (const auto& [button, swatch] : rows) {
        const QString name = SpokenColorName(swatch->Color());
        button->setAccessibleDescription(name);
        swatch->setAccessibleName(name);
        swatch->setAccessibleDescription(button->text());
    }
    // The colour-set arrow tells which ready set the colours are, if any.
    QString inUse;
    if (const std::optional<ColorSet> set = RecognisedColorSet(ShownColors(), chosenSet_))
        inUse = ColorSetItem(*set)->text().remove(QLatin1Char('&'));
    if (FollowDesktopItem->isChecked()) inUse = FollowDesktopItem->text().remove(QLatin1Char('&'));
    Button11->setAccessibleDescription(inUse);
}

TableColors OptionsDialog::ShownColors() const {
    return {Edit1->Color(),
            Edit2->Color(),
            Edit6->Color(),
            {0, Edit4->Color(), Edit3->Color(), Edit5->Color()}};
}

QAction* OptionsDialog::ColorSetItem(ColorSet set) const {
    switch (set) {
        case ColorSet::ColorBlindSafe:
            return SafeColorsItem;
        case ColorSet::DarkTable:
            return DarkTableItem;
        case ColorSet::HighContrast:
            return HighContrastItem;
        case ColorSet::Classic:
            break;
    }
    return ClassicColorsItem;
}

void OptionsDialog::FitCaptions() {
    // The controls have the sizes they were designed with for a narrow
    // 11-pixel face, and the window font has its widths, so this changes
    // nothing. Where that face is missing and the system's is wider, narrow it
    // until every caption fits. The children take the stretch over from the window.
    QFont narrowed = font();
    for (int stretch = 100; stretch >= kNarrowestStretch; stretch -= 2) {
        narrowed.setStretch(stretch);
        setFont(narrowed);
        ArrangeRadioItems();
        if (CaptionsFit()) return;
    }
}

void OptionsDialog::ArrangeRadioItems() {
    // Columns of three equal rows under the caption, which the style may draw
    // above the frame rather than across it: the designed items on the left,
    // the added languages at the right edge, as wide as their longest name.
    const QRect inside = RadioGroup1->contentsRect();
    const int top = std::max(inside.top(), 14);
    const int rows = kDesignedLanguageItems;
    const int rowHeight = std::max((RadioGroup1->height() - 3 - top) / rows, 13);
    const int right = RadioGroup1->width() - 2;
    int addedLeft = right;
    for (qsizetype item = rows; item < RadioItems.size(); ++item)
        addedLeft = std::min(addedLeft, right - RadioItems[item]->sizeHint().width());
    const int addedColumns = static_cast<int>((RadioItems.size() - 1) / rows);
    const int columnWidth = addedColumns > 0 ? (right - addedLeft) : 0;
    for (qsizetype item = 0; item < RadioItems.size(); ++item) {
        const int column = static_cast<int>(item / rows);
        const int row = static_cast<int>(item % rows);
        if (column == 0)
            RadioItems[item]->setGeometry(8, top + rowHeight * row,
                                          right - 8 - columnWidth * addedColumns, rowHeight);
        else
            RadioItems[item]->setGeometry(right - columnWidth * (addedColumns - column + 1),
                                          top + rowHeight * row, columnWidth, rowHeight);
    }
}

bool OptionsDialog::CaptionsFit() const {
    const auto textWidth = [](const QWidget* widget, const QString& text) {
        return widget->fontMetrics().size(Qt::TextShowMnemonic, text).width();
    };
    const int checkRoom = style()->pixelMetric(QStyle::PM_IndicatorWidth) + kCaptionGap;
    const int radioRoom = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                          style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    for (const QPushButton* button : findChildren<QPushButton*>())
        if (textWidth(button, button->text()) + 6 > button->width()) return false;
    for (const QCheckBox* box : findChildren<QCheckBox*>())
        if (textWidth(box, box->text()) + checkRoom > box->width()) return false;
    for (const QRadioButton* radio : RadioItems)
        if (textWidth(radio, radio->text()) + radioRoom > radio->width()) return false;
    for (const QGroupBox* group : findChildren<QGroupBox*>())
        if (textWidth(group, group->title()) + 12 > group->width()) return false;
    if (textWidth(Label1, Label1->text()) > Label1->width()) return false;
    return true;
}

void OptionsDialog::SetColorPicker(ColorPicker* picker) { picker_ = picker; }

void OptionsDialog::SetLanguageSwitch(std::function<bool(int)> switchLanguage) {
    switchLanguage_ = std::move(switchLanguage);
}

bool OptionsDialog::SwitchLanguage(int language) {
    if (switchLanguage_) return switchLanguage_(language);
    return SwitchLanguageNow(language) != LanguageSwitch::Failed;
}

ColorPicker& OptionsDialog::Picker() {
    static ColorDialogPicker real;
    return picker_ ? *picker_ : real;
}

void OptionsDialog::setVisible(bool visible) {
    CentreOnFirstShow(*this, visible, placed_);
    QDialog::setVisible(visible);
}

void OptionsDialog::showEvent(QShowEvent* event) {
    // A window coming back from the task bar is no new showing.
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void OptionsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

void OptionsDialog::FormShow() {
    const SettingsRecord& settings = settings_.Record();
    for (const Binding& binding : bindings_)
        binding.show(SettingRowOf(binding.setting).field.get(settings));
    DescribeColors();
    // After the check boxes, whose changes enable it.
    Button1->setEnabled(false);
    Button2->setEnabled(true);
    ColorsChanged = false;
}

void OptionsDialog::ShowColorSwatches() {
    const SettingsRecord& settings = settings_.Record();
    for (const Binding& binding : bindings_) {
        const SettingRow& row = SettingRowOf(binding.setting);
        if (row.section == std::string_view(kColorsSection)) binding.show(row.field.get(settings));
    }
    DescribeColors();
}

void OptionsDialog::ApplyOptions() {
    SettingsRecord wanted = settings_.Record();
    for (const Binding& binding : bindings_)
        if (const std::optional<std::int32_t> value = binding.value())
            SettingRowOf(binding.setting).field.set(wanted, *value);
    settings_.Apply(wanted);
}

void OptionsDialog::CheckBoxANYClick() {
    const bool hints = CheckBox2->isChecked();
    Label1->setEnabled(hints);
    ComboBox1->setEnabled(hints);
    Button1->setEnabled(true);
    Button2->setEnabled(true);
}

void OptionsDialog::ComboBox1Change() { CheckBoxANYClick(); }

void OptionsDialog::ColorButtonClick(ColorSwatch& swatch) {
    const QColor start = ToQColor(swatch.Color());
    const std::optional<QColor> picked = Picker().PickColor(start, this);
    if (!picked) return;

    swatch.SetColor(FromQColor(*picked));
    FollowDesktopItem->setChecked(false);
    chosenSet_ = 0;
    DescribeColors();
    Button1->setEnabled(true);
    Button2->setEnabled(true);
    ColorsChanged = true;
}

void OptionsDialog::Button8Click() {
    settings_.RestoreDefaultColors();
    ShowColorSwatches();
    Button1->setEnabled(true);
    Button2->setEnabled(true);
    ColorsChanged = true;
}

void OptionsDialog::ColorSetClick(FigureColorSet set) {
    const std::array<ColorValue, 4> colors = FigureColorsOf(set);
    for (ColorSwatch* swatch : {Edit4, Edit3, Edit5})
        swatch->SetColor(colors[FigureColorNumber(swatch->Row())]);
    FollowDesktopItem->setChecked(false);
    chosenSet_ = static_cast<std::int32_t>(set);
    DescribeColors();
    Button1->setEnabled(true);
    Button2->setEnabled(true);
    ColorsChanged = true;
}

void OptionsDialog::TableColorSetClick(TableColorSet set) {
    FollowDesktopItem->setChecked(false);
    chosenSet_ = static_cast<std::int32_t>(set);
    ShowTableColors(TableColorsOf(set));
}

void OptionsDialog::FollowDesktopClick(bool on) {
    FollowDesktopItem->setChecked(on);
    chosenSet_ = 0;
    // Off, the colours in force stay, as the player's own.
    const TableColorSet desktop = desktopSet_ ? desktopSet_() : TableColorSet::Classic;
    ShowTableColors(on ? TableColorsOf(desktop) : ShownColors());
}

void OptionsDialog::ShowTableColors(const TableColors& colors) {
    Edit1->SetColor(colors.background);
    Edit2->SetColor(colors.card);
    Edit6->SetColor(colors.selected);
    for (ColorSwatch* swatch : {Edit4, Edit3, Edit5})
        swatch->SetColor(colors.figures[FigureColorNumber(swatch->Row())]);
    DescribeColors();
    Button1->setEnabled(true);
    Button2->setEnabled(true);
    ColorsChanged = true;
}

void OptionsDialog::Button1Click() {
    ApplyOptions();
    CloseWithAnswer();
}

void OptionsDialog::Button2Click() { CloseWithAnswer(); }

void OptionsDialog::CloseWithAnswer() {
    done(ColorsChanged ? QDialog::Accepted : QDialog::Rejected);
}

void OptionsDialog::Button9Click() {
    ApplyOptions();
    // The error box has been shown; the buttons keep their state.
    if (!SaveSettingsTold(settings_)) return;
    Button1->setEnabled(true);
    Button2->setEnabled(false);
}

void OptionsDialog::RadioGroup1Click() {
    if (SuppressLanguageClick) return;
    const int index = SelectedLanguageItem();
    CurrentPrompter().Information(
        MessageText(index == 0 ? kMsgRestartForAuto : kMsgLanguageBeingChanged));
    CheckBoxANYClick();
    // Switched first, so that whatever follows the record speaks the new language.
    const bool switched = index != 0 && SwitchLanguage(index);
    settings_.SetLanguage(index);
    if (!switched) return;
    emit LanguageSwitched();
    done(QDialog::Rejected);
}

void OptionsDialog::SelectLanguageItem(int index) {
    if (index < 0) {
        // An exclusive group keeps one item checked; let go of it for a moment.
        RadioButtons->setExclusive(false);
        for (QRadioButton* radio : RadioItems) radio->setChecked(false);
        RadioButtons->setExclusive(true);
        return;
    }
    RadioItems[std::min<qsizetype>(index, RadioItems.size() - 1)]->setChecked(true);
}

int OptionsDialog::SelectedLanguageItem() const { return RadioButtons->checkedId(); }

OptionsOutcome RunOptionsDialog(OptionsDialog& form) {
    const std::int32_t hintSpeed = form.Settings().HintSpeed;
    const int answer = form.exec();
    return {answer == QDialog::Accepted, form.Settings().HintSpeed != hintSpeed};
}

}  // namespace tryngo
