#include "core/clock/alarm.h"

#include <QDeadlineTimer>

#include <algorithm>

namespace Korvane {

CAlarm::CAlarm(QObject* parent) : QObject(parent) {
    connect(&m_timer, &QTimer::timeout, this, &CAlarm::timeout);
}

CAlarm::~CAlarm() {
    if (m_clock)
        m_clock->Forget(this);
}

void CAlarm::SetSingleShot(bool singleShot) {
    m_singleShot = singleShot;
    m_timer.setSingleShot(singleShot);
}

void CAlarm::SetPrecise(bool precise) {
    m_timer.setTimerType(precise ? Qt::PreciseTimer : Qt::CoarseTimer);
}

void CAlarm::SetInterval(int ms) {
    m_intervalMs = std::max(ms, 0);
    m_timer.setInterval(m_intervalMs);
}

void CAlarm::Start(int ms) {
    m_intervalMs = std::max(ms, 0);
    if (m_clock) {
        m_clock->Arm(this);
        return;
    }
    m_timer.start(m_intervalMs);
}

void CAlarm::Stop() {
    m_timer.stop();
    m_armed = false;
}

bool CAlarm::IsActive() const {
    return m_clock ? m_armed : m_timer.isActive();
}

qint64 CAlarm::NowMs() const {
    if (m_clock)
        return m_clock->NowMs();
    return QDeadlineTimer::current(Qt::PreciseTimer).deadline();
}

void CAlarm::UseClock(CManualClock* clock) {
    if (clock == m_clock)
        return;
    const bool active = IsActive();
    Stop();
    if (m_clock)
        m_clock->Forget(this);
    m_clock = clock;
    if (m_clock)
        m_clock->m_alarms.push_back(this);
    if (active)
        Start(m_intervalMs);
}

void CAlarm::FireFromClock() {
    if (m_singleShot)
        m_armed = false;
    else
        m_clock->Arm(this); // the next period, counted from this one's moment
    emit timeout();
}

CManualClock::CManualClock(QObject* parent) : QObject(parent) {}

CManualClock::~CManualClock() {
    // The alarms go back to real time, disarmed: nothing fires from a clock that is gone.
    for (CAlarm* alarm : std::exchange(m_alarms, {})) {
        alarm->m_armed = false;
        alarm->m_clock = nullptr;
    }
}

void CManualClock::Arm(CAlarm* alarm) {
    // A repeating alarm fired by the clock keeps its rhythm: its next moment is a period after
    // the one it fired at, which is now.
    alarm->m_armed = true;
    alarm->m_dueMs = m_nowMs + alarm->m_intervalMs;
    alarm->m_order = m_nextOrder++;
}

void CManualClock::Forget(CAlarm* alarm) {
    std::erase(m_alarms, alarm);
}

CAlarm* CManualClock::NextDue() const {
    CAlarm* next = nullptr;
    for (CAlarm* alarm : m_alarms) {
        if (!alarm->m_armed)
            continue;
        if (!next || alarm->m_dueMs < next->m_dueMs ||
            (alarm->m_dueMs == next->m_dueMs && alarm->m_order < next->m_order))
            next = alarm;
    }
    return next;
}

qint64 CManualClock::NextDueInMs() const {
    const CAlarm* next = NextDue();
    return next ? next->m_dueMs - m_nowMs : -1;
}

int CManualClock::ArmedCount() const {
    return int(std::count_if(m_alarms.begin(), m_alarms.end(),
                             [](const CAlarm* a) { return a->m_armed; }));
}

void CManualClock::Advance(qint64 ms) {
    const qint64 end = m_nowMs + std::max<qint64>(ms, 0);
    // A repeating alarm of period 0 would fire for ever: it fires once per moment.
    for (;;) {
        CAlarm* next = NextDue();
        if (!next || next->m_dueMs > end)
            break;
        m_nowMs = next->m_dueMs;
        const QPointer<CAlarm> guard(next);
        next->FireFromClock();
        if (guard && guard->m_armed && guard->m_dueMs == m_nowMs && !guard->m_singleShot)
            break; // a period of 0: the rest of this moment belongs to the caller
    }
    m_nowMs = std::max(m_nowMs, end);
}

bool CManualClock::AdvanceToNext() {
    const qint64 in = NextDueInMs();
    if (in < 0)
        return false;
    Advance(in);
    return true;
}

} // namespace Korvane
