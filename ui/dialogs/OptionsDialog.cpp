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

OptionsDialog::OptionsDialog(SettingsService& settings, std::function<ColorSet()> desktopSet,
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
    for (ColorSwatch* swatch : {backgroundSwatch_, cardSwatch_, figureColor1Swatch_,
                                figureColor2Swatch_, figureColor3Swatch_, selectedSwatch_})
        bindings_.push_back(
            {swatch->Row(),
             [swatch](std::int32_t v) { swatch->SetColor(static_cast<ColorValue>(v)); },
             [swatch]() -> std::optional<std::int32_t> {
                 return static_cast<std::int32_t>(swatch->Color());
             }});
    // "Give message on (no) KWINK" is marked when Quiet is off.
    const auto check = [this](Setting setting, QCheckBox* box, bool marksOff) {
        bindings_.push_back(
            {setting,
             // setChecked runs OptionChanged only when a mark really changes.
             [box, marksOff](std::int32_t v) { box->setChecked((v != 0) != marksOff); },
             [box, marksOff]() -> std::optional<std::int32_t> {
                 return box->isChecked() != marksOff ? 1 : 0;
             }});
    };
    check(Setting::Quiet, messageCheck_, true);
    check(Setting::Hints, hintsCheck_, false);
    check(Setting::Sounds, soundCheck_, false);
    check(Setting::SimpleGame, easyGameCheck_, false);
    bindings_.push_back(
        {Setting::FollowDesktop, [this](std::int32_t v) { followDesktopItem_->setChecked(v != 0); },
         [this]() -> std::optional<std::int32_t> { return followDesktopItem_->isChecked(); }});
    bindings_.push_back({Setting::ChosenSet, [this](std::int32_t v) { chosenSet_ = v; },
                         [this]() -> std::optional<std::int32_t> { return chosenSet_; }});
    bindings_.push_back({Setting::HintSpeed,
                         [this](std::int32_t v) { hintSpeedCombo_->setCurrentIndex(v); },
                         [this]() -> std::optional<std::int32_t> {
                             // The list offers only the three speeds; an empty selection keeps
                             // the record's.
                             const int index = hintSpeedCombo_->currentIndex();
                             if (index < 0) return std::nullopt;
                             return index;
                         }});
    bindings_.push_back(
        {Setting::Language,
         [this](std::int32_t v) {
             selectingLanguage_ = true;
             SelectLanguageItem(v);
             selectingLanguage_ = false;
         },
         [this]() -> std::optional<std::int32_t> { return SelectedLanguageItem(); }});
}

void OptionsDialog::BuildWindow() {
    setObjectName(QStringLiteral("OptionsDialog"));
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
        auto* button = new QPushButton(colorsGroup_);
        place(button, name, 20, top, 77, 25);
        button->setProperty("tag", tag);
        return button;
    };
    const auto swatch = [&](Setting setting, const char* name, int top, int tag,
                            QPushButton* button) {
        auto* shown = new ColorSwatch(setting, colorsGroup_);
        place(shown, name, 116, top, 65, 21);
        shown->setProperty("tag", tag);
        connect(button, &QPushButton::clicked, this, [this, shown] { PickColor(*shown); });
        return shown;
    };
    const auto checkBox = [&](QGroupBox* group, const char* name, int top) {
        QCheckBox* box = new LeftCaptionCheckBox(group);
        place(box, name, 12, top, 188, 17);
        connect(box, &QCheckBox::toggled, this, &OptionsDialog::OptionChanged);
        return box;
    };

    okButton_ = new QPushButton(this);
    place(okButton_, "OkButton", 299, 302, 75, 25);
    okButton_->setFont(bold);
    connect(okButton_, &QPushButton::clicked, this, &OptionsDialog::Accept);

    cancelButton_ = new QPushButton(this);
    place(cancelButton_, "CancelButton", 390, 302, 75, 25);
    cancelButton_->setFont(bold);
    connect(cancelButton_, &QPushButton::clicked, this, &OptionsDialog::Cancel);

    // The buttons come before the swatches in the focus chain.
    colorsGroup_ = new QGroupBox(this);
    place(colorsGroup_, "ColorsGroup", 8, 8, 202, 281);
    colorsGroup_->setFont(bold);
    backgroundButton_ = colorButton("BackgroundButton", 24, 1);
    cardButton_ = colorButton("CardButton", 56, 2);
    selectedButton_ = colorButton("SelectedButton", 88, 6);
    figureColor1Button_ = colorButton("FigureColor1Button", 136, 3);
    figureColor2Button_ = colorButton("FigureColor2Button", 168, 4);
    figureColor3Button_ = colorButton("FigureColor3Button", 200, 5);
    // The row "Color 1" stands for colour number 1, "Color 2" for number 2.
    backgroundSwatch_ =
        swatch(Setting::BackgroundColor, "BackgroundSwatch", 26, 1, backgroundButton_);
    cardSwatch_ = swatch(Setting::CardColor, "CardSwatch", 58, 2, cardButton_);
    selectedSwatch_ = swatch(Setting::SelectedColor, "SelectedSwatch", 90, 6, selectedButton_);
    figureColor1Swatch_ =
        swatch(Setting::FigureColor1, "FigureColor1Swatch", 138, 3, figureColor1Button_);
    figureColor2Swatch_ =
        swatch(Setting::FigureColor2, "FigureColor2Swatch", 170, 4, figureColor2Button_);
    figureColor3Swatch_ =
        swatch(Setting::FigureColor3, "FigureColor3Swatch", 202, 5, figureColor3Button_);
    // The colour sets drop down from a small arrow in the room the group
    // leaves right of "Restore default colors", which keeps its designed width.
    restoreColorsButton_ = new QPushButton(colorsGroup_);
    place(restoreColorsButton_, "RestoreColorsButton", 20, 242, 162, 25);
    connect(restoreColorsButton_, &QPushButton::clicked, this,
            &OptionsDialog::RestoreDefaultColors);
    colorSetsButton_ = new QToolButton(colorsGroup_);
    place(colorSetsButton_, "ColorSetsButton", 184, 242, 14, 25);
    colorSetsButton_->setArrowType(Qt::DownArrow);
    colorSetsButton_->setFocusPolicy(Qt::StrongFocus);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(MenuArrowFactory);
        return true;
    }();
    (void)factoryInstalled;
    colorSetsButton_->setProperty(kOpensMenu, true);
    // The menu opens from a click (or Space) rather than as the button's own
    // menu, which would squeeze a second, smaller arrow into so narrow a button.
    colorSetMenu_ = new QMenu(colorSetsButton_);
    colorSetMenu_->setObjectName(QStringLiteral("ColorSetMenu"));
    // A window of its own, which takes no font from the dialog.
    colorSetMenu_->setFont(normal);
    classicColorsItem_ =
        colorSetMenu_->addAction(QString(), this, [this] { UseFigureColorSet(ColorSet::Classic); });
    safeColorsItem_ = colorSetMenu_->addAction(
        QString(), this, [this] { UseFigureColorSet(ColorSet::ColorBlindSafe); });
    colorSetMenu_->addSeparator();
    darkTableItem_ = colorSetMenu_->addAction(QString(), this,
                                              [this] { UseTableColorSet(ColorSet::DarkTable); });
    highContrastItem_ = colorSetMenu_->addAction(
        QString(), this, [this] { UseTableColorSet(ColorSet::HighContrast); });
    colorSetMenu_->addSeparator();
    followDesktopItem_ = colorSetMenu_->addAction(QString());
    followDesktopItem_->setCheckable(true);
    connect(followDesktopItem_, &QAction::triggered, this, &OptionsDialog::FollowDesktop);
    connect(colorSetsButton_, &QToolButton::clicked, this, [this] {
        colorSetMenu_->exec(colorSetsButton_->mapToGlobal(QPoint(0, colorSetsButton_->height())));
    });

    messagesGroup_ = new QGroupBox(this);
    place(messagesGroup_, "MessagesGroup", 232, 8, 233, 86);
    messagesGroup_->setFont(bold);
    messageCheck_ = checkBox(messagesGroup_, "MessageCheck", 27);
    soundCheck_ = checkBox(messagesGroup_, "SoundCheck", 56);

    saveButton_ = new QPushButton(this);
    place(saveButton_, "SaveButton", 78, 302, 75, 25);
    saveButton_->setFont(bold);
    connect(saveButton_, &QPushButton::clicked, this, &OptionsDialog::Save);

    hintsGroup_ = new QGroupBox(this);
    place(hintsGroup_, "HintsGroup", 232, 107, 233, 111);
    hintsGroup_->setFont(bold);
    hintsCheck_ = checkBox(hintsGroup_, "HintsCheck", 24);
    hintSpeedLabel_ = new QLabel(hintsGroup_);
    place(hintSpeedLabel_, "HintSpeedLabel", 14, 48, 111, 13);
    hintSpeedCombo_ = new QComboBox(hintsGroup_);
    place(hintSpeedCombo_, "HintSpeedCombo", 137, 44, 65, 21);
    hintSpeedCombo_->setFont(normal);
    auto* dropDownStyle = new NarrowDropDownStyle;
    dropDownStyle->setParent(hintSpeedCombo_);
    hintSpeedCombo_->setStyle(dropDownStyle);
    hintSpeedCombo_->setEditable(false);
    hintSpeedCombo_->addItems({QString(), QString(), QString()});
    connect(hintSpeedCombo_, &QComboBox::activated, this, &OptionsDialog::OptionChanged);
    // No mnemonic, but screen readers take the list's name from its buddy.
    hintSpeedLabel_->setBuddy(hintSpeedCombo_);
    connect(hintSpeedCombo_, &QComboBox::currentIndexChanged, this,
            &OptionsDialog::DescribeHintSpeed);
    easyGameCheck_ = checkBox(hintsGroup_, "EasyGameCheck", 81);

    // The items stand one below the other in the room under the caption.
    languageGroup_ = new QGroupBox(this);
    place(languageGroup_, "LanguageGroup", 232, 226, 233, 64);
    languageGroup_->setFont(bold);
    languageButtons_ = new QButtonGroup(languageGroup_);
    languageButtons_->setExclusive(true);
    const int itemCount = kDesignedLanguageItems + static_cast<int>(AddedLanguages().size());
    for (int item = 0; item < itemCount; ++item) {
        QRadioButton* radio = new RadioGroupItem(languageGroup_);
        radio->setObjectName(QStringLiteral("LanguageItem%1").arg(item));
        languageButtons_->addButton(radio, item);
        languageItems_.append(radio);
    }
    languageItems_[0]->setChecked(true);
    // Only a newly selected item counts; clicking the selected one toggles nothing.
    connect(languageButtons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) LanguageChosen();
    });

    QList<QWidget*> chain = {
        okButton_,           cancelButton_,       backgroundButton_,   cardButton_,
        figureColor1Button_, figureColor2Button_, figureColor3Button_, restoreColorsButton_,
        colorSetsButton_,    selectedButton_,     messageCheck_,       soundCheck_,
        saveButton_,         hintsCheck_,         hintSpeedCombo_,     easyGameCheck_};
    for (QRadioButton* radio : languageItems_) chain.append(radio);
    for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);

    // Enter closes nothing but through the button that has the focus.
    MakeNoButtonDefault(*this);
}

void OptionsDialog::RetranslateUi() {
    setWindowTitle(tr("Tryngo! options"));
    okButton_->setText(tr("&OK"));
    cancelButton_->setText(tr("&Cancel"));
    colorsGroup_->setTitle(tr("Colors"));
    backgroundButton_->setText(tr("Background"));
    cardButton_->setText(tr("Cards"));
    selectedButton_->setText(tr("Selected"));
    figureColor1Button_->setText(tr("Color 1"));
    figureColor2Button_->setText(tr("Color 2"));
    figureColor3Button_->setText(tr("Color 3"));
    restoreColorsButton_->setText(tr("Restore default colors"));
    colorSetsButton_->setToolTip(tr("Color sets"));
    colorSetsButton_->setAccessibleName(tr("Color sets"));
    classicColorsItem_->setText(tr("&Classic colors"));
    safeColorsItem_->setText(tr("Colors for color-&blind players"));
    darkTableItem_->setText(tr("&Dark table"));
    highContrastItem_->setText(tr("&High contrast"));
    followDesktopItem_->setText(tr("&Follow the desktop"));
    messagesGroup_->setTitle(tr("Messages"));
    messageCheck_->setText(tr("Give message on (no) KWINK"));
    soundCheck_->setText(tr("Give sound on no KWINK"));
    saveButton_->setText(tr("&Save"));
    hintsGroup_->setTitle(tr("Hints/Difficulty"));
    hintsCheck_->setText(tr("Give hints (cheat)"));
    hintSpeedLabel_->setText(tr("Time between hints"));
    hintSpeedCombo_->setItemText(0, tr("Short"));
    hintSpeedCombo_->setItemText(1, tr("Normal"));
    hintSpeedCombo_->setItemText(2, tr("Long"));
    easyGameCheck_->setText(tr("Easy game (use 1 color)"));
    languageGroup_->setTitle(tr("Language (save and restart required)"));
    languageItems_[0]->setText(tr("Auto"));
    languageItems_[1]->setText(tr("English"));
    languageItems_[2]->setText(tr("Dutch (Nederlands)"));
    // The added languages by their own names, the same in every language.
    const QStringList added = AddedLanguages();
    for (qsizetype i = 0; i < added.size(); ++i)
        languageItems_[kDesignedLanguageItems + i]->setText(OwnLanguageName(added.at(i)));
    FitCaptions();
    DescribeColors();
    DescribeHintSpeed();
}

void OptionsDialog::DescribeHintSpeed() {
    // Named by its label, the list would keep its value from screen readers
    // that look for it only in a selection: they get it as the description.
    hintSpeedCombo_->setAccessibleDescription(hintSpeedCombo_->currentText());
}

void OptionsDialog::DescribeColors() {
    // The swatches show their colours only to the eye: the buttons beside
    // them name the colour for screen readers, and the swatches are named by it.
    const std::pair<QPushButton*, ColorSwatch*> rows[] = {
        {backgroundButton_, backgroundSwatch_},     {cardButton_, cardSwatch_},
        {selectedButton_, selectedSwatch_},         {figureColor1Button_, figureColor1Swatch_},
        {figureColor2Button_, figureColor2Swatch_}, {figureColor3Button_, figureColor3Swatch_}};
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
    if (followDesktopItem_->isChecked())
        inUse = followDesktopItem_->text().remove(QLatin1Char('&'));
    colorSetsButton_->setAccessibleDescription(inUse);
}

TableColors OptionsDialog::ShownColors() const {
    return {backgroundSwatch_->Color(),
            cardSwatch_->Color(),
            selectedSwatch_->Color(),
            {0, figureColor1Swatch_->Color(), figureColor2Swatch_->Color(),
             figureColor3Swatch_->Color()}};
}

QAction* OptionsDialog::ColorSetItem(ColorSet set) const {
    switch (set) {
        case ColorSet::ColorBlindSafe:
            return safeColorsItem_;
        case ColorSet::DarkTable:
            return darkTableItem_;
        case ColorSet::HighContrast:
            return highContrastItem_;
        case ColorSet::Classic:
            break;
    }
    return classicColorsItem_;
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
        ArrangeLanguageItems();
        if (CaptionsFit()) return;
    }
}

void OptionsDialog::ArrangeLanguageItems() {
    // Columns of three equal rows under the caption, which the style may draw
    // above the frame rather than across it: the designed items on the left,
    // the added languages at the right edge, as wide as their longest name.
    const QRect inside = languageGroup_->contentsRect();
    const int top = std::max(inside.top(), 14);
    const int rows = kDesignedLanguageItems;
    const int rowHeight = std::max((languageGroup_->height() - 3 - top) / rows, 13);
    const int right = languageGroup_->width() - 2;
    int addedLeft = right;
    for (qsizetype item = rows; item < languageItems_.size(); ++item)
        addedLeft = std::min(addedLeft, right - languageItems_[item]->sizeHint().width());
    const int addedColumns = static_cast<int>((languageItems_.size() - 1) / rows);
    const int columnWidth = addedColumns > 0 ? (right - addedLeft) : 0;
    for (qsizetype item = 0; item < languageItems_.size(); ++item) {
        const int column = static_cast<int>(item / rows);
        const int row = static_cast<int>(item % rows);
        if (column == 0)
            languageItems_[item]->setGeometry(8, top + rowHeight * row,
                                              right - 8 - columnWidth * addedColumns, rowHeight);
        else
            languageItems_[item]->setGeometry(right - columnWidth * (addedColumns - column + 1),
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
    for (const QRadioButton* radio : languageItems_)
        if (textWidth(radio, radio->text()) + radioRoom > radio->width()) return false;
    for (const QGroupBox* group : findChildren<QGroupBox*>())
        if (textWidth(group, group->title()) + 12 > group->width()) return false;
    if (textWidth(hintSpeedLabel_, hintSpeedLabel_->text()) > hintSpeedLabel_->width())
        return false;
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
    if (!event->spontaneous()) ShowSettings();
    QDialog::showEvent(event);
}

void OptionsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

void OptionsDialog::ShowSettings() {
    const SettingsRecord& settings = settings_.Record();
    for (const Binding& binding : bindings_)
        binding.show(SettingRowOf(binding.setting).field.get(settings));
    DescribeColors();
    // After the check boxes, whose changes enable it.
    okButton_->setEnabled(false);
    cancelButton_->setEnabled(true);
    colorsChanged_ = false;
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

void OptionsDialog::OptionChanged() {
    const bool hints = hintsCheck_->isChecked();
    hintSpeedLabel_->setEnabled(hints);
    hintSpeedCombo_->setEnabled(hints);
    okButton_->setEnabled(true);
    cancelButton_->setEnabled(true);
}

void OptionsDialog::PickColor(ColorSwatch& swatch) {
    const QColor start = ToQColor(swatch.Color());
    const std::optional<QColor> picked = Picker().PickColor(start, this);
    if (!picked) return;

    swatch.SetColor(FromQColor(*picked));
    followDesktopItem_->setChecked(false);
    chosenSet_ = 0;
    DescribeColors();
    okButton_->setEnabled(true);
    cancelButton_->setEnabled(true);
    colorsChanged_ = true;
}

void OptionsDialog::RestoreDefaultColors() {
    settings_.RestoreDefaultColors();
    ShowColorSwatches();
    okButton_->setEnabled(true);
    cancelButton_->setEnabled(true);
    colorsChanged_ = true;
}

void OptionsDialog::UseFigureColorSet(ColorSet set) {
    const std::array<ColorValue, 4> colors = FigureColorsOf(set);
    for (ColorSwatch* swatch : {figureColor1Swatch_, figureColor2Swatch_, figureColor3Swatch_})
        swatch->SetColor(colors[FigureColorNumber(swatch->Row())]);
    followDesktopItem_->setChecked(false);
    chosenSet_ = static_cast<std::int32_t>(set);
    DescribeColors();
    okButton_->setEnabled(true);
    cancelButton_->setEnabled(true);
    colorsChanged_ = true;
}

void OptionsDialog::UseTableColorSet(ColorSet set) {
    followDesktopItem_->setChecked(false);
    chosenSet_ = static_cast<std::int32_t>(set);
    ShowTableColors(TableColorsOf(set));
}

void OptionsDialog::FollowDesktop(bool on) {
    followDesktopItem_->setChecked(on);
    chosenSet_ = 0;
    // Off, the colours in force stay, as the player's own.
    const ColorSet desktop = desktopSet_ ? desktopSet_() : ColorSet::Classic;
    ShowTableColors(on ? TableColorsOf(desktop) : ShownColors());
}

void OptionsDialog::ShowTableColors(const TableColors& colors) {
    backgroundSwatch_->SetColor(colors.background);
    cardSwatch_->SetColor(colors.card);
    selectedSwatch_->SetColor(colors.selected);
    for (ColorSwatch* swatch : {figureColor1Swatch_, figureColor2Swatch_, figureColor3Swatch_})
        swatch->SetColor(colors.figures[FigureColorNumber(swatch->Row())]);
    DescribeColors();
    okButton_->setEnabled(true);
    cancelButton_->setEnabled(true);
    colorsChanged_ = true;
}

void OptionsDialog::Accept() {
    ApplyOptions();
    CloseWithAnswer();
}

void OptionsDialog::Cancel() { CloseWithAnswer(); }

void OptionsDialog::CloseWithAnswer() {
    done(colorsChanged_ ? QDialog::Accepted : QDialog::Rejected);
}

void OptionsDialog::Save() {
    ApplyOptions();
    // The error box has been shown; the buttons keep their state.
    if (!SaveSettingsTold(settings_)) return;
    okButton_->setEnabled(true);
    cancelButton_->setEnabled(false);
}

void OptionsDialog::LanguageChosen() {
    if (selectingLanguage_) return;
    const int index = SelectedLanguageItem();
    CurrentPrompter().Information(
        MessageText(index == 0 ? kMsgRestartForAuto : kMsgLanguageBeingChanged));
    OptionChanged();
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
        languageButtons_->setExclusive(false);
        for (QRadioButton* radio : languageItems_) radio->setChecked(false);
        languageButtons_->setExclusive(true);
        return;
    }
    languageItems_[std::min<qsizetype>(index, languageItems_.size() - 1)]->setChecked(true);
}

int OptionsDialog::SelectedLanguageItem() const { return languageButtons_->checkedId(); }

OptionsOutcome RunOptionsDialog(OptionsDialog& dialog) {
    const std::int32_t hintSpeed = dialog.Settings().HintSpeed;
    const int answer = dialog.exec();
    return {answer == QDialog::Accepted, dialog.Settings().HintSpeed != hintSpeed};
}

}  // namespace tryngo
