#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// The first text the window lays out waits for fontconfig to read its configuration and its font
// caches, some 10 ms, and then for Qt to build its list of the system's fonts from them and open
// the interface font, a few ms more. A warm-up made in main() before the application object does
// the first on a thread of its own while the application object connects to the display; once
// told the application object exists, the same thread has Qt build its font list and measure the
// interface font while the launch makes the window's first pieces, and the window's first label
// finds both done (fontconfig is thread-safe, and Qt's font list is shared between threads under
// its own lock). Start it once the environment is set: the thread reads it.
class FontConfigWarmUp
{
public:
    FontConfigWarmUp();
    // Joins the thread (done long since by the time the window is up).
    ~FontConfigWarmUp();
    // The GUI application object exists: Qt's font list may be built.
    void applicationReady();
    // Waits for the thread; main() does so once the window is on screen, before anything that
    // may still change the environment runs. Without applicationReady() Qt's fonts are left
    // alone.
    void finish();
    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

private:
    enum class Next { Wait, QtFonts, Stop };
    void run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    Next m_next = Next::Wait;
    std::thread m_thread; // last: it starts once the members above exist
};
