#include "platform/linux/FontConfigWarmUp.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

FontConfigWarmUp::FontConfigWarmUp()
    : m_thread([this] { run(); })
{}

FontConfigWarmUp::~FontConfigWarmUp()
{
    finish();
}

void FontConfigWarmUp::applicationReady()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_next == Next::Wait)
            m_next = Next::QtFonts;
    }
    m_changed.notify_one();
}

void FontConfigWarmUp::finish()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_next == Next::Wait)
            m_next = Next::Stop;
    }
    m_changed.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void FontConfigWarmUp::run()
{
    FcInit();
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_next != Next::Wait; });
        if (m_next != Next::QtFonts || !QGuiApplication::instance())
            return;
    }
    // Builds Qt's font list and finds the interface font's fallbacks (both shared with the main
    // thread), and brings the text code in from the libraries on the way.
    QFontDatabase::families();
    QFontMetrics(QGuiApplication::font()).height();
}
