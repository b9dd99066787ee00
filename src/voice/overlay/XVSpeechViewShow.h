#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>

class QLabel;
class QTimer;
class QWidget;

// The small prompt near the bottom-right corner of the main screen: the only visible feedback of a
// voice session (press-type image, a short text, the microphone level).
//
// Every operation may be called from any thread; visible changes are made on the main thread, at
// once when already there, else posted to it. The window never takes the focus from the
// application the user is typing into.
class XVSpeechViewShow : public QObject
{
    Q_OBJECT
public:
    static XVSpeechViewShow *sharedXVSpeechViewShow();

    XVSpeechViewShow();
    ~XVSpeechViewShow() override;
    XVSpeechViewShow(const XVSpeechViewShow &) = delete;
    XVSpeechViewShow &operator=(const XVSpeechViewShow &) = delete;

    // YES while no prompt is shown.
    bool isLast() const { return m_isLast; }
    bool isShow() const { return m_isShow; }

    // Created on first use (main thread only).
    QWidget *speechWindow();
    QLabel *tipImageView();
    QLabel *tipTextView();
    QLabel *volumeView();
    // The pending delayed dismissal, if any (main thread only).
    QTimer *timer() const;

    // Names of the images on show ("SpeechLeft", "level_0", ...).
    QString tipImageName() const { return m_tipImageName; }
    QString volumeImageName() const { return m_volumeImageName; }

    void showSpeechView(const QString &text, qint64 type, qint32 bleEvent);
    void changePromptImgByType(qint64 type);
    void changePromptString(const QString &text);
    void changeVolumeLevel(qint32 level);
    void dismissWithFinishString(const QString &text);
    void dismissWithFinishString(const QString &text, double delayTime);
    void dismissSpeechView();
    void dismissSpeechView(double delayTime);
    void dismiss();

    QPoint getGlobalMouseLocation() const;
    QPoint getGlobalKeyboardLocation() const;

    // The image shown for a level (below 51 the lowest; digits 5 to 8 above).
    static QString volumeImageNameForLevel(qint32 level);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onMain(std::function<void()> body);
    void buildWindow();
    // Sizes the window to its text and places its views, mirrored right to left.
    void layoutWindow();
    void setTipText(const QString &text);
    void placeWindow();
    void setTipImage(const QString &name);
    void setVolumeImage(const QString &name);
    void scheduleDismiss(double seconds);
    void invalidateTimer();

    std::atomic<bool> m_isLast{true};
    std::atomic<bool> m_isShow{false};
    QPointer<QWidget> m_speechWindow;
    QLabel *m_tipImageView = nullptr;
    QLabel *m_tipTextView = nullptr;
    QLabel *m_volumeView = nullptr;
    QTimer *m_timer = nullptr;
    QString m_tipImageName;
    QString m_volumeImageName;
};
