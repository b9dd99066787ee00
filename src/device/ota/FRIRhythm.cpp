#include "device/ota/FRIRhythm.h"

#include <QDateTime>
#include <QTimer>
#include <QtDebug>

namespace {
QString now()
{
    return QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
}
} // namespace

FRIRhythm::FRIRhythm(QObject *parent)
    : QObject(parent)
{}

void FRIRhythm::beats()
{
    if (m_isOver) {
        qInfo().noquote() << ">>>beats isOver";
        return;
    }
    qInfo().noquote() << ">>>beats at :" + now();
    if (!m_beatsTimer) {
        m_beatsTimer = new QTimer(this);
        connect(m_beatsTimer, &QTimer::timeout, this, &FRIRhythm::beatsBreak);
    }
    // Starting again moves the next firing to one interval from now.
    m_beatsTimer->start(m_beatsInterval * 1000);
}

void FRIRhythm::beatsBreak()
{
    qInfo().noquote() << ">>>beatsBreak :" + now();
    if (m_beatsTimer)
        m_beatsTimer->stop();
    if (m_blockOnBeatsBreak)
        m_blockOnBeatsBreak(m_beatsTimer);
}

void FRIRhythm::beatsOver()
{
    qInfo().noquote() << ">>>beatsOver :" + now();
    if (m_beatsTimer)
        m_beatsTimer->stop();
    m_isOver = true;
    if (m_blockOnBeatsOver)
        m_blockOnBeatsOver(m_beatsTimer);
}

void FRIRhythm::beatsRestart()
{
    qInfo().noquote() << ">>>beatsRestart :" + now();
    m_isOver = false;
    beats();
}
