#pragma once

#include "capture/SnipDesktop.h"

// Scripted screens, pointer and still images for the capture, installed for one scope.
class FakeSnipDesktop final : public SnipDesktop
{
public:
    struct Screen
    {
        QRectF frame; // global points, bottom-left
        double scale;
        QImage image; // what a screenshot of it returns
    };

    QList<SnipScreen> screens() override
    {
        QList<SnipScreen> list;
        for (const Screen &s : m_screens)
            list.append({nullptr, s.frame, s.scale});
        return list;
    }
    QPointF pointerLocation() override { return m_pointer; }
    QImage screenshot(const SnipScreen &screen) override
    {
        ++m_screenshots;
        for (const Screen &s : m_screens) {
            if (s.frame == screen.frame)
                return s.image;
        }
        return {};
    }

    QList<Screen> m_screens;
    QPointF m_pointer;
    int m_screenshots = 0;
};

// Installs a FakeSnipDesktop and puts the previous desktop back at the end of the scope.
class ScopedSnipDesktop
{
public:
    ScopedSnipDesktop()
    {
        auto fake = std::make_unique<FakeSnipDesktop>();
        m_fake = fake.get();
        m_previous = SnipDesktop::install(std::move(fake));
    }
    ~ScopedSnipDesktop() { SnipDesktop::install(std::move(m_previous)); }
    ScopedSnipDesktop(const ScopedSnipDesktop &) = delete;
    ScopedSnipDesktop &operator=(const ScopedSnipDesktop &) = delete;

    FakeSnipDesktop *operator->() const { return m_fake; }
    FakeSnipDesktop *get() const { return m_fake; }

private:
    FakeSnipDesktop *m_fake = nullptr;
    std::unique_ptr<SnipDesktop> m_previous;
};
