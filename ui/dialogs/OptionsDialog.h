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
    explicit OptionsDialog(SettingsService& settings, std::function<ColorSet()> desktopSet = {},
                           QWidget* parent = nullptr);

    const SettingsRecord& Settings() const { return settings_.Record(); }

    // nullptr goes back to the real picker; the caller keeps picker alive.
    void SetColorPicker(ColorPicker* picker);
    // Makes a language (1 English, 2 Dutch, ...) active at once and retranslates every window;
    // false when its module cannot be loaded. Empty goes back to the real switch.
    void SetLanguageSwitch(std::function<bool(int)> switchLanguage);

    // On once a colour was picked or the defaults restored in this showing.
    bool ColorsChanged() const { return colorsChanged_; }

    // Puts every text of the dialog into the language in force.
    void RetranslateUi();

    void setVisible(bool visible) override;

signals:
    // The language chosen is in force now; the dialog closes.
    void LanguageSwitched();

public slots:
    // Fills the controls from the settings as the dialog opens.
    void ShowSettings();
    // OK: applies the choices and closes.
    void Accept();
    // Cancel: closes without applying what was not saved.
    void Cancel();
    void PickColor(ColorSwatch& swatch);
    void RestoreDefaultColors();
    // A ready set of the three figure colours, into their swatches like picked colours.
    void UseFigureColorSet(ColorSet set);
    // A ready set of all six colours, into their swatches; following the desktop ends.
    void UseTableColorSet(ColorSet set);
    // On, the swatches show the set the desktop asks for now, and the table
    // follows the desktop from OK or Save on.
    void FollowDesktop(bool on);
    // A mark or the hint speed changed: OK and Cancel are enabled, and the hint speed
    // with the hints mark.
    void OptionChanged();
    // Applies the choices and writes them to the settings file; the dialog stays open.
    void Save();
    // The player chose another language item: it is switched to at once where it can be.
    void LanguageChosen();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildWindow();
    void FitCaptions();
    bool CaptionsFit() const;
    void ArrangeLanguageItems();
    // Ties every control to its setting (SettingsTable.h): ShowSettings,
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
    std::function<ColorSet()> desktopSet_;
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

    bool colorsChanged_ = false;
    // The set the swatches were last filled from (SettingsRecord::ChosenSet); 0 once the
    // player picks a colour of their own.
    std::int32_t chosenSet_ = 0;
    // On while the dialog selects the language item itself, which is no choice of the player's.
    bool selectingLanguage_ = false;

    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QGroupBox* colorsGroup_ = nullptr;
    QPushButton* backgroundButton_ = nullptr;
    QPushButton* cardButton_ = nullptr;
    QPushButton* selectedButton_ = nullptr;
    QPushButton* figureColor1Button_ = nullptr;
    QPushButton* figureColor2Button_ = nullptr;
    QPushButton* figureColor3Button_ = nullptr;
    ColorSwatch* backgroundSwatch_ = nullptr;
    ColorSwatch* cardSwatch_ = nullptr;
    ColorSwatch* selectedSwatch_ = nullptr;
    ColorSwatch* figureColor1Swatch_ = nullptr;
    ColorSwatch* figureColor2Swatch_ = nullptr;
    ColorSwatch* figureColor3Swatch_ = nullptr;
    QPushButton* restoreColorsButton_ = nullptr;
    QToolButton* colorSetsButton_ = nullptr;  // drops down the colour sets
    QMenu* colorSetMenu_ = nullptr;
    QAction* classicColorsItem_ = nullptr;
    QAction* safeColorsItem_ = nullptr;
    QAction* darkTableItem_ = nullptr;
    QAction* highContrastItem_ = nullptr;
    QAction* followDesktopItem_ = nullptr;  // checked while the colours follow the desktop
    QGroupBox* messagesGroup_ = nullptr;
    QCheckBox* messageCheck_ = nullptr;
    QCheckBox* soundCheck_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QGroupBox* hintsGroup_ = nullptr;
    QCheckBox* hintsCheck_ = nullptr;
    QLabel* hintSpeedLabel_ = nullptr;
    QComboBox* hintSpeedCombo_ = nullptr;
    QCheckBox* easyGameCheck_ = nullptr;
    QGroupBox* languageGroup_ = nullptr;
    // Auto, English and Dutch, then each added language; an item's id in
    // languageButtons_ is its Language value.
    QList<QRadioButton*> languageItems_;
    QButtonGroup* languageButtons_ = nullptr;
};

// What the main window's "&Options" command needs after the dialog closed.
struct OptionsOutcome {
    bool answeredOk;        // repaint with the record's colours
    bool hintSpeedChanged;  // draw a new hint delay, whatever the answer
};

// Shows the dialog modally and reports its answer and whether HintSpeed changed.
OptionsOutcome RunOptionsDialog(OptionsDialog& dialog);

}  // namespace tryngo
