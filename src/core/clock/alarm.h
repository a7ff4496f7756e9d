#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <vector>

namespace Korvane {

class CManualClock;

// A timer on real time or on a clock moved by hand. The owners of pauses, pacing and
// animations keep theirs in one of these, so that a test can say "two seconds pass" and see
// what falls due, instead of waiting two seconds and hoping nothing else was slow.
class CAlarm : public QObject {
    Q_OBJECT
  public:
    explicit CAlarm(QObject* parent = nullptr);
    ~CAlarm() override;

    void SetSingleShot(bool singleShot);
    // Real time only: fires no earlier than asked (the pauses a device needs).
    void SetPrecise(bool precise);
    void SetInterval(int ms);
    int IntervalMs() const { return m_intervalMs; }

    void Start(int ms);
    void Start() { Start(m_intervalMs); }
    void Stop();
    bool IsActive() const;

    // The time this alarm runs on, in ms: the hand-driven clock's, or a monotonic real one.
    qint64 NowMs() const;

    // Time from now on is the clock's; null gives real time back. An armed alarm is armed
    // again for its whole interval on the new time.
    void UseClock(CManualClock* clock);

  signals:
    void timeout();

  private:
    friend class CManualClock;
    void FireFromClock();

    QTimer m_timer;
    QPointer<CManualClock> m_clock;
    int m_intervalMs = 0;
    bool m_singleShot = false;
    bool m_armed = false; // on the hand-driven clock
    qint64 m_dueMs = 0;
    quint64 m_order = 0; // alarms due at one moment fire in the order they were armed
};

// Time that moves only when told: alarms bound to it fire, in the order they fall due, while
// Advance passes their time. Nothing fires from the event loop.
class CManualClock : public QObject {
    Q_OBJECT
  public:
    explicit CManualClock(QObject* parent = nullptr);
    ~CManualClock() override;

    qint64 NowMs() const { return m_nowMs; }
    // Moves time on by ms; every alarm falling due meanwhile fires at its moment (one armed by
    // a handler too, if it falls due before the end).
    void Advance(qint64 ms);
    // Moves time to the next alarm due and fires it (and any due at the same moment); false
    // when no alarm is armed.
    bool AdvanceToNext();
    // How long until the next alarm falls due; -1 when none is armed.
    qint64 NextDueInMs() const;
    int ArmedCount() const;

  private:
    friend class CAlarm;
    void Arm(CAlarm* alarm);
    void Forget(CAlarm* alarm);
    CAlarm* NextDue() const;

    qint64 m_nowMs = 0;
    quint64 m_nextOrder = 0;
    std::vector<CAlarm*> m_alarms; // bound to this clock, armed or not
};

} // namespace Korvane
