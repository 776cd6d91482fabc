#include "app/translations.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QTranslator>

namespace brimvale
{

namespace
{

// The translators live as long as the program; a second call replaces the first call's ones.
QTranslator* g_ownTexts = nullptr;
QTranslator* g_qtTexts = nullptr;

void replaceTranslator(QTranslator*& slot, QTranslator* loaded)
{
    if (slot != nullptr) {
        QCoreApplication::removeTranslator(slot);
        delete slot;
    }
    slot = loaded;
    if (slot != nullptr)
        QCoreApplication::installTranslator(slot);
}

} // namespace

QLocale InstallTranslations(const QString& localeName)
{
    const QLocale locale = localeName.isEmpty() ? QLocale::system() : QLocale(localeName);
    QLocale::setDefault(locale);

    auto* own = new QTranslator;
    // QTranslator walks the locale's UI languages ("de-CH", "de") and takes the first it has.
    if (!own->load(locale, QStringLiteral("brimvale"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        delete own;
        own = nullptr;
    }
    replaceTranslator(g_ownTexts, own);

    auto* qt = new QTranslator;
    if (!qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        qt = nullptr;
    }
    replaceTranslator(g_qtTexts, qt);
    return locale;
}

QStringList AvailableLanguages()
{
    QStringList languages{QStringLiteral("en")};
    QDirIterator files(QStringLiteral(":/i18n"), {QStringLiteral("brimvale_*.qm")});
    QStringList found;
    while (files.hasNext()) {
        const QString name = files.next().section(QLatin1Char('/'), -1);
        found << name.mid(int(qstrlen("brimvale_")), name.size() - int(qstrlen("brimvale_")) - 3);
    }
    found.sort();
    return languages + found;
}

} // namespace brimvale
