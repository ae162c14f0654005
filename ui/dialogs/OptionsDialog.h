// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The options dialog: colours, messages, hints, the simple game and the
// language. It changes the settings through their service, which the window follows.

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "OptionsWidgets.h"
#include "SettingsRecord.h"
#include "SettingsService.h"
#include "TableColorSets.h"

class QAction;
class QCheckBox;
class QRadioButton;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace tryngo {

class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 478;
    static constexpr int kClientHeight = 336;

    // desktopSet tells the colour set the desktop's look asks for now; none means the classic.
    explicit OptionsDialog(SettingsService& settings,
                           std::function<TableColorSet()> desktopSet = {},
                           QWidget* parent = nullptr);

    const SettingsRecord& Settings() const { return settings_.Record(); }

    // nullptr goes back to the real picker; the caller keeps picker alive.
    void SetColorPicker(ColorPicker* picker);
    // Makes a language (1 English, 2 Dutch, ...) active at once and retranslates every window;
    // false when its module cannot be loaded. Empty goes back to the real switch.
    void SetLanguageSwitch(std::function<bool(int)> switchLanguage);

    // On once a colour was picked or the defaults restored in this showing.
    bool ColorsChangedFlag() const { return ColorsChanged; }

    // Puts every text of the dialog into the language in force.
    void RetranslateUi();

    void setVisible(bool visible) override;

signals:
    // The language chosen is in force now; the dialog closes.
    void LanguageSwitched();

public slots:
    void FormShow();
    void Button1Click();
    void Button2Click();
    void ColorButtonClick(ColorSwatch& swatch);
    void Button8Click();
    // A ready set of the three figure colours, into their swatches like picked colours.
    void ColorSetClick(FigureColorSet set);
    // A ready set of all six colours, into their swatches; following the desktop ends.
    void TableColorSetClick(TableColorSet set);
    // On, the swatches show the set the desktop asks for now, and the table
    // follows the desktop from OK or Save on.
    void FollowDesktopClick(bool on);
    void CheckBoxANYClick();
    void ComboBox1Change();
    void Button9Click();
    void RadioGroup1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildWindow();
    void FitCaptions();
    bool CaptionsFit() const;
    void ArrangeRadioItems();
    // Ties every control to its setting (SettingsTable.h): FormShow,
    // ShowColorSwatches and ApplyOptions go through these.
    void BindControls();
    void ShowColorSwatches();
    // Names the colours of the swatches, and the ready set in use, for screen readers.
    void DescribeColors();
    void DescribeHintSpeed();
    void ApplyOptions();
    void ShowTableColors(const TableColors& colors);
    // The six colours the swatches show.
    TableColors ShownColors() const;
    QAction* ColorSetItem(ColorSet set) const;
    // OK when a colour was changed in this showing, Cancel otherwise.
    void CloseWithAnswer();
    // Selects the item of Language value index: none below 0, the last above the last.
    void SelectLanguageItem(int index);
    int SelectedLanguageItem() const;
    ColorPicker& Picker();
    bool SwitchLanguage(int language);

    SettingsService& settings_;
    std::function<TableColorSet()> desktopSet_;
    std::function<bool(int)> switchLanguage_;
    ColorPicker* picker_ = nullptr;
    bool placed_ = false;

    struct Binding {
        Setting setting;
        // Shows a value of the field.
        std::function<void(std::int32_t)> show;
        // The value the control holds; nothing keeps the record's.
        std::function<std::optional<std::int32_t>()> value;
    };
    std::vector<Binding> bindings_;

    bool ColorsChanged = false;
    // The set the swatches were last filled from (SettingsRecord::ChosenSet); 0 once the
    // player picks a colour of their own.
    std::int32_t chosenSet_ = 0;
    bool SuppressLanguageClick = false;

    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    ColorSwatch* Edit1 = nullptr;
    ColorSwatch* Edit2 = nullptr;
    ColorSwatch* Edit6 = nullptr;
    ColorSwatch* Edit4 = nullptr;
    ColorSwatch* Edit3 = nullptr;
    ColorSwatch* Edit5 = nullptr;
    QPushButton* Button8 = nullptr;
    QToolButton* Button11 = nullptr;  // drops down the colour sets
    QMenu* ColorSetMenu = nullptr;
    QAction* ClassicColorsItem = nullptr;
    QAction* SafeColorsItem = nullptr;
    QAction* DarkTableItem = nullptr;
    QAction* HighContrastItem = nullptr;
    QAction* FollowDesktopItem = nullptr;  // checked while the colours follow the desktop
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QPushButton* Button9 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    // Auto, English and Dutch, then each added language; an item's id in
    // RadioButtons is its Language value.
    QList<QRadioButton*> RadioItems;
    QButtonGroup* RadioButtons = nullptr;
};

// What the main window's "&Options" command needs after the dialog closed.
struct OptionsOutcome {
    bool answeredOk;        // repaint with the record's colours
    bool hintSpeedChanged;  // draw a new hint delay, whatever the answer
};

// Shows the dialog modally and reports its answer and whether HintSpeed changed.
OptionsOutcome RunOptionsDialog(OptionsDialog& form);

}  // namespace tryngo
