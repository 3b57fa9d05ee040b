/*
 * Keeps one process-wide QTranslator for Qt's own texts: index 0 installs Qt's Chinese
 * translations, loaded from Qt's folder on first need, and any other index removes them.
 */
#include "frontends/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

namespace {

struct Translations {
    QTranslator qt;
    int language = 1;  // Qt's own texts are English
    bool loaded = false;
};

Translations& SharedTranslations() {
    static Translations state;
    return state;
}

}  // namespace

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool UseQtTranslations(int language) {
    Translations& state = SharedTranslations();
    const int wanted = language == 0 ? 0 : 1;
    // Asking for the language already in use changes nothing; it only reports whether Chinese is
    // loaded.
    if (wanted == state.language) return wanted == 1 || state.loaded;
    state.language = wanted;
    if (wanted == 1) {
        QCoreApplication::removeTranslator(&state.qt);
        return true;
    }
    // Loaded on first use only: English needs none of it.
    if (!state.loaded) state.loaded = state.qt.load(QStringLiteral("qtbase_zh_CN"), QtTranslationsFolder());
    if (state.loaded) QCoreApplication::installTranslator(&state.qt);
    return state.loaded;
}

}  // namespace ui
