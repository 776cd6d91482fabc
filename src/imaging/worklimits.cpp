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
    if (t_limits.stop && t_limits.stop->load(std::memory_order_relaxed)) {
        t_stoppedReason = QCoreApplication::translate("WorkLimits", "stopped before it was finished");
        t_stoppedCode = RefusalCode::Stopped;
    } else if (std::chrono::steady_clock::now() > t_limits.deadline) {
        t_stoppedReason = QCoreApplication::translate("WorkLimits", "took longer than %1 seconds; stopped")
                              .arg(t_limits.seconds);
        t_stoppedCode = RefusalCode::TimeLimit;
    } else if (t_limits.memoryBytes > 0 &&
               qint64(vips_tracked_get_mem()) - t_memoryBase > t_limits.memoryBytes) {
        t_stoppedReason =
            QCoreApplication::translate("WorkLimits",
                                        "needed more than the %1 MB of memory one picture may take; stopped")
                .arg(t_limits.memoryBytes >> 20);
        t_stoppedCode = RefusalCode::NeedsMemory;
    } else {
        return;
    }
    throw vips::VError(t_stoppedReason.toStdString());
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
