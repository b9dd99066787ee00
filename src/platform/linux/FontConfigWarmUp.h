#pragma once

#include <thread>

// The first text the window lays out waits for fontconfig to read its configuration and its font
// caches, some 10 ms. A warm-up made in main() before the application object does that on a thread
// of its own while the application object connects to the display, and Qt then finds it done
// (fontconfig is thread-safe). Start it once the environment is set: the thread reads it.
class FontConfigWarmUp
{
public:
    FontConfigWarmUp();
    // Joins the thread (done long since by the time the window is up).
    ~FontConfigWarmUp();
    // Waits for the thread; main() does so once the window is on screen, before anything that
    // may still change the environment runs.
    void finish();
    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

private:
    std::thread m_thread;
};
