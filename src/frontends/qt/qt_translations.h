// Qt's own texts (standard buttons, the folder chooser, edit menus) in the
// interface language: Qt's translations for Chinese, none for English.
#pragma once

#include <QString>

namespace ui {

// Installs or removes Qt's translations for a language index (0 Chinese,
// 1 English); does nothing when that language is already in use. Returns
// false when the Chinese translations are not installed (Qt's English texts
// are shown then).
bool UseQtTranslations(int language);
// The folder Qt's translations are read from.
QString QtTranslationsFolder();

}  // namespace ui
