#pragma once

#include "convert/conversion.h"
#include "convert/undojournal.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace brimvale
{

// Who is told what became of a file; each has its own shape of sentence.
enum class OutcomeReader {
    ResultsList, // the results window's list after a folder batch: "<name>: ..." lines
    Window,      // the main window after one picture: the reason in its status line, a message box
    Terminal,    // the command line's standard error: "<path>: ..." lines, the path where the trouble is
};

// What is said of one file; each sentence is empty when there is nothing of its kind to say.
struct OutcomeSentences {
    QString failure; // why nothing was written
    QString dropped; // what of the source the written file could not hold
    QString note;    // anything else the reader is told of a converted file
};

// The sentences for `outcome` as `reader` shows them, every file named through `nameOf` (a path within the
// batch folder, a file name, a printable path). A file that was ready but could not be written is named
// with its output, where the trouble is, unless the output is the source itself. With `libraryWords` a
// failure adds the image library's own words, when there are any.
OutcomeSentences DescribeOutcome(const FileOutcome& outcome, OutcomeReader reader,
                                 const std::function<QString(const QString&)>& nameOf,
                                 bool libraryWords = false);

// What an undo did, in sentences: how many originals were put back and how many files made beside their
// originals went to the Trash (each only when the run had any), without the files left alone.
QStringList UndoSummary(const UndoReport& report);

// The whole message after an undo, for a window: the summary and each file left alone, or why nothing
// was put back (no run to take back, a journal refused).
QString UndoMessage(const UndoReport& report);

} // namespace brimvale
