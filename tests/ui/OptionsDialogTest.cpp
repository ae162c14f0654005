// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The options dialog as the player meets it: what a showing begins with, when
// a change reaches the settings record, which answer the dialog gives, the
// language choice, and the designed window itself.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "Colors.h"
#include "LanguageModules.h"
#include "MessageCatalogue.h"
#include "OptionsDialog.h"
#include "Prompts.h"
#include "ScriptedPrompter.h"
#include "SettingsFile.h"
#include "SettingsRecord.h"
#include "SettingsService.h"
#include "TableColorSets.h"

using namespace tryngo;

namespace {

// The settings the dialog changes, in a file of their own, and what it told of them.
class FakeHost {
public:
    FakeHost() {
        // The service is also the context of the connection, so the connection ends with it. The
        // record is copied at the first change only: a test can then see whether all fields were
        // already in place when the first signal came.
        QObject::connect(&service, &SettingsService::Changed, &service, [this](Setting setting) {
            if (changes.empty()) recordAtChange = service.Record();
            changes.push_back(setting);
        });
    }

    const SettingsRecord& Record() const { return service.Record(); }
    // Puts record in place as a file read at start-up would: no one hears of it.
    void Put(const SettingsRecord& record) {
        // While the blocker lives, the service's signals do not reach the lambda in the
        // constructor. Clearing the list as well drops what earlier steps of a test left in it, so
        // a later check sees only the changes after this call.
        const QSignalBlocker unheard(service);
        service.Apply(record);
        changes.clear();
    }
    // Changes one field of the record as it stands now, so several calls in a row add up. Each one
    // also empties the list of changes.
    void Put(Setting setting, std::int32_t value) {
        SettingsRecord record = Record();
        SettingRowOf(setting).field.set(record, value);
        Put(record);
    }
    QString Path() const { return dir.filePath(QStringLiteral("Tryngo.ini")); }
    // What the file holds.
    SettingsRecord Saved() const {
        // Starts from default values, not from the service's record, so that a field the file does
        // not hold cannot look as if it had been saved.
        SettingsRecord saved;
        DefaultColors(saved);
        (void)LoadSettings(Path(), saved);
        return saved;
    }
    bool SwitchLanguageNow(int language) {
        // The request is noted whether or not it succeeds, so tests can check both that the dialog
        // asked and for which language.
        switches.push_back(language);
        return switchSucceeds;
    }

    // Must stay above the service, whose initializer takes its path from this folder. Members go
    // in reverse order, so the folder also outlives the service.
    QTemporaryDir dir;
    SettingsService service{dir.filePath(QStringLiteral("Tryngo.ini"))};
    // Each setting the service told of as changed, and the record at the first.
    std::vector<Setting> changes;
    SettingsRecord recordAtChange;
    std::vector<int> switches;
    bool switchSucceeds = false;
    // The dialog gets this through a callback, so a test may change it after the dialog was built.
    ColorSet desktopSet = ColorSet::Classic;
};

// Answers the colour picker from a script: a colour, or nothing for Cancel.
class ScriptedPicker : public ColorPicker {
public:
    std::optional<QColor> PickColor(const QColor& start, QWidget*) override {
        // The start colour is noted before the script is looked at, so a cancelled pick leaves its
        // trace too. An empty script answers as Cancel, which keeps a forgotten answer from
        // blocking the test.
        starts.push_back(start);
        if (answers.empty()) return std::nullopt;
        const std::optional<QColor> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<std::optional<QColor>> answers;
    std::vector<QColor> starts;
};

// A record in which every field differs from the defaults and from its neighbours.
SettingsRecord SampleRecord() {
    SettingsRecord record;
    // Colour values hold red in the lowest byte and blue in the highest. The background 0x445566
    // is therefore red 0x66, green 0x55, blue 0x44, which the dialog reads out as "#665544".
    record.CardColor = 0x112233;
    record.BackgroundColor = 0x445566;
    record.SelectedColor = 0x778899;
    // Figure colours are numbered from 1, so the rows "Color 1" to "Color 3" use elements 1 to 3
    // and element 0 stays 0.
    record.FigureColors = {0, 0x0A0B0C, 0x1A1B1C, 0x2A2B2C};
    record.Quiet = false;
    record.Hints = true;
    record.Sounds = false;
    record.SimpleGame = true;
    record.HintSpeed = 0;
    record.Language = 1;
    return record;
}

// Works on its own copy, so a caller can pass SampleRecord() and get the same options with the
// default colours.
SettingsRecord Defaults(SettingsRecord record) {
    DefaultColors(record);
    return record;
}

// The room a control leaves its caption: a check box its width less the box
// and the gap before it, a radio item less its indicator and spacing, a push
// button less its frame, a group box less the frame on both sides of its title.
int CaptionRoom(const QWidget* widget) {
    const QStyle* style = widget->style();
    if (auto* box = qobject_cast<const QCheckBox*>(widget)) {
        QStyleOptionButton option;
        // initFrom() gives the style the size, state and direction of this very box; without them
        // the indicator's rectangle would not be the one drawn.
        option.initFrom(box);
        const int indicator =
            style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).width();
        // A style that gave no indicator width would make the room look larger than it is, and
        // captions that are too long would pass.
        EXPECT_GT(indicator, 8);
        return box->width() - indicator - 4;
    }
    if (qobject_cast<const QRadioButton*>(widget))
        return widget->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) -
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    // A colour button 77 pixels wide leaves 71 for its caption. By the next line a group box of
    // 202 leaves 190. A label falls through to the end and has its whole width.
    if (qobject_cast<const QPushButton*>(widget)) return widget->width() - 6;
    if (qobject_cast<const QGroupBox*>(widget)) return widget->width() - 12;
    return widget->width();
}

// The first case covers push buttons, tool buttons, check boxes and radio items, which share one
// base class. Line edits and lists give an empty string, which the test of all captions skips.
QString Caption(const QWidget* widget) {
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    return QString();
}

// Measured in the control's own font, with the mnemonic marker left out.
int CaptionWidth(const QWidget* widget) {
    // With this flag '&' takes no width, so "&OK" is measured as "OK".
    return QFontMetrics(widget->font()).size(Qt::TextShowMnemonic, Caption(widget)).width();
}

class OptionsDialogTest : public ::testing::Test {
protected:
    // The sample record goes in before the dialog is built, and unheard, so each test begins with
    // an empty list of changes. The callbacks read host_ when they are called, not now.
    OptionsDialogTest() : scopedPrompter_(prompter_) {
        host_.Put(SampleRecord());
        dialog_ =
            std::make_unique<OptionsDialog>(host_.service, [this] { return host_.desktopSet; });
        dialog_->SetColorPicker(&picker_);
        dialog_->SetLanguageSwitch(
            [this](int language) { return host_.SwitchLanguageNow(language); });
    }

    template <typename T>
    T* Child(const char* name) const {
        T* child = dialog_->findChild<T*>(QLatin1String(name));
        // An ASSERT macro needs a function that returns nothing, so a missing child is reported by
        // name here and the null pointer still goes back to the caller.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QPushButton* Button(const char* name) const { return Child<QPushButton>(name); }
    QCheckBox* Check(const char* name) const { return Child<QCheckBox>(name); }
    QComboBox* Speeds() const { return Child<QComboBox>("HintSpeedCombo"); }
    QRadioButton* LanguageItem(int item) const {
        // Gives null without a failure, unlike Child(), because SelectedLanguage() counts upwards
        // until an item is missing.
        return dialog_->findChild<QRadioButton*>(QStringLiteral("LanguageItem%1").arg(item));
    }
    ColorValue Swatch(const char* name) const {
        auto* swatch = dynamic_cast<ColorSwatch*>(Child<QLineEdit>(name));
        // No colour of 24 bits equals this value, so a missing swatch, or a line edit that is not
        // a ColorSwatch, fails the comparison in the test.
        return swatch ? swatch->Color() : 0xFFFFFFFFu;
    }
    // Returns -1 when no item is marked, which the dialog shows for a negative Language.
    int SelectedLanguage() const {
        for (int item = 0; LanguageItem(item); ++item)
            if (LanguageItem(item)->isChecked()) return item;
        return -1;
    }

    void Show() {
        dialog_->show();
        // A failed assertion here ends this helper but not the test that called it.
        ASSERT_TRUE(dialog_->isVisible());
    }
    void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }
    void ClickCheck(const char* name) { QTest::mouseClick(Check(name), Qt::LeftButton); }
    void ClickLanguage(int item) { QTest::mouseClick(LanguageItem(item), Qt::LeftButton); }
    // The player picks the next entry of the list with the keyboard.
    void ChooseNextSpeed() { QTest::keyClick(Speeds(), Qt::Key_Down); }

    bool Closed() const { return !dialog_->isVisible(); }
    // Says what the dialog answered, not whether it has closed or which button was pressed. Tests
    // check it together with Closed(), because OK may answer Cancel and Cancel may answer OK.
    bool AnsweredOk() const { return dialog_->result() == QDialog::Accepted; }

    FakeHost host_;
    ScriptedPrompter prompter_;
    ScopedPrompter scopedPrompter_;
    ScriptedPicker picker_;
    // Declared last so that it is destroyed first, while the settings service, the picker and the
    // prompter it works with still exist.
    std::unique_ptr<OptionsDialog> dialog_;
};

// The sample differs from what a new dialog shows, so each value found here must have come from
// the record. The end of the test checks that filling the controls set off nothing: no message, no
// language switch, no change told.
TEST_F(OptionsDialogTest, FreshShowingShowsTheRecordWithOkDisabled) {
    Show();
    EXPECT_FALSE(Button("OkButton")->isEnabled());
    EXPECT_TRUE(Button("CancelButton")->isEnabled());
    EXPECT_FALSE(dialog_->ColorsChanged());

    EXPECT_EQ(Swatch("BackgroundSwatch"), 0x445566u);
    EXPECT_EQ(Swatch("CardSwatch"), 0x112233u);
    EXPECT_EQ(Swatch("SelectedSwatch"), 0x778899u);
    EXPECT_EQ(Swatch("FigureColor1Swatch"), 0x0A0B0Cu);  // row "Color 1"
    EXPECT_EQ(Swatch("FigureColor2Swatch"), 0x1A1B1Cu);  // row "Color 2"
    EXPECT_EQ(Swatch("FigureColor3Swatch"), 0x2A2B2Cu);

    EXPECT_TRUE(Check("MessageCheck")->isChecked());  // Quiet off
    EXPECT_TRUE(Check("HintsCheck")->isChecked());
    EXPECT_FALSE(Check("SoundCheck")->isChecked());
    EXPECT_TRUE(Check("EasyGameCheck")->isChecked());
    EXPECT_EQ(Speeds()->currentIndex(), 0);
    EXPECT_EQ(SelectedLanguage(), 1);
    EXPECT_TRUE(Child<QLabel>("HintSpeedLabel")->isEnabled());
    EXPECT_TRUE(Speeds()->isEnabled());

    // Putting Language into the radio group shows no language message.
    EXPECT_TRUE(prompter_.informations.isEmpty());
    EXPECT_TRUE(host_.switches.empty());
    EXPECT_TRUE(host_.changes.empty());
    EXPECT_EQ(host_.Record(), SampleRecord());
}

// Changes a mark, a colour and the speed (0 to 1), then cancels. The dialog object is the same the
// second time, so its controls still hold those changes until the new showing fills them again
// from the record.
TEST_F(OptionsDialogTest, EachShowingStartsAgainFromTheRecord) {
    Show();
    ClickCheck("SoundCheck");
    picker_.answers = {QColor(Qt::red)};
    Click("BackgroundButton");
    ChooseNextSpeed();
    Click("CancelButton");
    ASSERT_TRUE(Closed());
    EXPECT_EQ(host_.Record(), SampleRecord());

    Show();
    EXPECT_FALSE(Check("SoundCheck")->isChecked());
    EXPECT_EQ(Swatch("BackgroundSwatch"), 0x445566u);
    EXPECT_EQ(Speeds()->currentIndex(), 0);
    EXPECT_FALSE(Button("OkButton")->isEnabled());
    EXPECT_FALSE(dialog_->ColorsChanged());
}

// The answer tells whether colours were changed, not which button closed the dialog. A mark alone
// is stored by OK, yet the result is not Accepted.
TEST_F(OptionsDialogTest, CheckMarkAndOkAppliesButAnswersCancel) {
    Show();
    ClickCheck("SoundCheck");
    ASSERT_TRUE(Button("OkButton")->isEnabled());
    Click("OkButton");

    EXPECT_TRUE(Closed());
    EXPECT_FALSE(AnsweredOk());
    SettingsRecord expected = SampleRecord();
    expected.Sounds = true;
    EXPECT_EQ(host_.Record(), expected);
    EXPECT_EQ(host_.changes, std::vector<Setting>{Setting::Sounds});
    // Put() and OK both change the record in memory; writing the file is left to the Save button.
    EXPECT_FALSE(QFile::exists(host_.Path())) << "OK writes nothing";
}

TEST_F(OptionsDialogTest, OkStoresEveryControl) {
    // With these two values turned round, each click below moves its option away from where it
    // began.
    host_.Put(Setting::Hints, false);
    host_.Put(Setting::Quiet, true);
    Show();
    ClickCheck("MessageCheck");
    // Comes before the speed keys because the list is disabled while hints are off, and a disabled
    // widget ignores key presses.
    ClickCheck("HintsCheck");
    ClickCheck("SoundCheck");
    ClickCheck("EasyGameCheck");
    ChooseNextSpeed();
    ChooseNextSpeed();
    // The host refuses the switch by default, so the dialog stays open and the click on OK still
    // finds it.
    ClickLanguage(2);
    Click("OkButton");

    const SettingsRecord& record = host_.Record();
    EXPECT_FALSE(record.Quiet);
    EXPECT_TRUE(record.Hints);
    EXPECT_TRUE(record.Sounds);
    EXPECT_FALSE(record.SimpleGame);
    EXPECT_EQ(record.HintSpeed, 2);
    EXPECT_EQ(record.Language, 2);
}

TEST_F(OptionsDialogTest, PickedColorThenCancelIsDroppedButAnswersOk) {
    Show();
    picker_.answers = {QColor(0x12, 0x34, 0x56)};
    Click("BackgroundButton");
    // Red 0x12 goes into the lowest byte and blue 0x56 into the highest, so the colour #123456 is
    // stored as 0x563412.
    EXPECT_EQ(Swatch("BackgroundSwatch"), 0x563412u);
    EXPECT_EQ(host_.Record(), SampleRecord()) << "a picked colour waits for OK or Save";
    EXPECT_TRUE(Button("OkButton")->isEnabled());
    EXPECT_TRUE(dialog_->ColorsChanged());

    Click("CancelButton");
    EXPECT_TRUE(Closed());
    // The picked colour decides the answer even though Cancel drops it: the record keeps its old
    // background and no change is told.
    EXPECT_TRUE(AnsweredOk());
    EXPECT_EQ(host_.Record(), SampleRecord());
    EXPECT_TRUE(host_.changes.empty());
}

TEST_F(OptionsDialogTest, CancelledPickerChangesNothing) {
    Show();
    // One scripted answer without a colour, as when the player cancels the picker. The dialog must
    // then leave the swatch, the buttons and its answer as they were.
    picker_.answers = {std::nullopt};
    Click("FigureColor3Button");
    ASSERT_EQ(picker_.starts.size(), 1u);
    EXPECT_EQ(FromQColor(picker_.starts[0]), 0x2A2B2Cu) << "the picker starts from the swatch";
    EXPECT_EQ(Swatch("FigureColor3Swatch"), 0x2A2B2Cu);
    EXPECT_FALSE(Button("OkButton")->isEnabled());
    EXPECT_TRUE(Button("CancelButton")->isEnabled());
    EXPECT_FALSE(dialog_->ColorsChanged());

    Click("CancelButton");
    EXPECT_FALSE(AnsweredOk());
}

// Each colour button edits the swatch with its tag, and that swatch stands for
// one field; the rows "Color 1" and "Color 2" edit colour numbers 1 and 2.
TEST_F(OptionsDialogTest, EachColorRowEditsItsOwnField) {
    struct Row {
        const char* button;
        const char* swatch;
        // Returns a reference, so the same function first reads the colour the picker should start
        // from and later writes the expected result.
        std::function<ColorValue&(SettingsRecord&)> field;
    };
    const Row rows[] = {
        {"BackgroundButton", "BackgroundSwatch",
         [](SettingsRecord& r) -> ColorValue& { return r.BackgroundColor; }},
        {"CardButton", "CardSwatch", [](SettingsRecord& r) -> ColorValue& { return r.CardColor; }},
        {"SelectedButton", "SelectedSwatch",
         [](SettingsRecord& r) -> ColorValue& { return r.SelectedColor; }},
        {"FigureColor1Button", "FigureColor1Swatch",
         [](SettingsRecord& r) -> ColorValue& { return r.FigureColors[1]; }},
        {"FigureColor2Button", "FigureColor2Swatch",
         [](SettingsRecord& r) -> ColorValue& { return r.FigureColors[2]; }},
        {"FigureColor3Button", "FigureColor3Swatch",
         [](SettingsRecord& r) -> ColorValue& { return r.FigureColors[3]; }},
    };
    // Differs from every colour in the sample, so in each row the change can be seen.
    const ColorValue picked = 0xC0FFEE;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        // Brings back the sample after the previous row's OK and empties the list of changes, so
        // the count of one below belongs to this row alone.
        host_.Put(SampleRecord());
        Show();
        SettingsRecord expected = SampleRecord();
        picker_.starts.clear();
        picker_.answers = {ToQColor(picked)};
        Click(row.button);
        ASSERT_EQ(picker_.starts.size(), 1u);
        // Must be compared before the expected record gets the picked colour below; until then the
        // field still holds the sample's value.
        EXPECT_EQ(FromQColor(picker_.starts[0]), row.field(expected)) << "starts from the swatch";
        EXPECT_EQ(Swatch(row.swatch), picked);

        Click("OkButton");
        EXPECT_TRUE(AnsweredOk());
        row.field(expected) = picked;
        EXPECT_EQ(host_.Record(), expected) << "only this row's field changes";
        EXPECT_EQ(host_.changes.size(), 1u);
        EXPECT_EQ(host_.recordAtChange, expected) << "told once the record holds it";
    }
}

// Unlike a picked colour, the defaults do not wait for OK. Neither way of closing takes them back,
// but the answers differ: the Cancel button answers OK because colours changed, while closing by
// the title bar answers Cancel.
TEST_F(OptionsDialogTest, RestoreDefaultColorsReachesTheRecordAtOnce) {
    struct Case {
        const char* name;
        std::function<void(OptionsDialog&)> close;
        bool answersOk;
    };
    const Case cases[] = {
        {"Cancel button",
         [](OptionsDialog& d) {
             QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("CancelButton")),
                               Qt::LeftButton);
         },
         true},
        {"title-bar close", [](OptionsDialog& d) { d.close(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host_.Put(SampleRecord());
        Show();
        Click("RestoreColorsButton");
        EXPECT_EQ(host_.Record(), Defaults(SampleRecord())) << "the options stay as they were";
        // The order is part of the check: the three figure colours first, then background, cards
        // and selected.
        EXPECT_EQ(host_.changes,
                  (std::vector<Setting>{Setting::FigureColor1, Setting::FigureColor2,
                                        Setting::FigureColor3, Setting::BackgroundColor,
                                        Setting::CardColor, Setting::SelectedColor}));
        // The record was copied at the first of the six signals. That it already holds all the
        // defaults shows that no listener sees a half-changed set of colours.
        EXPECT_EQ(host_.recordAtChange, Defaults(SampleRecord())) << "all six told at once";
        // Blue 0x80, green 0x80 and no red make teal. The card colour 0xE1FFFF is red 255, green
        // 255, blue 225, a light yellow.
        EXPECT_EQ(Swatch("BackgroundSwatch"), 0x808000u);
        EXPECT_EQ(Swatch("CardSwatch"), 0xE1FFFFu);
        EXPECT_EQ(Swatch("FigureColor1Swatch"), 0x0000FFu);
        EXPECT_EQ(Swatch("FigureColor2Swatch"), 0x008000u);
        EXPECT_TRUE(Button("OkButton")->isEnabled());

        c.close(*dialog_);
        EXPECT_TRUE(Closed());
        EXPECT_EQ(AnsweredOk(), c.answersOk);
        EXPECT_EQ(host_.Record(), Defaults(SampleRecord()));
    }
}

// The colour sets drop down from the end of "Restore default colors" and fill
// the three figure swatches as picked colours would: the record changes only
// with OK or Save, but the dialog answers OK either way.
// The sets of all six colours fill every swatch as picked colours would;
// "Follow the desktop" shows the set the desktop asks for now and is kept by
// OK. Any colour the player chooses afterwards ends following.
TEST_F(OptionsDialogTest, TableSetsAndFollowingTheDesktop) {
    QMenu* menu =
        Child<QToolButton>("ColorSetsButton")->findChild<QMenu*>(QStringLiteral("ColorSetMenu"));
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    // Two sets for the figures, a separator, two sets for the whole table, a separator and the
    // item for following: 2 + 1 + 2 + 1 + 1 = 7. The indexes below rest on this order.
    ASSERT_EQ(items.size(), 7);
    QAction* dark = items[3];
    QAction* high = items[4];
    QAction* follow = items[6];
    EXPECT_EQ(dark->text(), QStringLiteral("&Dark table"));
    EXPECT_EQ(high->text(), QStringLiteral("&High contrast"));
    EXPECT_EQ(follow->text(), QStringLiteral("&Follow the desktop"));
    EXPECT_TRUE(items[2]->isSeparator() && items[5]->isSeparator());
    // Reads the six swatches into the type that TableColorsOf() returns, so one comparison covers
    // them all. Element 0 of the figure colours has no swatch and is set to 0.
    const auto swatches = [this] {
        return TableColors{Swatch("BackgroundSwatch"),
                           Swatch("CardSwatch"),
                           Swatch("SelectedSwatch"),
                           {0, Swatch("FigureColor1Swatch"), Swatch("FigureColor2Swatch"),
                            Swatch("FigureColor3Swatch")}};
    };

    // For the first two items the desktop asks for the classic set, so the colours shown can only
    // come from the item itself. The last three use the same item with different wishes of the
    // desktop.
    const struct {
        QAction* item;
        ColorSet desktop;
        ColorSet shown;
        bool follows;
    } cases[] = {
        {dark, ColorSet::Classic, ColorSet::DarkTable, false},
        {high, ColorSet::Classic, ColorSet::HighContrast, false},
        {follow, ColorSet::DarkTable, ColorSet::DarkTable, true},
        {follow, ColorSet::HighContrast, ColorSet::HighContrast, true},
        {follow, ColorSet::Classic, ColorSet::Classic, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item->text().toStdString() + " " + std::to_string(int(c.desktop)));
        host_.Put(SampleRecord());
        host_.desktopSet = c.desktop;
        Show();
        // The previous round may have stored following with OK. Put() took it out of the record,
        // and the new showing must take the mark off the item.
        EXPECT_FALSE(follow->isChecked());
        c.item->trigger();
        EXPECT_EQ(swatches(), TableColorsOf(c.shown));
        EXPECT_EQ(follow->isChecked(), c.follows);
        // Screen readers hear the set in use on the arrow.
        EXPECT_EQ(Child<QToolButton>("ColorSetsButton")->accessibleDescription(),
                  c.item->text().remove(QLatin1Char('&')));
        EXPECT_EQ(host_.Record(), SampleRecord()) << "not before OK";
        Click("OkButton");
        EXPECT_TRUE(Closed());
        EXPECT_TRUE(AnsweredOk());
        EXPECT_EQ(TableColorsIn(host_.Record()), TableColorsOf(c.shown));
        EXPECT_EQ(host_.Record().FollowDesktop, c.follows);
    }

    // A picked colour, a ready figure set and the default colours each end following.
    const std::function<void()> choices[] = {
        [this] {
            picker_.answers.push_back(QColor(Qt::red));
            Click("BackgroundButton");
        },
        [&items] { items[1]->trigger(); },
        [this] { Click("RestoreColorsButton"); },
    };
    for (const auto& choose : choices) {
        host_.Put(SampleRecord());
        // A second call after the whole record was put in place, as putting in the sample would
        // switch following off again.
        host_.Put(Setting::FollowDesktop, true);
        Show();
        EXPECT_TRUE(follow->isChecked());
        choose();
        EXPECT_FALSE(follow->isChecked());
        Click("OkButton");
        // The mark going off is not enough: the record must have lost the option too, or the next
        // showing would follow the desktop again.
        EXPECT_FALSE(host_.Record().FollowDesktop);
    }
}

TEST_F(OptionsDialogTest, ColourSetsFillTheFigureSwatches) {
    QToolButton* sets = Child<QToolButton>("ColorSetsButton");
    QMenu* menu = sets->findChild<QMenu*>(QStringLiteral("ColorSetMenu"));
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    // Then, apart, the sets of all six colours (TableColorSetsTest).
    ASSERT_EQ(items.size(), 7);
    EXPECT_EQ(items[0]->text(), QStringLiteral("&Classic colors"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("Colors for color-&blind players"));
    EXPECT_EQ(sets->accessibleName(), QStringLiteral("Color sets"));
    EXPECT_EQ(sets->toolTip(), QStringLiteral("Color sets"));
    EXPECT_TRUE(sets->focusPolicy() & Qt::TabFocus);
    // A click or Space drops the menu down under the button.
    Show();
    for (bool byKey : {false, true}) {
        QWidget* popup = nullptr;
        // The open menu holds up the click or key press below until it closes. The timer is
        // therefore started first; it fires while the menu is open, notes which popup that is and
        // closes it.
        QTimer::singleShot(0, [&] {
            popup = QApplication::activePopupWidget();
            if (popup) popup->close();
        });
        if (byKey) {
            sets->setFocus();
            QTest::keyClick(sets, Qt::Key_Space);
        } else {
            QTest::mouseClick(sets, Qt::LeftButton);
        }
        // If no menu opened, the pointer is still null and this fails for the click or the key
        // named in the message.
        EXPECT_EQ(popup, menu) << (byKey ? "Space" : "click");
        if (popup) {
            // The point (0, height) is just under the button's lower left corner, where the top
            // left corner of the menu should be.
            EXPECT_EQ(popup->geometry().topLeft(), sets->mapToGlobal(QPoint(0, sets->height())));
        }
    }
    // Closes this showing so that the cases below each begin with a new one, in which OK is
    // disabled.
    dialog_->reject();

    // The same set is tried with OK and with Cancel. Both answer OK because the swatches changed,
    // but only OK stores the colours and the number of the set.
    const struct {
        int item;
        ColorSet set;
        const char* close;
    } cases[] = {
        {1, ColorSet::ColorBlindSafe, "OkButton"},
        {0, ColorSet::Classic, "OkButton"},
        {1, ColorSet::ColorBlindSafe, "CancelButton"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.close);
        host_.Put(SampleRecord());
        Show();
        EXPECT_FALSE(Button("OkButton")->isEnabled());
        items[c.item]->trigger();
        const auto colors = FigureColorsOf(c.set);
        // The rows as ShowColorSwatches fills them.
        EXPECT_EQ(Swatch("FigureColor1Swatch"), colors[1]);
        EXPECT_EQ(Swatch("FigureColor2Swatch"), colors[2]);
        EXPECT_EQ(Swatch("FigureColor3Swatch"), colors[3]);
        EXPECT_EQ(Swatch("BackgroundSwatch"), SampleRecord().BackgroundColor) << "only the figures";
        EXPECT_TRUE(Button("OkButton")->isEnabled());
        EXPECT_EQ(host_.Record(), SampleRecord()) << "not before OK";

        Click(c.close);
        EXPECT_TRUE(Closed());
        EXPECT_TRUE(AnsweredOk());
        SettingsRecord expected = SampleRecord();
        // Compares the characters, not the addresses: two equal string literals need not share one
        // address.
        if (QLatin1String(c.close) == QLatin1String("OkButton")) {
            expected.FigureColors = colors;
            expected.ChosenSet = static_cast<std::int32_t>(c.set);
        }
        EXPECT_EQ(host_.Record(), expected);
    }
}

// A screen reader names the hint-speed list by its label and hears its value,
// hears the colour beside each colour button, and hears that the colour-set
// arrow opens a menu and which set the figures have.
TEST_F(OptionsDialogTest, ScreenReadersHearLabelsColoursAndTheSetInUse) {
    Show();
    QAccessibleInterface* speeds = QAccessible::queryAccessibleInterface(Speeds());
    ASSERT_NE(speeds, nullptr);
    // Labelled by its buddy (and, as every control in a group, by the group).
    QStringList labels;
    // Each relation is a pair of an accessible object and the kind of relation. The test looks for
    // the label's name among them, since the group box is in the list too.
    for (const auto& [label, relation] : speeds->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    EXPECT_TRUE(labels.contains(QStringLiteral("Time between hints")))
        << labels.join('|').toStdString();
    // The value is heard as the description. It must follow the selection, so it is read again
    // after the list has moved from entry 0 to entry 1.
    EXPECT_EQ(speeds->text(QAccessible::Description), QStringLiteral("Short"));
    ChooseNextSpeed();
    EXPECT_EQ(speeds->text(QAccessible::Description), QStringLiteral("Normal"));

    const auto described = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    };
    const auto named = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    QToolButton* sets = Child<QToolButton>("ColorSetsButton");
    QAccessibleInterface* arrow = QAccessible::queryAccessibleInterface(sets);
    // Tells a screen reader that this button opens a menu; the two states below say that it has a
    // popup and that the popup is closed now.
    EXPECT_EQ(arrow->role(), QAccessible::ButtonMenu);
    EXPECT_TRUE(arrow->state().hasPopup);
    EXPECT_TRUE(arrow->state().collapsed);
    EXPECT_EQ(named(sets), QStringLiteral("Color sets"));
    // The sample's figure colours are no ready set: only the tooltip describes it.
    EXPECT_EQ(described(sets), QStringLiteral("Color sets"));
    EXPECT_EQ(described(Button("BackgroundButton")), QStringLiteral("#665544"));
    // Button and swatch describe each other: the button is named by its row and described by its
    // colour, while the swatch is named by its colour and described by its row.
    EXPECT_EQ(named(Child<QLineEdit>("BackgroundSwatch")), QStringLiteral("#665544"));
    EXPECT_EQ(described(Child<QLineEdit>("BackgroundSwatch")), QStringLiteral("Background"));

    // Gives the colours names that can be spoken. Colours without a name, such as those of the
    // sample, are read as '#' with six hexadecimal digits.
    Click("RestoreColorsButton");  // the default colours: the classic set
    const struct {
        const char* button;
        const char* swatch;
        const char* colour;
    } rows[] = {{"BackgroundButton", "BackgroundSwatch", "teal"},
                {"CardButton", "CardSwatch", "light yellow"},
                {"SelectedButton", "SelectedSwatch", "black"},
                {"FigureColor1Button", "FigureColor1Swatch", "red"},
                {"FigureColor2Button", "FigureColor2Swatch", "green"},
                {"FigureColor3Button", "FigureColor3Swatch", "purple"}};
    for (const auto& row : rows) {
        EXPECT_EQ(described(Button(row.button)), QLatin1String(row.colour)) << row.button;
        EXPECT_EQ(named(Child<QLineEdit>(row.swatch)), QLatin1String(row.colour)) << row.swatch;
    }
    EXPECT_EQ(described(sets), QStringLiteral("Classic colors"));

    // The set for color-blind players, the second item. The trigger must change what is heard for
    // the set and for the figure colours in the same showing.
    sets->findChild<QMenu*>()->actions().at(1)->trigger();
    EXPECT_EQ(described(sets), QStringLiteral("Colors for color-blind players"));
    EXPECT_EQ(described(Button("FigureColor1Button")), QStringLiteral("blue"));
    EXPECT_EQ(described(Button("FigureColor2Button")), QStringLiteral("orange"));

    picker_.answers.push_back(QColor(0x12, 0x34, 0x56));
    Click("FigureColor1Button");
    EXPECT_EQ(described(Button("FigureColor1Button")), QStringLiteral("#123456"));
    // One colour of the player's own means that no ready set is in use, so the description falls
    // back to the tooltip.
    EXPECT_EQ(described(sets), QStringLiteral("Color sets"));
    dialog_->reject();

    // A set chosen before its colours were tuned is still the set in use, until the player
    // picks a colour of their own.
    TableColors olderDark = TableColorsOf(ColorSet::DarkTable);
    // Makes the stored colours differ from the dark set as it is today. The set can then be
    // recognised only by its stored number, not by comparing colours.
    olderDark.card = 0x161616;
    host_.Put([&] {
        SettingsRecord record = host_.Record();
        PutTableColors(record, olderDark);
        return record;
    }());
    // Put in as if read from a settings file, together with the older colours, so the next showing
    // has both to work from.
    host_.Put(Setting::ChosenSet, static_cast<std::int32_t>(ColorSet::DarkTable));
    Show();
    EXPECT_EQ(described(sets), QStringLiteral("Dark table"));
    picker_.answers.push_back(QColor(0x12, 0x34, 0x56));
    Click("FigureColor1Button");
    EXPECT_EQ(described(sets), QStringLiteral("Color sets"));
    Click("OkButton");
    // Zero stands for colours that belong to no chosen set; here the picked figure colour broke up
    // the dark set.
    EXPECT_EQ(host_.Record().ChosenSet, 0);
}

// Save does what OK does and also writes the file, but leaves the dialog open. The file is read
// back with Saved(), so the check does not depend on the record in memory.
TEST_F(OptionsDialogTest, SaveAppliesWritesAndStaysOpen) {
    Show();
    ClickCheck("EasyGameCheck");
    Click("SaveButton");

    SettingsRecord expected = SampleRecord();
    expected.SimpleGame = false;
    EXPECT_EQ(prompter_.informations, QStringList{MessageText(kMsgSavedFile) + host_.Path()});
    EXPECT_EQ(host_.Saved(), expected) << "applied before writing";
    EXPECT_EQ(host_.changes, std::vector<Setting>{Setting::SimpleGame});
    EXPECT_FALSE(Closed());
    EXPECT_TRUE(Button("OkButton")->isEnabled());
    // After a save there is nothing left to cancel, so this button is off until the next change,
    // which the second click on the mark brings about.
    EXPECT_FALSE(Button("CancelButton")->isEnabled());

    // Any further change makes Cancel usable again.
    ClickCheck("EasyGameCheck");
    EXPECT_TRUE(Button("CancelButton")->isEnabled());
}

TEST_F(OptionsDialogTest, FailedSaveKeepsTheButtons) {
    // A folder with the name of the settings file makes writing fail whatever rights the user
    // running the tests has.
    ASSERT_TRUE(QDir(host_.dir.path()).mkdir(QStringLiteral("Tryngo.ini")))
        << "a folder where the file should be";
    Show();
    Click("SaveButton");
    // One error message and nothing else: OK and Cancel stay as they were before the attempt, and
    // the record still equals the sample.
    EXPECT_EQ(prompter_.errors.size(), 1);
    EXPECT_FALSE(Closed());
    EXPECT_FALSE(Button("OkButton")->isEnabled());
    EXPECT_TRUE(Button("CancelButton")->isEnabled());
    EXPECT_EQ(host_.Record(), SampleRecord());
}

// Showing entry 2 must not count as a choice by the player. The key that follows is Up, from 2 to
// 1, because 2 is the last entry and Down would change nothing.
TEST_F(OptionsDialogTest, SelectingASpeedByCodeRunsNoHandler) {
    host_.Put(Setting::HintSpeed, 2);
    Show();
    EXPECT_EQ(Speeds()->currentIndex(), 2);
    EXPECT_FALSE(Button("OkButton")->isEnabled());
    QTest::keyClick(Speeds(), Qt::Key_Up);
    EXPECT_TRUE(Button("OkButton")->isEnabled());
}

// No button is a default one: Enter on a check box or in the hint-speed list
// leaves the dialog open, even once "&OK" is enabled; Enter on a focused
// button presses that button.
TEST_F(OptionsDialogTest, EnterPressesOnlyTheFocusedButton) {
    // Push buttons in a QDialog are automatic default buttons unless this is switched off, and one
    // of them would then take Enter from the other controls.
    for (QPushButton* button : dialog_->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
        EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
    }
    Show();
    // Keyboard focus needs an active window, so the test waits for that before it calls
    // setFocus().
    QApplication::setActiveWindow(dialog_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    ClickCheck("SoundCheck");
    ASSERT_TRUE(Button("OkButton")->isEnabled());
    // The type is written out because the four pointers have different types and a list in braces
    // could not be deduced from them.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             Check("MessageCheck"), Check("SoundCheck"), Speeds(), LanguageItem(2)}) {
        // Key_Return is the main key and Key_Enter the one on the numeric keypad; a dialog treats
        // both as a wish to press its default button.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(widget->objectName().toStdString());
            widget->setFocus();
            QTest::keyClick(widget, key);
            EXPECT_FALSE(Closed());
        }
    }
    EXPECT_EQ(host_.Record(), SampleRecord()) << "nothing was applied";
    // Enter on item 2 must not select it either: the language is still item 1 from the sample.
    EXPECT_EQ(SelectedLanguage(), 1);

    Button("OkButton")->setFocus();
    QTest::keyClick(Button("OkButton"), Qt::Key_Return);
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(host_.Record().Sounds) << "OK applied the mark";
}

// Runs the dialog modally, as the main window's "&Options" command does, with
// the player's actions scripted into the nested event loop.
OptionsOutcome RunScripted(OptionsDialog& dialog, std::function<void()> player) {
    QTimer::singleShot(0, &dialog, [player] { player(); });
    return RunOptionsDialog(dialog);
}

TEST_F(OptionsDialogTest, RunReportsTheAnswerAndAChangedHintSpeed) {
    struct Case {
        const char* name;
        bool changeSpeed;
        bool pickColor;
        const char* closer;
        // The two results are independent of each other. A new speed stored by OK gives answeredOk
        // false and speedChanged true, and a picked colour that is cancelled gives the reverse.
        bool answeredOk;
        bool speedChanged;
    };
    const Case cases[] = {
        {"speed by OK", true, false, "OkButton", false, true},
        {"speed saved, then Cancel", true, false, "SaveButton", false, true},
        {"colour then Cancel", false, true, "CancelButton", true, false},
        {"nothing", false, false, "CancelButton", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the speed back to 0, so one key press moves it to 1 and counts as a change in each
        // case that asks for it.
        host_.Put(SampleRecord());
        picker_.answers = {QColor(Qt::blue)};
        const OptionsOutcome outcome = RunScripted(*dialog_, [&] {
            if (c.changeSpeed) ChooseNextSpeed();
            if (c.pickColor) Click("CardButton");
            Click(c.closer);
            // Save leaves the dialog open, so that case needs this to end the modal loop. After
            // the other buttons the dialog is already hidden.
            if (dialog_->isVisible()) dialog_->close();
        });
        EXPECT_EQ(outcome.answeredOk, c.answeredOk);
        EXPECT_EQ(outcome.hintSpeedChanged, c.speedChanged);
    }
}

// With Quiet on and the other options off, the first showing changes no mark,
// so the hint-speed label and list keep the enabled state they were built with.
TEST_F(OptionsDialogTest, FirstShowingKeepsDesignedStateWhenNoMarkChanges) {
    // With these four values all check boxes stay unmarked, as they are in a newly built dialog.
    // No mark changes, so nothing runs that would set the label and the list by Hints.
    host_.Put(Setting::Quiet, true);
    host_.Put(Setting::Hints, false);
    host_.Put(Setting::Sounds, false);
    host_.Put(Setting::SimpleGame, false);
    Show();
    EXPECT_TRUE(Child<QLabel>("HintSpeedLabel")->isEnabled());
    EXPECT_TRUE(Speeds()->isEnabled());
    EXPECT_FALSE(Button("OkButton")->isEnabled());

    // The first mark that does change brings the state up to date: Hints is off, so the label and
    // the list are now disabled.
    ClickCheck("SoundCheck");
    EXPECT_FALSE(Child<QLabel>("HintSpeedLabel")->isEnabled());
    EXPECT_FALSE(Speeds()->isEnabled());
}

// Here Quiet is off, so the message box gets its mark during the showing. That one change is
// enough to make the speed controls follow Hints, which is off.
TEST_F(OptionsDialogTest, FirstShowingFollowsHintsWhenAMarkChanges) {
    host_.Put(Setting::Quiet, false);
    host_.Put(Setting::Hints, false);
    Show();
    EXPECT_FALSE(Child<QLabel>("HintSpeedLabel")->isEnabled());
    EXPECT_FALSE(Speeds()->isEnabled());
    EXPECT_FALSE(Button("OkButton")->isEnabled()) << "ShowSettings disables OK after the marks";
}

// A negative number marks no item and is stored as -1, so -5 becomes -1. A number above the last
// item marks that item, so 7 is shown and stored as 4. The record changes when the player saves or
// presses OK, not by showing.
TEST_F(OptionsDialogTest, LanguageOutsideTheItemsShowsTheNearestAndStoresIt) {
    struct Case {
        int language;
        int shownItem;
        const char* closer;
        int stored;
    };
    // 3 and 4 are German and French; above them the last item stands in.
    const Case cases[] = {
        {-1, -1, "SaveButton", -1}, {-5, -1, "OkButton", -1}, {3, 3, "SaveButton", 3},
        {4, 4, "OkButton", 4},      {7, 4, "OkButton", 4},    {0, 0, "OkButton", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        prompter_.informations.clear();  // the last case's "Saved file"
        host_.Put(SampleRecord());
        host_.Put(Setting::Language, c.language);
        Show();
        EXPECT_EQ(SelectedLanguage(), c.shownItem);
        EXPECT_TRUE(prompter_.informations.isEmpty());
        EXPECT_EQ(host_.Record().Language, c.language) << "showing stores nothing";
        // OK is disabled in a fresh showing, so some change is needed before it can be clicked.
        // This one has nothing to do with the language.
        ClickCheck("SoundCheck");
        Click(c.closer);
        EXPECT_EQ(host_.Record().Language, c.stored);
        // Needed after the cases that end with Save, which leaves the dialog open; the next case
        // must begin with a new showing.
        dialog_->close();
    }
}

// Auto is number 0, which must not be confused with "no item": going from -1 to 0 is a real
// choice, with its message, and is written at once.
TEST_F(OptionsDialogTest, NoLanguageSelectedThenChoosingOneRunsTheClick) {
    host_.Put(Setting::Language, -1);
    Show();
    ClickLanguage(0);
    EXPECT_EQ(prompter_.informations, QStringList{MessageText(kMsgRestartForAuto)});
    EXPECT_EQ(host_.Record().Language, 0);
}

// Auto asks for a restart and never reaches the host's switch function, unlike the other
// languages. The choice is in the record before OK is pressed.
TEST_F(OptionsDialogTest, ChoosingAutoAsksForARestart) {
    Show();
    ClickLanguage(0);
    EXPECT_EQ(prompter_.informations, QStringList{MessageText(kMsgRestartForAuto)});
    EXPECT_EQ(host_.Record().Language, 0) << "written at once";
    EXPECT_TRUE(host_.switches.empty());
    EXPECT_FALSE(Closed());
    EXPECT_TRUE(Button("OkButton")->isEnabled());
    EXPECT_TRUE(Button("CancelButton")->isEnabled());
}

// The message comes and the choice is stored although the switch fails. The dialog itself shows no
// error; it just stays open with OK enabled.
TEST_F(OptionsDialogTest, FailedLanguageSwitchLeavesTheDialogOpen) {
    host_.Put(Setting::Language, 0);
    host_.switchSucceeds = false;
    Show();
    ClickLanguage(1);
    EXPECT_EQ(prompter_.informations, QStringList{MessageText(kMsgLanguageBeingChanged)});
    EXPECT_EQ(host_.switches, std::vector<int>{1});
    EXPECT_EQ(host_.Record().Language, 1);
    EXPECT_FALSE(Closed());
    EXPECT_TRUE(Button("OkButton")->isEnabled());
    EXPECT_TRUE(prompter_.errors.isEmpty());
}

// A switch that succeeds closes the dialog at once and overrules the usual answer: despite the
// picked colour the result is not OK, and the colour is dropped while the language is kept.
TEST_F(OptionsDialogTest, SuccessfulLanguageSwitchClosesAnsweringCancel) {
    host_.switchSucceeds = true;
    Show();
    picker_.answers = {QColor(Qt::green)};
    Click("BackgroundButton");  // a picked colour would make the buttons answer OK
    ClickLanguage(2);
    EXPECT_EQ(prompter_.informations, QStringList{MessageText(kMsgLanguageBeingChanged)});
    EXPECT_EQ(host_.switches, std::vector<int>{2});
    EXPECT_EQ(host_.Record().Language, 2);
    EXPECT_TRUE(Closed());
    EXPECT_FALSE(AnsweredOk());
    EXPECT_EQ(host_.Record().BackgroundColor, SampleRecord().BackgroundColor);
}

// A radio button that is already marked still sends clicked() in Qt, so the dialog must tell this
// apart from a choice of another language.
TEST_F(OptionsDialogTest, ClickingTheSelectedLanguageDoesNothing) {
    Show();
    ClickLanguage(1);
    EXPECT_TRUE(prompter_.informations.isEmpty());
    EXPECT_TRUE(host_.switches.empty());
    EXPECT_FALSE(Button("OkButton")->isEnabled());
    EXPECT_EQ(SelectedLanguage(), 1);
}

// The window as designed: names, containers, places, tags, texts and fonts.
TEST_F(OptionsDialogTest, WindowAsDesigned) {
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Tryngo! options"));
    EXPECT_EQ(dialog_->size(), QSize(478, 336));
    // Equal smallest and largest sizes mean that the player cannot resize the window.
    EXPECT_EQ(dialog_->minimumSize(), dialog_->maximumSize()) << "fixed size";
    EXPECT_FALSE(dialog_->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(dialog_->windowFlags() & Qt::WindowMinimizeButtonHint);

    // One line of the design. The geometry is relative to the parent named beside it, so a control
    // moved to another container fails on either count.
    struct Control {
        const char* name;
        const char* parent;
        QRect geometry;
        int tag;  // 0: none
        const char* text;
        bool bold;
    };
    // A colour button and its swatch have the same tag, which links the two. The tags do not
    // follow the places: "Selected" stands third but has tag 6.
    const Control controls[] = {
        {"OkButton", "OptionsDialog", {299, 302, 75, 25}, 0, "&OK", true},
        {"CancelButton", "OptionsDialog", {390, 302, 75, 25}, 0, "&Cancel", true},
        {"ColorsGroup", "OptionsDialog", {8, 8, 202, 281}, 0, "Colors", true},
        {"BackgroundButton", "ColorsGroup", {20, 24, 77, 25}, 1, "Background", true},
        {"CardButton", "ColorsGroup", {20, 56, 77, 25}, 2, "Cards", true},
        {"SelectedButton", "ColorsGroup", {20, 88, 77, 25}, 6, "Selected", true},
        {"FigureColor1Button", "ColorsGroup", {20, 136, 77, 25}, 3, "Color 1", true},
        {"FigureColor2Button", "ColorsGroup", {20, 168, 77, 25}, 4, "Color 2", true},
        {"FigureColor3Button", "ColorsGroup", {20, 200, 77, 25}, 5, "Color 3", true},
        {"BackgroundSwatch", "ColorsGroup", {116, 26, 65, 21}, 1, "", true},
        {"CardSwatch", "ColorsGroup", {116, 58, 65, 21}, 2, "", true},
        {"SelectedSwatch", "ColorsGroup", {116, 90, 65, 21}, 6, "", true},
        {"FigureColor1Swatch", "ColorsGroup", {116, 138, 65, 21}, 3, "", true},
        {"FigureColor2Swatch", "ColorsGroup", {116, 170, 65, 21}, 4, "", true},
        {"FigureColor3Swatch", "ColorsGroup", {116, 202, 65, 21}, 5, "", true},
        {"RestoreColorsButton",
         "ColorsGroup",
         {20, 242, 162, 25},
         0,
         "Restore default colors",
         true},
        {"ColorSetsButton", "ColorsGroup", {184, 242, 14, 25}, 0, "", true},
        {"MessagesGroup", "OptionsDialog", {232, 8, 233, 86}, 0, "Messages", true},
        {"MessageCheck", "MessagesGroup", {12, 27, 188, 17}, 0, "Give message on (no) KWINK", true},
        {"SoundCheck", "MessagesGroup", {12, 56, 188, 17}, 0, "Give sound on no KWINK", true},
        {"SaveButton", "OptionsDialog", {78, 302, 75, 25}, 0, "&Save", true},
        {"HintsGroup", "OptionsDialog", {232, 107, 233, 111}, 0, "Hints/Difficulty", true},
        {"HintsCheck", "HintsGroup", {12, 24, 188, 17}, 0, "Give hints (cheat)", true},
        {"HintSpeedLabel", "HintsGroup", {14, 48, 111, 13}, 0, "Time between hints", true},
        {"HintSpeedCombo", "HintsGroup", {137, 44, 65, 21}, 0, "", false},
        {"EasyGameCheck", "HintsGroup", {12, 81, 188, 17}, 0, "Easy game (use 1 color)", true},
        {"LanguageGroup",
         "OptionsDialog",
         {232, 226, 233, 64},
         0,
         "Language (save and restart required)",
         true},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        QWidget* widget = dialog_->findChild<QWidget*>(QLatin1String(c.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName(), QLatin1String(c.parent));
        EXPECT_EQ(widget->geometry(), c.geometry);
        // A control without the property gives an invalid QVariant, and toInt() makes that 0, the
        // value the table uses for "none".
        EXPECT_EQ(widget->property("tag").toInt(), c.tag);
        EXPECT_EQ(widget->font().bold(), c.bold);
        EXPECT_EQ(widget->font().pixelSize(), 11);
        // Stays empty for the hint-speed list, which is none of the types below, and so matches
        // the empty text in its row.
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
        if (auto* group = qobject_cast<QGroupBox*>(widget)) text = group->title();
        if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            text = edit->text();
            // The swatches only show a colour: the player can neither type in them nor reach them
            // with the keyboard.
            EXPECT_TRUE(edit->isReadOnly());
            EXPECT_FALSE(edit->isEnabled());
            EXPECT_EQ(edit->focusPolicy(), Qt::NoFocus);
        }
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        EXPECT_LE(CaptionWidth(widget), CaptionRoom(widget)) << "the caption fits";
    }

    QComboBox* speeds = Speeds();
    ASSERT_EQ(speeds->count(), 3);
    EXPECT_EQ(speeds->itemText(0), QStringLiteral("Short"));
    EXPECT_EQ(speeds->itemText(1), QStringLiteral("Normal"));
    EXPECT_EQ(speeds->itemText(2), QStringLiteral("Long"));
    EXPECT_FALSE(speeds->isEditable());

    // The designed three items one below the other, then every other language
    // the build makes by its own name, in a column at the group's right edge.
    const char* const items[] = {"Auto", "English", "Dutch (Nederlands)", "Deutsch",
                                 "Fran\u00e7ais"};
    // Counted apart from the loop, which would not notice a sixth item.
    EXPECT_EQ(dialog_->findChildren<QRadioButton*>().size(), 5);
    for (int item = 0; item < 5; ++item) {
        SCOPED_TRACE(item);
        ASSERT_NE(LanguageItem(item), nullptr);
        EXPECT_EQ(LanguageItem(item)->text(), QString::fromUtf8(items[item]));
        EXPECT_EQ(LanguageItem(item)->parentWidget()->objectName(),
                  QStringLiteral("LanguageGroup"));
        EXPECT_TRUE(LanguageItem(item)->font().bold());
        EXPECT_LE(CaptionWidth(LanguageItem(item)), CaptionRoom(LanguageItem(item)));
        const QRect place = LanguageItem(item)->geometry();
        // The group is 233 wide and 64 high; each item must end inside it, two pixels short of the
        // right edge.
        EXPECT_LE(place.right(), 233 - 2);
        EXPECT_LE(place.bottom(), 64);
        // Items 3 and 4 share the rows of items 0 and 1, since 3 % 3 = 0 and 4 % 3 = 1. For the
        // first three items this compares an item with itself.
        const QRect row = LanguageItem(item % 3)->geometry();
        EXPECT_EQ(place.top(), row.top()) << "three rows";
        if (item >= 3) {
            EXPECT_GT(place.left(), LanguageItem(2)->geometry().right());
        }
    }
    EXPECT_EQ(LanguageItem(3)->geometry().left(), LanguageItem(4)->geometry().left());
    // The record already holds language 1, but the dialog takes it over only when it is shown.
    EXPECT_EQ(SelectedLanguage(), 0) << "Auto as designed";
}

TEST_F(OptionsDialogTest, TabOrderFollowsTheDesign) {
    Show();
    const char* const expected[] = {
        "OkButton",           "CancelButton",       "BackgroundButton",   "CardButton",
        "FigureColor1Button", "FigureColor2Button", "FigureColor3Button", "RestoreColorsButton",
        "ColorSetsButton",    "SelectedButton",     "MessageCheck",       "SoundCheck",
        "SaveButton",         "HintsCheck",         "HintSpeedCombo",     "EasyGameCheck",
        "LanguageItem0",      "LanguageItem1",      "LanguageItem2",      "LanguageItem3",
        "LanguageItem4"};
    QStringList chain;
    QWidget* widget = Button("OkButton");
    // The focus chain is a ring through all the widgets of the window, including those that Tab
    // passes over. The loop goes round once from OK, keeps those that accept Tab and stops when it
    // is back.
    do {
        if (widget->focusPolicy() & Qt::TabFocus) chain.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != Button("OkButton"));
    QStringList wanted;
    for (const char* name : expected) wanted.append(QLatin1String(name));
    EXPECT_EQ(chain, wanted);
}

TEST_F(OptionsDialogTest, SwatchesShowTheirColourWhileDisabled) {
    host_.Put(Setting::BackgroundColor, 0x0000FF);  // red
    Show();
    QLineEdit* swatch = Child<QLineEdit>("BackgroundSwatch");
    // The middle of the swatch is used because the edges belong to its frame. A style usually
    // greys what is disabled, while here the full red must remain.
    const QImage image = swatch->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(255, 0, 0));
}

TEST_F(OptionsDialogTest, CheckBoxCaptionStandsLeftOfTheBox) {
    Show();
    QCheckBox* box = Check("HintsCheck");
    const QImage unchecked = box->grab().toImage();
    // The same box is drawn twice with nothing changed but the mark, so the pixels that differ
    // show where the mark is.
    box->setChecked(!box->isChecked());
    const QImage checked = box->grab().toImage();
    // Only the box changes with the mark; it lies in the right part of the control.
    int leftmost = unchecked.width();
    for (int y = 0; y < unchecked.height(); ++y)
        for (int x = 0; x < unchecked.width(); ++x)
            if (unchecked.pixel(x, y) != checked.pixel(x, y)) leftmost = std::min(leftmost, x);
    // The box is 188 pixels wide, so the first changed pixel must lie beyond 188 * 3 / 4 = 141.
    EXPECT_GT(leftmost, box->width() * 3 / 4);
    EXPECT_LT(leftmost, box->width());
    // The caption takes the click as well.
    const bool before = box->isChecked();
    // Five pixels from the left edge is well away from the mark, on the side of the caption.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    EXPECT_NE(box->isChecked(), before);
}

// In English and in Dutch every caption fits its designed control in the
// window font as it is: nothing is narrowed to make it fit.
TEST_F(OptionsDialogTest, EveryCaptionFitsItsControlWithoutNarrowing) {
    Show();
    // The order matters: the first round measures the built-in English texts, and the second loads
    // the Dutch module into the same open dialog.
    for (const bool dutch : {false, true}) {
        SCOPED_TRACE(dutch ? "Dutch" : "English");
        if (dutch) {
            ASSERT_EQ(LoadLanguageModule(QStringLiteral(TRYNGO_DUTCH_MODULE)), ModuleLoad::Loaded);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            // Makes sure that the new language has reached the controls; otherwise the second
            // round would measure the English captions again.
            ASSERT_EQ(Button("RestoreColorsButton")->text(),
                      QStringLiteral("Standaardkleuren terugzetten"));
        }
        // QFontInfo gives the font really used, not the one asked for. The widths below mean
        // something only if that is the intended font.
        EXPECT_EQ(QFontInfo(dialog_->font()).family(), QStringLiteral("Liberation Sans"));
        int captions = 0;
        for (const QWidget* widget : dialog_->findChildren<QWidget*>()) {
            if (Caption(widget).isEmpty()) continue;
            ++captions;
            SCOPED_TRACE(widget->objectName().toStdString());
            EXPECT_EQ(widget->font().pixelSize(), 11);
            // A narrowed font would make a caption fit without its pixel size changing, so the
            // stretch is checked on its own.
            EXPECT_TRUE(widget->font().stretch() == QFont::AnyStretch ||
                        widget->font().stretch() == QFont::Unstretched)
                << widget->font().stretch();
            EXPECT_LE(CaptionWidth(widget), CaptionRoom(widget)) << Caption(widget).toStdString();
        }
        // Ten push buttons, four check boxes, four groups, five radio items and one label make 24.
        // The arrow for the colour sets has no text and is not counted.
        EXPECT_EQ(captions, 24) << "every button, check box, group, radio item and the label";
        // The hint-speed items in the list's text field, which draws them a
        // pixel in from either side.
        QComboBox* speeds = Speeds();
        // Describes the list to the style as a framed one that cannot be edited, so that the style
        // returns the rectangle in which it draws the selected entry.
        QStyleOptionComboBox option;
        option.initFrom(speeds);
        option.editable = false;
        option.frame = true;
        const QRect field = speeds->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxEditField, speeds);
        // An empty rectangle from the style would make the comparisons below meaningless.
        EXPECT_GT(field.width(), 30);
        for (int item = 0; item < speeds->count(); ++item)
            EXPECT_LE(speeds->fontMetrics().horizontalAdvance(speeds->itemText(item)),
                      field.width() - 2)
                << speeds->itemText(item).toStdString();
    }
    // Returns to the built-in texts and delivers the language change, as later tests compare with
    // the English captions.
    UnloadLanguageModule();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Stands in for a language module whose captions are longer than the English ones.
class LongerTranslator : public QTranslator {
public:
    // A QTranslator that has loaded no file calls itself empty, and for an empty one
    // installTranslator() sends no language change.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // A null string tells Qt that there is no translation here, so texts of other classes keep
        // their source text. The last line does the same for captions not listed.
        if (QLatin1String(context) != QLatin1String("tryngo::OptionsDialog")) return QString();
        const QLatin1String text(source);
        if (text == QLatin1String("Tryngo! options")) return QStringLiteral("Tryngo! opties");
        if (text == QLatin1String("Restore default colors"))
            return QStringLiteral("Standaardkleuren terugzetten");
        if (text == QLatin1String("Selected")) return QStringLiteral("Geselecteerd");
        if (text == QLatin1String("Give hints (cheat)"))
            return QStringLiteral("Hints geven (valsspelen)");
        return QString();
    }
};

TEST_F(OptionsDialogTest, ANewLanguageRetranslatesAndStillFits) {
    Show();
    LongerTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Delivers the language change to the open dialog, which then sets its texts again.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Tryngo! opties"));
    EXPECT_EQ(Button("RestoreColorsButton")->text(),
              QStringLiteral("Standaardkleuren terugzetten"));
    EXPECT_EQ(Check("HintsCheck")->text(), QStringLiteral("Hints geven (valsspelen)"));
    for (QPushButton* button : {Button("RestoreColorsButton"), Button("SelectedButton")}) {
        SCOPED_TRACE(button->objectName().toStdString());
        // The translated texts have no '&', so they can be measured as they stand. The room is the
        // button's width less 6: 156 for the restore button and 71 for "Selected".
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 6);
        EXPECT_TRUE(button->font().bold());
    }
    // The marks, the swatches and the selections stay as they were.
    EXPECT_TRUE(Check("HintsCheck")->isChecked());
    EXPECT_EQ(Swatch("BackgroundSwatch"), 0x445566u);
    EXPECT_EQ(SelectedLanguage(), 1);
    EXPECT_TRUE(prompter_.informations.isEmpty());

    // Removing the translator sends another language change. After it is delivered the English
    // captions must be back, in the same showing.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Button("RestoreColorsButton")->text(), QStringLiteral("Restore default colors"));
}

// The real picker: the default card colour is its first custom colour, and
// custom colours change only when the player confirms the picker.
TEST(ColorDialogPickerTest, CustomColoursStayOnlyWhenConfirmed) {
    ColorDialogPicker picker;
    const QColor added(10, 20, 30);
    // Only starts a timer; the dialog it looks for is opened by the PickColor() call after it. The
    // two colours are read before anything is changed, so they show what earlier pickers left
    // behind.
    const auto answerWith = [&](bool confirm, QColor* customSeen0, QColor* customSeen3) {
        QTimer::singleShot(0, [=] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            *customSeen0 = QColorDialog::customColor(0);
            *customSeen3 = QColorDialog::customColor(3);
            // Qt keeps custom colours for the whole program, not for one dialog. Cancelling
            // therefore does not undo this by itself; the picker has to put the old colour back.
            QColorDialog::setCustomColor(3, added);  // the player adds a custom colour
            dialog->setCurrentColor(QColor(1, 2, 3));
            if (confirm)
                dialog->accept();
            else
                dialog->reject();
        });
    };
    QColor first, third;
    answerWith(false, &first, &third);
    // The first run is cancelled: no colour is returned, although the player had already set
    // another one in the dialog.
    EXPECT_FALSE(picker.PickColor(QColor(Qt::red), nullptr).has_value());
    // The default card colour 0xE1FFFF, with red in the lowest byte: 255, 255, 225.
    EXPECT_EQ(first, QColor(255, 255, 225));

    answerWith(true, &first, &third);
    const std::optional<QColor> picked = picker.PickColor(QColor(Qt::red), nullptr);
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(*picked, QColor(1, 2, 3));
    // Read when the second picker opened, so it shows the state after the first one was cancelled.
    EXPECT_NE(third, added) << "dropped with the cancelled picker";

    answerWith(false, &first, &third);
    picker.PickColor(QColor(Qt::red), nullptr);
    // The third picker finds the added colour because the second one was confirmed. The last line
    // checks that the default card colour has kept its place.
    EXPECT_EQ(third, added);
    EXPECT_EQ(first, QColor(255, 255, 225));
}

// Qt's colour dialog saves custom colours in a file of its own when a dialog
// goes; the program writes no file but its settings, however the picker ends.
TEST(ColorDialogPickerTest, WritesNoFileOfItsOwn) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    // Both the environment variable and the QSettings paths point to an empty folder, so that a
    // settings file written by Qt in either format would turn up there.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, config.path());
    {
        FakeHost host;
        OptionsDialog options(host.service);
        options.show();
        ColorDialogPicker picker;
        for (bool confirm : {true, false, true}) {
            QTimer::singleShot(0, [confirm] {
                auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                // The player adds the current colour to the custom colours
                // and cancels (a confirmed one would stay for the other tests).
                dialog->setCurrentColor(QColor(10, 20, 30));
                // On a cancelled run the player first presses the button that adds a custom
                // colour, found by the word on it, so there is something Qt could want to save.
                if (!confirm)
                    for (QPushButton* button : dialog->findChildren<QPushButton*>())
                        if (button->text().contains(QStringLiteral("Custom"))) button->click();
                if (confirm)
                    dialog->accept();
                else
                    dialog->reject();
            });
            EXPECT_EQ(picker.PickColor(QColor(Qt::red), &options).has_value(), confirm);
        }
    }  // the window that asked goes, as at the end of the run
    // Objects handed to deleteLater() go only when this event is delivered. It has to happen
    // before the folder is read, because a colour dialog writes its file as it is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList files =
        QDir(config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    EXPECT_TRUE(files.isEmpty()) << files.join(QStringLiteral(", ")).toStdString();
    // Puts the earlier value back for the tests that run after this one.
    qputenv("XDG_CONFIG_HOME", oldConfigHome);
}

}  // namespace
