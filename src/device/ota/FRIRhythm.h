#pragma once

#include <QObject>
#include <functional>

class QTimer;

// A beats timer: each beats() postpones the "break" by one interval; beatsOver() ends it until
// beatsRestart().
class FRIRhythm : public QObject
{
    Q_OBJECT
public:
    using BeatsBlock = std::function<void(QTimer *timer)>;

    explicit FRIRhythm(QObject *parent = nullptr);

    int beatsInterval() const { return m_beatsInterval; }
    // Whole seconds; 3 at first.
    void setBeatsInterval(int seconds) { m_beatsInterval = seconds; }
    bool isOver() const { return m_isOver; }
    QTimer *beatsTimer() const { return m_beatsTimer; }

    void setBlockOnBeatsBreak(BeatsBlock block) { m_blockOnBeatsBreak = std::move(block); }
    void setBlockOnBeatsOver(BeatsBlock block) { m_blockOnBeatsOver = std::move(block); }

    void beats();
    void beatsBreak();
    void beatsOver();
    void beatsRestart();

private:
    int m_beatsInterval = 3;
    bool m_isOver = false;
    QTimer *m_beatsTimer = nullptr;
    BeatsBlock m_blockOnBeatsBreak;
    BeatsBlock m_blockOnBeatsOver;
};
