#pragma once
// The window's menu, where desktop players look for the game's choices:
// Fullscreen, Zoom in, Zoom out, the game's own size, Sound, High contrast,
// Steady target and Read me, each with its key, the switches checked where
// they are on. Its items are the window's own actions (actions.h), so that
// each does exactly what its key does. Opened by a right click where a
// click would act on no control, and by the Menu key and Shift+F10 (at
// the focused control, else at the design's centre). Qt's menu is read by
// assistive technology as any menu is.

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPoint>

class QMenu;
class vorlane;

class ContextMenu : public QObject {
    Q_OBJECT
public:
    // Made by the window, beside its actions.
    explicit ContextMenu(vorlane& window);
    ~ContextMenu() override;
    static ContextMenu& of(const vorlane& window);

    // Made when first asked for, so that a game that never opens it does
    // not pay for it.
    QMenu& menu();
    // The keys that open it.
    static QList<QKeySequence> keys();
    // Opens it at a point of the window.
    void open(QPoint windowPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openByKey();

    vorlane& w_;
    QMenu* menu_ = nullptr;
};
