#pragma once

#include "imaging/refusalcode.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <vips/vips8>

namespace brimvale
{

// What the work on one file may take: a moment it must be done by, and a flag by which the one who
// started it (a stopped batch, a termination request) asks it to stop. The decoding checks them between
// strips and pages, so a file of thousands of pages or a huge one stops within moments, and nothing is
// written for it.
struct WorkLimits {
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    const std::atomic<bool>* stop = nullptr;
    int seconds = 0; // the time the deadline gives, for the reason
    // How much libvips' own allocations (pictures in memory, strip buffers) may grow from the start of
    // the scope: a file whose header understated it is stopped rather than take the machine's memory.
    // Counted for the whole process, so it is set to what all the files in progress may take. 0: no cap.
    qint64 memoryBytes = 0;
};

// The limits of the calling thread's work for the lifetime of the scope (the ones before come back after).
class WorkLimitsScope
{
  public:
    explicit WorkLimitsScope(const WorkLimits& limits);
    ~WorkLimitsScope();
    WorkLimitsScope(const WorkLimitsScope&) = delete;
    WorkLimitsScope& operator=(const WorkLimitsScope&) = delete;

  private:
    WorkLimits m_previous;
    QString m_previousReason;
    RefusalCode m_previousCode;
    qint64 m_previousBase = 0;
};

// Throws vips::VError when the calling thread's work is past its deadline, asked to stop or past its
// memory, after noting why (WorkStoppedReason).
void CheckWorkLimits();

// True when the calling thread's work is past its deadline, asked to stop or past its memory (and notes
// why, as CheckWorkLimits does), for code that must not throw: a C callback.
bool WorkLimitsReached();

// Why the calling thread's work was stopped within the current scope; empty when it was not.
QString WorkStoppedReason();

// The same reason for scripts; None when the work was not stopped.
RefusalCode WorkStoppedCode();

// `image` computed into memory on libvips' thread pool, the way copy_memory() does, but stopped within a
// few strips once the calling thread's work limits are reached (a stop asked for from another thread, a
// deadline): throws vips::VError then, with WorkStoppedReason() set. A long effect on a big picture ends
// at once instead of running to its end for nobody.
vips::VImage CopyMemoryWithinLimits(const vips::VImage& image);

} // namespace brimvale
