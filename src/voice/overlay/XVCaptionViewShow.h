#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QLabel;
class QTimer;
class QWidget;

// The caption band: a grey strip across the bottom of the main screen with a spoken text (in the
// caption colour of the settings) and its translation below it, centred, two lines each (more,
// and a taller band, for texts that need them). A text
// with a translation is cleared 6 seconds later; the band itself stays until dismiss(). Nothing
// in the application shows it yet.
//
// Every operation may be called from any thread; the window work happens on the main thread.
// The band never takes the focus from the application the user is typing into.
class XVCaptionViewShow : public QObject
{
    Q_OBJECT
public:
    static constexpr int clearWordDelayMs = 6000;
    static constexpr int dismissDelayMs = 1300;

    static XVCaptionViewShow *sharedXVCaptionViewShow();

    XVCaptionViewShow();
    ~XVCaptionViewShow() override;
    XVCaptionViewShow(const XVCaptionViewShow &) = delete;
    XVCaptionViewShow &operator=(const XVCaptionViewShow &) = delete;

    // Created on first access (main thread only).
    QWidget *speechWindow();
    QLabel *tipTextView();
    QLabel *tipTanslateView();

    // Shows both texts; a pending dismiss is cancelled, and a pending clearing is replaced by a
    // new one when the translation is not empty.
    void showSpeechView(const QString &speech, const QString &translate);
    // Hides the band 1.3 seconds later.
    void dismiss();

    // The pending clearing of both texts, if any.
    QTimer *clearWordTimer() const { return m_clearWordTimer; }
    // Stores `timer` only while none is held (a held one is kept); the object takes it.
    void setClearWordTimer(QTimer *timer);
    void clearWordTimerRelease();
    // The pending hide, if any.
    QTimer *dismissTimer() const;

private:
    void onMain(std::function<void()> body);
    void placeWindow();
    // Sizes the fields to their texts' lines and the band to the fields.
    void layoutFields();

    QPointer<QWidget> m_speechWindow;
    QLabel *m_tipTextView = nullptr;
    QLabel *m_tipTanslateView = nullptr;
    QPointer<QTimer> m_clearWordTimer;
    QTimer *m_dismissTimer = nullptr;
};
