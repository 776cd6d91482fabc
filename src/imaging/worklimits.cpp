#include "imaging/worklimits.h"

#include <vips/vips8>

#include <QCoreApplication>

namespace brimvale
{

namespace
{

thread_local WorkLimits t_limits;
thread_local QString t_stoppedReason;
thread_local RefusalCode t_stoppedCode = RefusalCode::None;
thread_local qint64 t_memoryBase = 0; // libvips' tracked memory when the scope began

// What a computation watched by CopyMemoryWithinLimits checks as its strips are done. libvips reports
// progress on the thread that started the computation, but the limits are copied rather than read from
// that thread's storage, so a report from anywhere else still sees them.
struct Watch {
    WorkLimits limits;
    qint64 memoryBase = 0;
};

// Why work under `limits` must stop now; empty while it may go on.
Refusal reasonToStop(const WorkLimits& limits, qint64 memoryBase)
{
    if (limits.stop && limits.stop->load(std::memory_order_relaxed))
        return {RefusalCode::Stopped,
                QCoreApplication::translate("WorkLimits", "stopped before it was finished")};
    if (std::chrono::steady_clock::now() > limits.deadline)
        return {RefusalCode::TimeLimit,
                QCoreApplication::translate("WorkLimits", "took longer than %1 seconds; stopped")
                    .arg(limits.seconds)};
    if (limits.memoryBytes > 0 && qint64(vips_tracked_get_mem()) - memoryBase > limits.memoryBytes)
        return {RefusalCode::NeedsMemory,
                QCoreApplication::translate(
                    "WorkLimits", "needed more than the %1 MB of memory one picture may take; stopped")
                    .arg(limits.memoryBytes >> 20)};
    return {};
}

// libvips' "eval" signal, sent as the pixels are made. A killed image makes its next strip fail, which
// ends the whole computation with an error.
void onEval(VipsImage* image, VipsProgress*, gpointer data)
{
    const auto* watch = static_cast<const Watch*>(data);
    if (!reasonToStop(watch->limits, watch->memoryBase).isEmpty())
        vips_image_set_kill(image, TRUE);
}

} // namespace

WorkLimitsScope::WorkLimitsScope(const WorkLimits& limits)
    : m_previous(t_limits), m_previousReason(t_stoppedReason), m_previousCode(t_stoppedCode),
      m_previousBase(t_memoryBase)
{
    t_limits = limits;
    t_stoppedReason.clear();
    t_stoppedCode = RefusalCode::None;
    t_memoryBase = qint64(vips_tracked_get_mem());
}

WorkLimitsScope::~WorkLimitsScope()
{
    t_limits = m_previous;
    t_stoppedReason = m_previousReason;
    t_stoppedCode = m_previousCode;
    t_memoryBase = m_previousBase;
}

void CheckWorkLimits()
{
    if (WorkLimitsReached())
        throw vips::VError(t_stoppedReason.toStdString());
}

bool WorkLimitsReached()
{
    const Refusal reason = reasonToStop(t_limits, t_memoryBase);
    if (reason.isEmpty())
        return false;
    t_stoppedReason = reason.words;
    t_stoppedCode = reason.code;
    return true;
}

vips::VImage CopyMemoryWithinLimits(const vips::VImage& image)
{
    CheckWorkLimits();
    switch (image.get_image()->dtype) {
    case VIPS_IMAGE_SETBUF:
    case VIPS_IMAGE_SETBUF_FOREIGN:
    case VIPS_IMAGE_MMAPIN:
    case VIPS_IMAGE_MMAPINRW:
        return image.copy_memory(); // already made: nothing to compute, nothing to copy
    default:
        break;
    }
    // A header of our own to watch: progress reports on `image` itself would reach whoever else holds it.
    vips::VImage watched = image.copy();
    VipsImage* raw = watched.get_image();
    vips_image_set_progress(raw, TRUE);
    g_signal_connect_data(
        raw, "eval", G_CALLBACK(onEval), new Watch{t_limits, t_memoryBase},
        [](gpointer data, GClosure*) { delete static_cast<Watch*>(data); }, GConnectFlags(0));
    try {
        vips::VImage done = watched.copy_memory();
        // The copy's header names `watched` as where progress goes, and `watched` is gone when this
        // returns; later work on the copy must not report to it.
        done.get_image()->progress_signal = nullptr;
        return done;
    } catch (const vips::VError&) {
        CheckWorkLimits(); // stopped on purpose: say why
        throw;
    }
}

QString WorkStoppedReason()
{
    return t_stoppedReason;
}

RefusalCode WorkStoppedCode()
{
    return t_stoppedCode;
}

} // namespace brimvale
