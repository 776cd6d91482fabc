#pragma once

#include "convert/conversion.h"

#include <QString>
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

} // namespace brimvale
