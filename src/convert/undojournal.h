#pragma once

#include "convert/conversion.h"

#include <QString>
#include <QStringList>

namespace brimvale
{

// The journal of the last run that replaced originals, in `dataFolder` (the cache folder, or the
// program's own folder for a copy run from there).
QString UndoJournalPath(const QString& dataFolder);

// Records, one line per file as each is done, which originals a run replaced and where their old bytes
// are kept, so the run can be taken back even when it was interrupted. Starting one replaces the last
// run's journal.
class UndoJournal
{
  public:
    explicit UndoJournal(QString path);

    // Notes a file whose original was replaced with its old bytes kept in the Trash; others are passed
    // over. False when the journal cannot be written.
    bool record(const FileOutcome& outcome);
    // Files recorded so far.
    int entries() const { return m_entries; }
    const QString& path() const { return m_path; }

  private:
    QString m_path;
    int m_entries = 0;
};

struct UndoReport {
    bool found = false;    // there was a run to take back
    int restored = 0;      // originals put back
    QStringList leftAlone; // "<path>: <reason>" for each file left as it is
};

// Takes back the run of the journal at `path`: each original recorded there goes back to its place,
// replacing the picture written over it (which goes to the Trash in turn, so nothing is lost). A file
// changed since the run, or whose original is no longer in the Trash, is left alone and named. At every
// moment the path holds one whole picture. The journal is removed afterwards.
UndoReport UndoLastRun(const QString& path);

} // namespace brimvale
