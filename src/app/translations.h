#pragma once

#include <QLocale>
#include <QString>

namespace brimvale
{

// Loads the program's own texts and Qt's (its buttons and dialogs) in the language of `localeName` ("de",
// "fr_CH"; empty for the user's locale, from LANGUAGE, LC_ALL, LC_MESSAGES and LANG as usual), before the
// first window. The locale also becomes the default for numbers and dates. English, or a language the
// program has no texts for, keeps the source texts. Call once the application object exists. Returns the
// locale in use.
QLocale InstallTranslations(const QString& localeName = QString());

// The languages the program's texts come in, as locale names ("de", "fr"), English first.
QStringList AvailableLanguages();

} // namespace brimvale
