/*
 * Holds the bodies of two fuzz targets and the setup they share. Initialize must run first: it
 * creates a QCoreApplication if none exists, starts libvips with one worker thread and makes the
 * scratch folder that ConvertBytes writes into. SettingsText only feeds the bytes to the settings
 * reader and leaves any trouble to crash or to be caught by a sanitizer. ConvertBytes writes the
 * bytes to a fixed input file, converts it to a fixed JPEG name, and aborts whenever the reported
 * outcome disagrees with what is on disk, so libFuzzer keeps that input as a finding.
 */
#include "fuzztargets.h"

#include "convert/conversion.h"
#include "imaging/imageload.h"
#include "state/settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace brimvale::fuzz
{

namespace
{

// Created by Initialize and reused by every ConvertBytes call, each of which overwrites the same
// two files inside it.
std::unique_ptr<QTemporaryDir> g_scratch;

// Aborting turns a broken rule into a crash, which libFuzzer reports together with the input that
// caused it.
[[noreturn]] void broken(const char* what)
{
    std::fprintf(stderr, "fuzz target: %s\n", what);
    std::abort();
}

} // namespace

void Initialize(const char* argv0)
{
    // Static because QCoreApplication keeps references to argc and argv for its whole life; locals
    // would dangle once Initialize returns.
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(argv0), nullptr};
    // A replaying test may already have made an application object, and a second one is not
    // created.
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv); // lives as long as the process
    InitImagingLibrary(argv0);
    // As in the batch's workers: one thread per pipeline.
    vips_concurrency_set(1);
    // If the folder cannot be made, no conversion can run, so the run stops at once instead of
    // failing on every input.
    g_scratch = std::make_unique<QTemporaryDir>();
    if (!g_scratch->isValid())
        broken("no scratch folder");
}

int SettingsText(const uint8_t* data, size_t size)
{
    // A fresh state for each input, so settings read from one input never carry over into the
    // next.
    SharedState state;
    ReadSettingsText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), state);
    return 0;
}

int ConvertBytes(const uint8_t* data, size_t size)
{
    const QDir dir(g_scratch->path());
    const QString source = dir.filePath(QStringLiteral("input"));
    const QString target = dir.filePath(QStringLiteral("output.jpg"));
    // The old output goes first so that a file left by the previous input cannot pass for this
    // conversion's result in the checks below.
    QFile::remove(target);
    {
        QFile file(source);
        // A short write would convert different bytes than libFuzzer recorded, so the run aborts
        // rather than go on.
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            broken("cannot write the input");
    }
    // Only the width is set, with the aspect kept, so each input is shrunk to a small picture and
    // stays quick to encode.
    ConversionSettings settings;
    settings.width = 48;
    settings.keepAspect = true;
    // Small enough that an honest but large picture does not pass for a hang.
    settings.policy.maxPixels = 4'000'000;
    const FileOutcome outcome = ConvertFile(source, target, settings, true);
    // libvips keeps its error text across calls; clearing it stops one input's messages from
    // piling up into the next.
    vips_error_clear();
    const QFileInfo written(target);
    // The written flag has to agree with the file's existence both ways: claimed and missing, or
    // denied and present, both abort.
    if (outcome.written != written.exists())
        broken("the outcome does not match the disk");
    // A written outcome also needs a non-empty file and a non-empty reported size.
    if (outcome.written && (written.size() == 0 || outcome.size.isEmpty()))
        broken("an empty picture was reported as written");
    // A refusal has to carry a reason for the user to read.
    if (!outcome.written && outcome.reason.isEmpty())
        broken("a refusal without a reason");
    // Any file whose name contains ".brimvale-" counts as a leftover temporary; Hidden is included
    // so names that start with a dot are listed too.
    if (dir.entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".brimvale-")).size() != 0)
        broken("a temporary file was left");
    return 0;
}

} // namespace brimvale::fuzz
