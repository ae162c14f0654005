#include "SettingsRecord.h"

#include <QString>

namespace tryngo {

void DefaultColors(SettingsRecord& settings) {
    settings.CardColor = QString::fromLatin1(kDefaultCardColorText).mid(2).toUInt(nullptr, 16);
    settings.BackgroundColor = 0x808000;
    settings.SelectedColor = 0x000000;
    settings.FigureColors[1] = 0x0000FF;
    settings.FigureColors[2] = 0x008000;
    settings.FigureColors[3] = 0x800080;
}

}  // namespace tryngo
