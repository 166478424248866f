#pragma once
// The language the game speaks. Every text is written in the code in
// Japanese, the design's own language; a translation is a catalogue built
// from translations/vorlane_LANGUAGE.ts into the program, installed before
// the first window is made. Texts are translated where they are used, so a
// window made after use() speaks the language it installed.

#include <QString>
#include <QStringList>

namespace language {

// The design's language: the texts as written, no catalogue.
inline const QString source = QStringLiteral("ja");
// Where the desktop asks for a language the game does not have.
inline const QString fallback = QStringLiteral("en");

// The language to speak, from the desktop's languages in order of
// preference, as Qt reads them (QLocale::uiLanguages(): LANGUAGE, else
// LC_ALL, LC_MESSAGES, LANG; "C" for a C or POSIX session that names no
// language), and the languages that have a catalogue: the first of the
// desktop's languages that the game has (Japanese, or one with a
// catalogue); Japanese where the session names no language; English
// otherwise.
QString choose(const QStringList& desktop, const QStringList& catalogues);

// The languages with a catalogue in the program, such as "en".
QStringList catalogues();

// Speaks the language from now on: installs its catalogue, in place of the
// one before (none for Japanese). False, and Japanese, where it has none.
bool use(const QString& language);

// The language spoken now.
QString current();

// Speaks the language the desktop asks for (choose() over the system's
// languages); returns it.
QString useDesktop();

}  // namespace language
