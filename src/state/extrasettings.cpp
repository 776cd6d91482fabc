#include "state/extrasettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace brimvale
{

namespace
{

const QString kTrashKey = QStringLiteral("Modify/KeepReplacedInTrash");
const QString kNeverEnlargeKey = QStringLiteral("Size/NeverEnlarge");
const QString kNeverLargerKey = QStringLiteral("Size/NeverLarger");
const QString kMaxKbKey = QStringLiteral("Size/MaxKB");
const QString kMetadataKey = QStringLiteral("Metadata/Keep");

// The stored words for each metadata choice, as the command line spells them.
QString metadataWord(MetadataChoice choice)
{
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

QString ExtraSettingsPath(const QString& settingsFile)
{
    return QFileInfo(settingsFile).dir().filePath(QStringLiteral("brimvale.conf"));
}

ExtraSettings ReadExtraSettings(const QString& path)
{
    ExtraSettings settings;
    // Only a regular file is read: QSettings would block on a FIFO of that name.
    if (!QFileInfo(path).isFile())
        return settings;
    QSettings file(path, QSettings::IniFormat);
    settings.keepReplacedInTrash = file.value(kTrashKey, settings.keepReplacedInTrash).toBool();
    settings.neverEnlarge = file.value(kNeverEnlargeKey, settings.neverEnlarge).toBool();
    settings.neverLarger = file.value(kNeverLargerKey, settings.neverLarger).toBool();
    bool ok = false;
    const int maxKb = file.value(kMaxKbKey, 0).toInt(&ok);
    settings.maxKb = ok && maxKb >= 0 && maxKb <= kMaxTargetKb ? maxKb : 0;
    const QString metadata = file.value(kMetadataKey).toString();
    for (MetadataChoice choice : {MetadataChoice::KeepAll, MetadataChoice::RemoveAll}) {
        if (metadata == metadataWord(choice))
            settings.metadata = choice;
    }
    return settings;
}

bool WriteExtraSettings(const QString& path, const ExtraSettings& settings)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings file(path, QSettings::IniFormat);
    file.setValue(kTrashKey, settings.keepReplacedInTrash);
    file.setValue(kNeverEnlargeKey, settings.neverEnlarge);
    file.setValue(kNeverLargerKey, settings.neverLarger);
    file.setValue(kMaxKbKey, settings.maxKb);
    file.setValue(kMetadataKey, metadataWord(settings.metadata));
    file.sync();
    return file.status() == QSettings::NoError;
}

QStringList ExtraSettingsSummary(const ExtraSettings& settings)
{
    QStringList lines;
    if (settings.neverEnlarge)
        lines << QStringLiteral("Never enlarge");
    if (settings.neverLarger)
        lines << QStringLiteral("Never larger than the original");
    if (settings.maxKb > 0)
        lines << QStringLiteral("At most %1 KB").arg(settings.maxKb);
    if (!settings.keepReplacedInTrash)
        lines << QStringLiteral("Replaced originals not kept in the Trash");
    if (settings.metadata == MetadataChoice::KeepAll)
        lines << QStringLiteral("Metadata: all kept, location too");
    else if (settings.metadata == MetadataChoice::RemoveAll)
        lines << QStringLiteral("Metadata: all removed");
    return lines;
}

} // namespace brimvale
