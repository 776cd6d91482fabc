/*
 * Reads and writes the extra choices kept in brimvale.conf, an INI file beside system.txt, and
 * turns them into summary lines. ReadExtraSettings starts from the defaults of ExtraSettings and
 * replaces a value only when the file's value passes its check: a range, an absolute path, a plain
 * locale, a usable name pattern, a valid recipe id or a known word. WriteExtraSettings writes
 * every key back, with the metadata choice and the logo anchor as words. Those words come from
 * metadataWord and kAnchorWords, the same tables the reader matches against. The key constants are
 * shared by reading and writing, so both always use the same INI key for a value.
 */
#include "state/extrasettings.h"

#include "state/namepattern.h"
#include "state/recipe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <iterator>

namespace brimvale
{

namespace
{

// Each key is a "section/name" pair in the INI file. Renaming one moves the value for reading and
// writing alike, and a file that still holds the old key is then read with that value's default.
const QString kTrashKey = QStringLiteral("Modify/KeepReplacedInTrash");
const QString kNeverEnlargeKey = QStringLiteral("Size/NeverEnlarge");
const QString kNeverLargerKey = QStringLiteral("Size/NeverLarger");
const QString kMaxKbKey = QStringLiteral("Size/MaxKB");
const QString kSmallerPngKey = QStringLiteral("Png/Palette");
const QString kMetadataKey = QStringLiteral("Metadata/Keep");
const QString kKeepDatesKey = QStringLiteral("Files/KeepDates");
const QString kSubfoldersKey = QStringLiteral("Folder/IncludeSubfolders");
const QString kKeepStructureKey = QStringLiteral("Folder/KeepStructure");
const QString kLogoPathKey = QStringLiteral("Logo/Path");
const QString kLogoAnchorKey = QStringLiteral("Logo/Anchor");
const QString kLogoMarginKey = QStringLiteral("Logo/MarginPercent");
const QString kLogoSizeKey = QStringLiteral("Logo/SizePercent");
const QString kLogoOpacityKey = QStringLiteral("Logo/OpacityPercent");

// Indexed by int(LogoAnchor), so its order must match the enum's nine members, row by row:
// BottomRight is 8, "bottom-right".
constexpr const char* kAnchorWords[] = {"top-left", "top",         "top-right", "left",        "centre",
                                        "right",    "bottom-left", "bottom",    "bottom-right"};

// A whole number of the file in [low, high]; `fallback` for anything else.
int numberIn(const QSettings& file, const QString& key, int low, int high, int fallback)
{
    bool ok = false;
    // toInt fails on text such as "abc", and the fallback is then used even though value() found
    // the key.
    const int value = file.value(key, fallback).toInt(&ok);
    // For example, a margin of "60" against a high of 45 gives the fallback, which
    // ReadExtraSettings passes as the current default of 3.
    return ok && value >= low && value <= high ? value : fallback;
}
const QString kOutputFolderKey = QStringLiteral("Output/Folder");
const QString kLanguageKey = QStringLiteral("Interface/Language");
const QString kNamePatternKey = QStringLiteral("Output/NamePattern");
const QString kRecipeKey = QStringLiteral("Recipe/Id");

// The stored words for each metadata choice, as the command line spells them.
QString metadataWord(MetadataChoice choice)
{
    // NoLocation breaks out to the final return, so it gets "no-location". Any value outside the
    // three members gets the same word.
    switch (choice) {
    case MetadataChoice::KeepAll:
        return QStringLiteral("keep");
    case MetadataChoice::RemoveAll:
        return QStringLiteral("strip");
    case MetadataChoice::NoLocation:
        break;
    }
    return QStringLiteral("no-location");
}

} // namespace

QString LogoAnchorWord(LogoAnchor anchor)
{
    // int(anchor) indexes the table directly, so `anchor` must be one of the nine enum values.
    return QLatin1String(kAnchorWords[int(anchor)]);
}

std::optional<LogoAnchor> LogoAnchorOfWord(const QString& word)
{
    // Trimmed and lower-cased, so " Bottom-Right " matches. "center" is accepted as another
    // spelling, but LogoAnchorWord only ever writes "centre".
    const QString folded = word.trimmed().toLower();
    if (folded == QLatin1String("center"))
        return LogoAnchor::Centre;
    // The index found is the enum value, which relies on the table's order.
    for (int i = 0; i < int(std::size(kAnchorWords)); ++i) {
        if (folded == QLatin1String(kAnchorWords[i]))
            return LogoAnchor(i);
    }
    return std::nullopt;
}

bool IsPlainLocaleName(const QString& name)
{
    // Two or three lower-case letters, then optionally '_' and two upper-case letters. "de" and
    // "fr_CH" pass; "de-CH", "DE" and "de_ch" do not. The expression is static, so it is built
    // only once.
    static const QRegularExpression plain(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    return plain.match(name).hasMatch();
}

QString ExtraSettingsPath(const QString& settingsFile)
{
    // Uses the folder of the given path, whether or not that file exists: ".../cfg/system.txt"
    // gives ".../cfg/brimvale.conf".
    return QFileInfo(settingsFile).dir().filePath(QStringLiteral("brimvale.conf"));
}

ExtraSettings ReadExtraSettings(const QString& path)
{
    // Every field starts at its default, and an unreadable value leaves that default in place.
    ExtraSettings settings;
    // Only a regular file is read: QSettings would block on a FIFO of that name.
    if (!QFileInfo(path).isFile())
        return settings;
    QSettings file(path, QSettings::IniFormat);
    // The current default is passed as value()'s fallback, so a missing key leaves the field
    // unchanged.
    settings.keepReplacedInTrash = file.value(kTrashKey, settings.keepReplacedInTrash).toBool();
    settings.neverEnlarge = file.value(kNeverEnlargeKey, settings.neverEnlarge).toBool();
    settings.neverLarger = file.value(kNeverLargerKey, settings.neverLarger).toBool();
    settings.smallerPng = file.value(kSmallerPngKey, settings.smallerPng).toBool();
    bool ok = false;
    // Checked like numberIn, but anything bad becomes 0, no limit: "-5" or "2000000" both give 0.
    const int maxKb = file.value(kMaxKbKey, 0).toInt(&ok);
    settings.maxKb = ok && maxKb >= 0 && maxKb <= kMaxTargetKb ? maxKb : 0;
    // Only an absolute path: a relative one would depend on wherever the program was started.
    const QString outputFolder = file.value(kOutputFolderKey).toString();
    if (QDir::isAbsolutePath(outputFolder))
        settings.outputFolder = QDir::cleanPath(outputFolder);
    // Only a plain locale name ("de", "fr_CH"): anything else would make QLocale guess a language.
    const QString language = file.value(kLanguageKey).toString();
    if (IsPlainLocaleName(language))
        settings.language = language;
    // A pattern edited by hand into something unusable is not guessed at: the usual names instead.
    const QString namePattern = file.value(kNamePatternKey).toString();
    // The empty value passes, because NamePatternProblem accepts the empty pattern, and it stands
    // for the usual names.
    if (NamePatternProblem(namePattern).isEmpty())
        settings.namePattern = namePattern;
    const QString recipe = file.value(kRecipeKey).toString();
    if (ValidRecipeId(recipe))
        settings.recipe = recipe;
    const QString metadata = file.value(kMetadataKey).toString();
    // Only "keep" and "strip" change the choice. "no-location" and any other word leave the
    // default, NoLocation.
    for (MetadataChoice choice : {MetadataChoice::KeepAll, MetadataChoice::RemoveAll}) {
        if (metadata == metadataWord(choice))
            settings.metadata = choice;
    }
    settings.keepDates = file.value(kKeepDatesKey, settings.keepDates).toBool();
    settings.includeSubfolders = file.value(kSubfoldersKey, settings.includeSubfolders).toBool();
    settings.keepStructure = file.value(kKeepStructureKey, settings.keepStructure).toBool();
    LogoSettings& logo = settings.logo;
    // The logo path is taken as written, unchecked; an empty one leaves the logo off.
    logo.path = file.value(kLogoPathKey).toString();
    // An unknown or missing word keeps the default anchor, BottomRight.
    logo.anchor = LogoAnchorOfWord(file.value(kLogoAnchorKey).toString()).value_or(logo.anchor);
    logo.marginPercent = numberIn(file, kLogoMarginKey, 0, kMaxLogoMarginPercent, logo.marginPercent);
    // Out of range means outside the header's limits, so a size of 0 gives back the default of 20.
    logo.sizePercent =
        numberIn(file, kLogoSizeKey, kMinLogoSizePercent, kMaxLogoSizePercent, logo.sizePercent);
    logo.opacityPercent =
        numberIn(file, kLogoOpacityKey, kMinLogoOpacityPercent, kMaxLogoOpacityPercent, logo.opacityPercent);
    return settings;
}

bool WriteExtraSettings(const QString& path, const ExtraSettings& settings)
{
    // The result of mkpath is not checked. A write that then fails is reported through status()
    // after sync().
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings file(path, QSettings::IniFormat);
    file.setValue(kTrashKey, settings.keepReplacedInTrash);
    file.setValue(kNeverEnlargeKey, settings.neverEnlarge);
    file.setValue(kNeverLargerKey, settings.neverLarger);
    file.setValue(kSmallerPngKey, settings.smallerPng);
    file.setValue(kMaxKbKey, settings.maxKb);
    // NoLocation is written as "no-location". The reader maps that word to the default, so the
    // choice still round-trips.
    file.setValue(kMetadataKey, metadataWord(settings.metadata));
    file.setValue(kKeepDatesKey, settings.keepDates);
    file.setValue(kSubfoldersKey, settings.includeSubfolders);
    file.setValue(kKeepStructureKey, settings.keepStructure);
    file.setValue(kLogoPathKey, settings.logo.path);
    file.setValue(kLogoAnchorKey, LogoAnchorWord(settings.logo.anchor));
    file.setValue(kLogoMarginKey, settings.logo.marginPercent);
    file.setValue(kLogoSizeKey, settings.logo.sizePercent);
    file.setValue(kLogoOpacityKey, settings.logo.opacityPercent);
    file.setValue(kOutputFolderKey, settings.outputFolder);
    file.setValue(kLanguageKey, settings.language);
    file.setValue(kNamePatternKey, settings.namePattern);
    file.setValue(kRecipeKey, settings.recipe);
    // Flushes now, so that status() reports on this write rather than on a later one when `file`
    // is destroyed.
    file.sync();
    return file.status() == QSettings::NoError;
}

QStringList ExtraSettingsSummary(const ExtraSettings& settings)
{
    QStringList lines;
    // Each line appears only when its value differs from the default. keepReplacedInTrash defaults
    // to true, so its line shows when it is false.
    if (settings.neverEnlarge)
        lines << QCoreApplication::translate("SettingsSummary", "Never enlarge");
    if (settings.neverLarger)
        lines << QCoreApplication::translate("SettingsSummary", "Never larger than the original");
    if (settings.maxKb > 0)
        lines << QCoreApplication::translate("SettingsSummary", "At most %1 KB").arg(settings.maxKb);
    if (settings.smallerPng)
        lines << QCoreApplication::translate("SettingsSummary", "Smaller PNG, visually lossless");
    if (!settings.keepReplacedInTrash)
        lines << QCoreApplication::translate("SettingsSummary", "Replaced originals not kept in the Trash");
    // NoLocation is the default, so it adds no line.
    if (settings.metadata == MetadataChoice::KeepAll)
        lines << QCoreApplication::translate("SettingsSummary", "Metadata: all kept, location too");
    else if (settings.metadata == MetadataChoice::RemoveAll)
        lines << QCoreApplication::translate("SettingsSummary", "Metadata: all removed");
    if (settings.keepDates)
        lines << QCoreApplication::translate("SettingsSummary", "File dates kept");
    // keepStructure adds nothing without includeSubfolders, matching its meaning of "with them".
    if (settings.includeSubfolders && settings.keepStructure)
        lines << QCoreApplication::translate("SettingsSummary", "Subfolders included, folders kept");
    else if (settings.includeSubfolders)
        lines << QCoreApplication::translate("SettingsSummary", "Subfolders included");
    // Shows only the logo's file name, not its folder. The anchor, size, margin and opacity are
    // not summarised, and language has no line at all.
    if (settings.logo.isOn())
        lines << QCoreApplication::translate("SettingsSummary", "Logo: %1")
                     .arg(QFileInfo(settings.logo.path).fileName());
    if (!settings.outputFolder.isEmpty())
        lines << QCoreApplication::translate("SettingsSummary", "New files go to %1")
                     .arg(QDir::toNativeSeparators(settings.outputFolder));
    if (!settings.namePattern.isEmpty())
        lines << QCoreApplication::translate("SettingsSummary", "Names: %1").arg(settings.namePattern);
    // First, as it takes the place of the size, format and quality shown above it.
    if (!settings.recipe.isEmpty())
        lines.prepend(QCoreApplication::translate("SettingsSummary", "Recipe: %1").arg(settings.recipe));
    return lines;
}

} // namespace brimvale
