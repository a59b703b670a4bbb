/*
 * Builds the dialog frame that the program's windows share: two raised panels, a banner and
 * program title in the top one, an Exit button in the bottom one, with the client size fixed at
 * the end. SetClientSize and SetResizableClientSize add the stored menu-bar height to the window's
 * height and then call PlacePanels, which resizeEvent also calls, so the panels keep the client
 * width and stay at its top and bottom. AddMenuBar moves the controls made so far into a
 * client-area widget below the bar. ClientArea and ClientSize give the same answers whether or not
 * that has happened.
 */
#include "TOrvantaMasterForm.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSizeGrip>

#include "ControlFactory.h"
#include "OrvantaFonts.h"
#include "WindowPlacement.h"

namespace {

// The frame's own client area; the outer size with the title bar and a dialog
// border comes to about 532 x 377.
constexpr int FrameClientWidth = 524;
constexpr int FrameClientHeight = 350;

const QColor Navy(0x00, 0x00, 0x80);
const QColor Olive(0x80, 0x80, 0x00);

// The panel is left unplaced: PlacePanels sets its geometry every time the size changes.
QFrame* RaisedPanel(QWidget* parent, const QString& name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

// Only the WindowText role of this label's own palette changes, so other labels keep the default
// text colour.
void Colour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

}  // namespace

TOrvantaMasterForm::TOrvantaMasterForm(QWidget* parent) : QDialog(parent) {
    setObjectName("OrvantaMasterForm");
    setWindowTitle("Orvanta");
    setFont(OrvantaFonts::WindowText());
    setSizeGripEnabled(false);

    Panel1 = RaisedPanel(this, "Panel1");
    QFont banner = OrvantaFonts::Arial(19);
    banner.setBold(true);
    banner.setItalic(true);
    // Right-aligned in a box from x 353 to 517, so the banner ends 7 pixels inside the 524-wide
    // client area.
    Label1 = ControlFactory::FixedLabel(Panel1, "Label1", "Tallyworks", QRect(353, 7, 164, 27),
                                        Qt::AlignRight | Qt::AlignTop, true);
    Label1->setFont(banner);
    Colour(Label1, Navy);

    QFont title = OrvantaFonts::Arial(19);
    title.setBold(true);
    ProgramTitleLabel = new QLabel("Example Program Name", Panel1);
    ProgramTitleLabel->setObjectName("ProgramTitleLabel");
    ProgramTitleLabel->setFont(title);
    Colour(ProgramTitleLabel, Olive);
    ProgramTitleLabel->move(8, 8);
    // Fits the label to its text as measured in the bold font set above, so setFont has to come
    // first.
    ProgramTitleLabel->adjustSize();

    Panel2 = RaisedPanel(this, "Panel2");
    ExitButton = ControlFactory::Button(Panel2, "ExitButton", "Exit", QRect(432, 8, 81, 25));
    connect(ExitButton, &QPushButton::clicked, this, &TOrvantaMasterForm::ExitButtonClick);

    // No menu bar exists yet, so the window becomes exactly 524 x 350.
    SetClientSize(FrameClientWidth, FrameClientHeight);
}

void TOrvantaMasterForm::ExitButtonClick() {
    close();
}

void TOrvantaMasterForm::SetClientSize(int width, int height) {
    // setFixedSize makes the minimum equal the maximum, which AddMenuBar later reads as a fixed
    // border.
    setFixedSize(width, height + MenuBarHeight());
    PlacePanels();
}

void TOrvantaMasterForm::SetResizableClientSize(int minimumWidth, int minimumHeight) {
    setMinimumSize(minimumWidth, minimumHeight + MenuBarHeight());
    // Lifts a maximum left by an earlier SetClientSize, so the window can grow.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(minimumWidth, minimumHeight + MenuBarHeight());
    setSizeGripEnabled(true);
    PlacePanels();
}

void TOrvantaMasterForm::AddMenuBar(const QList<QMenu*>& menus) {
    // A second call does nothing, so controls are never moved twice.
    if (MenuBar != nullptr) return;
    // These three are read while the bar height is still 0, so they are client sizes; fixed tells
    // which sizing call made them.
    const QSize client = size();
    const bool fixed = minimumSize() == maximumSize();
    const QSize leastClient = minimumSize();
    FClientArea = new QWidget(this);
    FClientArea->setObjectName("ClientArea");
    // Windows owned by this one (results windows, dialogs) stay where they
    // are, and so does the size grip, which the dialog keeps in its corner.
    QSizeGrip* grip = nullptr;
    for (QObject* child : children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // The client area is itself a child by now and must not be moved into itself.
        if (control == nullptr || control == FClientArea || control->isWindow()) continue;
        if (auto* found = qobject_cast<QSizeGrip*>(control)) {
            grip = found;
            continue;
        }
        const QRect place = control->geometry();
        control->setParent(FClientArea);
        control->setGeometry(place);
    }
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName("MenuBar");
    // The window's height is fixed with the bar inside it, whatever the desktop.
    MenuBar->setNativeMenuBar(false);
    for (QMenu* menu : menus) MenuBar->addMenu(menu);
    // Taken once; PlacePanels and every sizing call use this stored value.
    FMenuBarHeight = MenuBar->sizeHint().height();
    // Rebuilds the limits with the bar included, e.g. a fixed 524 x 350 with a 21-pixel bar
    // becomes 524 x 371.
    if (fixed) SetClientSize(client.width(), client.height());
    else SetResizableClientSize(leastClient.width(), leastClient.height());
    // A resizable window already larger than its minimum keeps its current client size instead of
    // shrinking to the minimum.
    resize(client.width(), client.height() + MenuBarHeight());
    // The client area and bar were created after the grip and would otherwise cover it.
    if (grip != nullptr) grip->raise();
}

QWidget* TOrvantaMasterForm::ClientArea() {
    return FClientArea != nullptr ? FClientArea : this;
}

QSize TOrvantaMasterForm::ClientSize() const {
    return size() - QSize(0, MenuBarHeight());
}

int TOrvantaMasterForm::MenuBarHeight() const {
    return FMenuBarHeight;
}

void TOrvantaMasterForm::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    QRect place = geometry();
    // The available geometry leaves out task bars, so the window is centred on the usable part of
    // the screen.
    place.moveCenter(screen->availableGeometry().center());
    move(place.topLeft());
}

void TOrvantaMasterForm::PlaceBesideOwner() {
    const auto* owner = qobject_cast<const TOrvantaMasterForm*>(parentWidget());
    if (owner == nullptr || owner->screen() == nullptr) return;
    // Before it is first shown the window has no frame yet: it will get one
    // as wide as its owner's.
    const QSize frame = size() + owner->frameGeometry().size() - owner->size();
    move(::PlaceBesideOwner(owner->screen()->availableGeometry(), owner->frameGeometry(), owner->KeptInSight(),
                            frame)
             .topLeft());
}

void TOrvantaMasterForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    PlacePanels();
}

void TOrvantaMasterForm::keyPressEvent(QKeyEvent* event) {
    // Accepting the key here keeps QDialog from rejecting and closing the window on Escape.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TOrvantaMasterForm::PlacePanels() {
    const QSize client = ClientSize();
    if (MenuBar != nullptr) {
        // The bar spans the whole window width; the client area sits directly below it.
        MenuBar->setGeometry(0, 0, width(), MenuBarHeight());
        FClientArea->setGeometry(0, MenuBarHeight(), client.width(), client.height());
    }
    // Coordinates are relative to the panels' parent, which is the client area once a bar exists,
    // so y 0 is just under the bar.
    Panel1->setGeometry(0, 0, client.width(), PanelHeight);
    // For a 350-high client area the bottom panel starts at y 309.
    Panel2->setGeometry(0, client.height() - PanelHeight, client.width(), PanelHeight);
}
