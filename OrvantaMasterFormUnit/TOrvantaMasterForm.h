#pragma once
// The frame every window of the program is built on: a title panel at the top
// with the banner and the program title, and a bottom panel with an Exit button.
// The panels span the full width; the title panel stays at the top and the
// bottom panel at the bottom whatever size a derived window chooses.
//
// A window may have a menu bar above all that (AddMenuBar): its controls then
// move into a client area below the bar, keeping their places relative to it,
// and the window grows by the bar's height.

#include <QDialog>

class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

class TOrvantaMasterForm : public QDialog {
    Q_OBJECT

public:
    explicit TOrvantaMasterForm(QWidget* parent = nullptr);

    // The frame's controls, named as the layouts name them.
    QFrame* Panel1;              // title panel
    QLabel* Label1;              // the banner
    QLabel* ProgramTitleLabel;   // replaced by each derived window
    QFrame* Panel2;              // bottom panel
    QPushButton* ExitButton;

    static constexpr int PanelHeight = 41;

    // The menu bar, once added; null before.
    QMenuBar* MenuBar = nullptr;
    // What holds the controls: the client area below the menu bar, or the
    // window itself while it has none.
    QWidget* ClientArea();
    // The size of the client area (the window's size without a menu bar).
    QSize ClientSize() const;

    // The parts of this window, on the screen, that a window it owns should
    // leave in sight, the most important first; none when it may cover any.
    virtual QList<QRect> KeptInSight() const { return {}; }

public slots:
    // Closes the window that holds the button.
    void ExitButtonClick();

protected:
    // A dialog border: the client area is fixed at this size and cannot be resized.
    void SetClientSize(int width, int height);
    // A sizeable border instead: the client area opens at this size and can
    // be made larger, not smaller.
    void SetResizableClientSize(int minimumWidth, int minimumHeight);
    void CentreOnScreen();
    // A menu bar with these menus above the client area. Every control made
    // so far moves into the client area at the same place, so call it once
    // the controls are made and before the tab order is set.
    void AddMenuBar(const QList<QMenu*>& menus);
    // A window owned by another (its parent window) moves beside its owner
    // (see WindowPlacement.h), clear of what the owner keeps in sight.
    void PlaceBesideOwner();

    void resizeEvent(QResizeEvent* event) override;
    // Escape does nothing: the program's windows have no cancel button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PlacePanels();
    int MenuBarHeight() const;

    QWidget* FClientArea = nullptr;
    // Taken when the bar is added: the window's height does not follow the
    // bar's later changes.
    int FMenuBarHeight = 0;
};
