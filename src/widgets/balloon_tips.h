// File: balloon_tips.h
// The window's balloon tips: one tip per registered control, shown while the mouse rests on
// it, also while the window is inactive (Qt's own tooltips wait for an active window). The
// tip is a frameless, never-focused, always-on-top window of its own.
#pragma once

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

namespace quillet::widgets {

class BalloonTip;

class BalloonTips : public QObject {
    Q_OBJECT

public:
    // The mouse must rest this long on a control before its tip shows.
    static constexpr int kDelayMs = 500;

    // Tips for the controls of window; they live as long as it does.
    explicit BalloonTips(QWidget* window);
    ~BalloonTips() override;

    // Registers the tip of control, replacing an earlier one; an empty text removes it.
    void add(QWidget* control, const QString& text);

    // The back colour and text colour of every tip, also of one showing now.
    void setColors(const QColor& back, const QColor& text);


    // The text of the tip showing now, or an empty text when none shows.
    QString shownText() const;

    // The tip's own window (hidden while no tip shows), for tests and screenshots.
    QWidget* balloon() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arm(QWidget* control);
    void showArmed();
    void hideTip();

    QHash<const QObject*, QString> m_texts;
    QPointer<QWidget> m_armed;
    const QObject* m_showingFor = nullptr; // compared only, never used
    // A click hides the tip of a control until the mouse leaves it.
    const QObject* m_silenced = nullptr;
    QTimer m_delay;
    QPointer<BalloonTip> m_balloon;
};

} // namespace quillet::widgets
