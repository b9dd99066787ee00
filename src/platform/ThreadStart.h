#pragma once

#include <functional>

// What a thread of the program sets up for itself before its own work. Every thread the program
// starts calls ThreadStart::enter() first (QThread bodies, the receiver's reader threads), and
// jobs for the global thread pool go through ThreadStart::runInPool(), which calls it on the
// pool's thread. The crash writer sets the hook: an alternate signal stack belongs to one thread
// and only that thread can set it.
//
// Threads that libraries start for themselves never come here.
namespace ThreadStart {

using Hook = void (*)();

// Replaces the hook (null removes it). It may run many times on one thread and must be cheap
// after the first.
void setHook(Hook hook);
// Runs the hook on the calling thread.
void enter();
// QThreadPool::globalInstance()->start() of `job`, entering first.
void runInPool(std::function<void()> job);

} // namespace ThreadStart
