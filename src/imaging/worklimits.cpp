#include "imaging/worklimits.h"

#include <vips/vips8>

namespace brimvale
{

namespace
{

thread_local WorkLimits t_limits;
thread_local QString t_stoppedReason;

} // namespace

WorkLimitsScope::WorkLimitsScope(const WorkLimits& limits)
    : m_previous(t_limits), m_previousReason(t_stoppedReason)
{
    t_limits = limits;
    t_stoppedReason.clear();
}

WorkLimitsScope::~WorkLimitsScope()
{
    t_limits = m_previous;
    t_stoppedReason = m_previousReason;
}

void CheckWorkLimits()
{
    if (t_limits.stop && t_limits.stop->load(std::memory_order_relaxed))
        t_stoppedReason = QStringLiteral("stopped before it was finished");
    else if (std::chrono::steady_clock::now() > t_limits.deadline)
        t_stoppedReason = QStringLiteral("took longer than %1 seconds; stopped").arg(t_limits.seconds);
    else
        return;
    throw vips::VError(t_stoppedReason.toStdString());
}

QString WorkStoppedReason()
{
    return t_stoppedReason;
}

} // namespace brimvale
