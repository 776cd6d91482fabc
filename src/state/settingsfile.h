#pragma once

#include "state/sharedstate.h"

#include <QByteArray>
#include <QString>

namespace brimvale
{

// The choices the options dialog confirms, as they are written to system.txt.
struct SettingsToSave {
    Value NewWidth;
    Value NewHeight;
    QString SizeCaption; // the size list's text when the dialog is confirmed
    QString ModifyFlag;
    QString Quality;
    bool KeepAspectTicked = true;
};

struct SaveResult {
    bool ok = false;
    QString error; // a sentence for the user when ok is false
};

// Applies the records of a settings file's text to the state. Foreign lines are passed over one at a
// time; a repeated record wins over an earlier one; a record cut off by the end of the text changes nothing.
// Returns how many whole records (size, new-or-modify, quality, aspect) the text held.
int ReadSettingsText(const QByteArray& text, SharedState& state);

// The largest settings file read. The file holds nine short lines, well under a kilobyte even with a
// long caption; the cap leaves room for hand edits while a file that is no settings file (a sparse file
// of gigabytes, a picture named system.txt) is refused before any of it is read.
inline constexpr qint64 kMaxSettingsFileBytes = 64 * 1024;

// What reading a settings file found.
struct SettingsFileRead {
    bool found = false; // something is at the path (false: a first run, no file yet)
    bool ok = false;    // the file was read and its records applied
    int records = 0;    // whole records it held (see ReadSettingsText)
    QString error;      // why it was not read, in plain words, when found but not ok
};

// Reads the file at `path` into the state. Only a regular file of at most kMaxSettingsFileBytes is
// read: a FIFO (which would wait for a writer), a device (/dev/zero never ends) or a larger file is
// refused before a byte of it is read. When nothing is read the state is unchanged.
SettingsFileRead ReadSettingsFileChecked(const QString& path, SharedState& state);

// ReadSettingsFileChecked(path, state).ok: false when there is no readable settings file; the state is
// then unchanged.
bool ReadSettingsFile(const QString& path, SharedState& state);

// The stored settings as every part of the program starts from them: the records of the settings file
// at `path` over a kept aspect (a file without the aspect record keeps it), the first-run defaults when
// that file cannot be read, and the choices of brimvale.conf beside it. The window and the command line
// both read through here, so a stored value means the same to both. Returns what reading the settings file
// found, for a caller that must not go on with a damaged one.
SettingsFileRead ReadStoredSettings(const QString& path, SharedState& state);

// The nine CR LF lines of the file for these choices.
QByteArray SettingsText(const SettingsToSave& settings);

// Replaces the file at `path` (creating its folder when needed) with SettingsText. The old file stays
// intact when the write fails.
SaveResult WriteSettingsFile(const QString& path, const SettingsToSave& settings);

// Working defaults for a first run without a settings file: an e-mail size, quality 75, new files,
// aspect kept. Nothing is written until the user confirms the options dialog.
void ApplyFirstRunDefaults(SharedState& state);

} // namespace brimvale
