#pragma once

#include "convert/conversion.h"

#include <QString>
#include <QStringList>

namespace brimvale
{

// Records, one line per file as each is done, which originals a run replaced, where their old bytes are
// kept and what exactly the run wrote (identity and checksum of both), so the run can be taken back even
// when it was interrupted, and undo touches nothing but those very files. Each run that replaces something
// gets a journal of its own in `folder` (the user's own cache, created private); the last few runs are kept,
// so a later run that replaces nothing, or one running at the same time, never takes an earlier run's undo
// away. The journal file is only made when the first original is replaced.
class UndoJournal
{
  public:
    explicit UndoJournal(QString folder);

    // Notes a file that replaced another (its original, or a file already at a new file's name) whose
    // old bytes are kept in the Trash, and a file written beside an original that stays (a HEIC's JPEG in
    // modify mode); others are passed over. False when the journal cannot be written.
    bool record(const FileOutcome& outcome);
    // Files recorded so far.
    int entries() const { return m_entries; }
    // The journal's file; empty until something was recorded.
    const QString& path() const { return m_path; }

  private:
    QString m_folder;
    QString m_path;
    int m_entries = 0;
};

// How many runs' journals are kept.
inline constexpr int kKeptUndoRuns = 5;

// The journal of the latest run in `folder` that replaced originals and was not taken back; empty when
// there is none.
QString LastUndoableRun(const QString& folder);

struct UndoReport {
    bool found = false;    // there was a run to take back
    QString problem;       // why the journal was not read, when it was refused
    int restored = 0;      // originals put back
    int created = 0;       // files the run made beside their originals (a HEIC's JPEG), taken back or not
    int removed = 0;       // of those, the ones moved to the Trash
    QStringList leftAlone; // "<path>: <reason>" for each file left as it is
};

// Takes back the run of the journal at `path`: each file the run made beside an original of another type
// goes to the Trash, and each original recorded there goes back to its place,
// replacing the picture written over it (which goes to the Trash in turn, so nothing is lost), with its
// mode, owner (where allowed) and times. Only a journal that is a regular file of the user's own, written
// by no one else (not group- or world-writable) and of a sane size is read, and only files the run
// wrote are touched: the picture at the path must still be the one written (identity and checksum),
// and the original must still be the very file kept in the Trash the program uses for that path. Every
// other line is left alone and named. At every moment the path holds one whole picture. The journal is
// removed afterwards.
UndoReport UndoLastRun(const QString& path);

} // namespace brimvale
