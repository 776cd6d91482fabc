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
void ReadSettingsText(const QByteArray& text, SharedState& state);

// Reads the file at `path` into the state. Returns false when there is no readable file; the state is
// then unchanged.
bool ReadSettingsFile(const QString& path, SharedState& state);

// The nine CR LF lines of the file for these choices.
QByteArray SettingsText(const SettingsToSave& settings);

// Replaces the file at `path` (creating its folder when needed) with SettingsText. The old file stays
// intact when the write fails.
SaveResult WriteSettingsFile(const QString& path, const SettingsToSave& settings);

// Working defaults for a first run without a settings file: an e-mail size, quality 75, new files,
// aspect kept. Nothing is written until the user confirms the options dialog.
void ApplyFirstRunDefaults(SharedState& state);

} // namespace brimvale
