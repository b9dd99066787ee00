#pragma once

#include <QStringList>

// Notes each descriptor that is made without close-on-exec while a probe lives: a process started
// meanwhile on another thread would inherit it, even when a second call sets the flag right after.
// The test program's pipe(), pipe2(), dup() and socketpair() go through the probe (they are
// defined in it, for the code of the program and of its libraries alike) and then on to the C
// library's.
class DescriptorProbe
{
public:
    DescriptorProbe();
    ~DescriptorProbe();
    DescriptorProbe(const DescriptorProbe &) = delete;
    DescriptorProbe &operator=(const DescriptorProbe &) = delete;

    // The calls that made one ("pipe", "dup", "socketpair"), in order.
    QStringList leaks() const;
};
