/*
 * Treats a window's inputs as a document that is opened from and saved to scenario files, and
 * provides the File menu's open, recent and save entries. The window supplies Gather and Apply
 * callbacks. FSaved holds what was gathered at construction, open or save, and the window counts
 * as modified whenever a fresh Gather differs from it. An application-wide event filter queues a
 * recheck after input events so the title's [*] marker follows edits. A focus hook gives Ctrl+S to
 * a focused control that has its own Save. Open, open recent and closing all call
 * MayDiscardChanges first.
 */
#include "TScenarioDocument.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>

#include "FileWriter.h"
#include "RecentFiles.h"
#include "ScenarioFile.h"

namespace {

QAction* NewAction(QObject* owner, const QString& name, const QString& caption, const QKeySequence& key) {
    auto* action = new QAction(caption, owner);
    action->setObjectName(name);
    action->setShortcut(key);
    return action;
}

// Whether the control, or one that holds it within its window, has a Save
// of its own.
bool HasOwnSave(const QWidget* control, const QAction* scenarioSave) {
    // Walks from the control up through its parents and stops after the enclosing window, so an
    // action on another window is never found.
    for (; control != nullptr; control = control->isWindow() ? nullptr : control->parentWidget())
        for (const QAction* action : control->actions())
            if (action != scenarioSave && action->shortcut() == QKeySequence(QKeySequence::Save)) return true;
    return false;
}

// Events after which what a user typed or chose may have changed, and the
// showing and hiding of a window (the explorer's inputs belong to the
// scenario while it is open).
bool MayChangeInputs(const QObject* watched, const QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
        case QEvent::Drop:
            return true;
        case QEvent::Show:
        case QEvent::Hide: {
            const auto* widget = qobject_cast<const QWidget*>(watched);
            return widget != nullptr && widget->isWindow();
        }
        default:
            return false;
    }
}

}  // namespace

TScenarioDocument::TScenarioDocument(QWidget* window, Windows windows)
    : QObject(window), FWindow(window), FWindows(std::move(windows)) {
    OpenAction = NewAction(this, "OpenAction", "&Open…", QKeySequence::Open);
    SaveAction = NewAction(this, "SaveAction", "&Save", QKeySequence::Save);
    // Not QKeySequence::SaveAs, which some desktops leave without a key.
    SaveAsAction = NewAction(this, "SaveAsAction", "Save &As…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    ClearRecentAction = NewAction(this, "ClearRecentAction", "&Clear list", {});
    connect(OpenAction, &QAction::triggered, this, &TScenarioDocument::Open);
    connect(SaveAction, &QAction::triggered, this, &TScenarioDocument::Save);
    connect(SaveAsAction, &QAction::triggered, this, &TScenarioDocument::SaveAs);
    connect(ClearRecentAction, &QAction::triggered, this, [] { RecentFiles::Clear(); });
    // Runs on every focus change in the application, so the shortcut is decided again each time.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FollowFocus(now); });
    // Watches every object's events in the application, including those of other top-level windows
    // such as the explorer.
    qApp->installEventFilter(this);
    // A new window's starting contents count as saved, so it does not open marked as modified.
    FSaved = FWindows.Gather();
    ShowTitle();
}

void TScenarioDocument::FillFileMenu(QMenu* menu) {
    menu->addAction(OpenAction);
    QMenu* recent = menu->addMenu("Open &Recent");
    recent->setObjectName("OpenRecentMenu");
    // Rebuilt each time the menu opens, so files added or removed since the last fill show up.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { FillRecentMenu(recent); });
    FillRecentMenu(recent);
    menu->addSeparator();
    menu->addAction(SaveAction);
    menu->addAction(SaveAsAction);
}

void TScenarioDocument::FillRecentMenu(QMenu* menu) {
    menu->clear();
    const QStringList files = RecentFiles::List();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        // Numbered from 1 with mnemonics; for example, the third file reads "&3" followed by its
        // native path. The lambda captures the path by value, so each action keeps its own path.
        QAction* action = menu->addAction(QString("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        connect(action, &QAction::triggered, this, [this, path] { OpenRecent(path); });
    }
    menu->addSeparator();
    menu->addAction(ClearRecentAction);
    ClearRecentAction->setEnabled(!files.isEmpty());
}

bool TScenarioDocument::HasUnsavedChanges() const { return FWindows.Gather() != FSaved; }

void TScenarioDocument::ShowModified() { FWindow->setWindowModified(HasUnsavedChanges()); }

void TScenarioDocument::ShowTitle() {
    FWindow->setWindowTitle(FPath.isEmpty() ? QString("Absentia[*]")
                                            : QString("Absentia - %1[*]").arg(QFileInfo(FPath).fileName()));
    ShowModified();
}

bool TScenarioDocument::OpenFile(const QString& path) {
    // Named in full in a refusal, however it was given.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // The path is made absolute first, so the refusal and the recent list both name the file in
    // full. When Read is empty, nothing in the window changes.
    const Absentia::ScenarioReading reading = Absentia::ReadScenarioFile(absolute.toStdString());
    if (!reading.Read) {
        ShowFailure(FWindow, QString::fromStdString(reading.Refusal));
        return false;
    }
    // Gathered again after applying rather than keeping the file's contents, so anything the
    // window changes while applying does not count as an edit.
    FWindows.Apply(*reading.Read);
    FPath = absolute;
    // What the windows hold of the file.
    FSaved = FWindows.Gather();
    RecentFiles::Add(FPath);
    ShowTitle();
    return true;
}

bool TScenarioDocument::SaveTo(const QString& path) {
    const Absentia::Scenario scenario = FWindows.Gather();
    // An empty string means success; on failure FPath and FSaved keep their earlier values, so the
    // window still shows as modified.
    const std::string failure = Absentia::SaveScenarioFile(path.toStdString(), scenario);
    if (!failure.empty()) {
        ShowFailure(FWindow, QString::fromStdString(failure));
        return false;
    }
    FPath = QFileInfo(path).absoluteFilePath();
    FSaved = scenario;
    RecentFiles::Add(FPath);
    ShowTitle();
    return true;
}

bool TScenarioDocument::MayDiscardChanges() {
    if (!HasUnsavedChanges()) return true;
    const QString text = FPath.isEmpty() ? QString("Save the changes to this calculation?")
                                         : QString("Save the changes to %1?").arg(QFileInfo(FPath).fileName());
    QMessageBox box(QMessageBox::Warning, "Unsaved changes", text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, FWindow);
    box.setObjectName("UnsavedChangesBox");
    box.setInformativeText("What you typed since it was last saved is lost unless you save it.");
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        // Returns Save's own result, so a cancelled Save As dialog or a failed write abandons the
        // close or open that asked.
        case QMessageBox::Save: return Save();
        case QMessageBox::Discard: return true;
        default: return false;
    }
}

void TScenarioDocument::Open() {
    if (!MayDiscardChanges()) return;
    // Opens in the current file's folder, or in the home folder when nothing has been saved or
    // opened yet.
    const QString folder = FPath.isEmpty() ? QDir::homePath() : QFileInfo(FPath).absolutePath();
    QFileDialog dialog(FWindow, "Open", folder, FileFilter);
    dialog.setObjectName("OpenScenarioDialog");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    OpenFile(dialog.selectedFiles().front());
}

// With no file yet, Save behaves as Save As.
bool TScenarioDocument::Save() { return FPath.isEmpty() ? SaveAs() : SaveTo(FPath); }

bool TScenarioDocument::SaveAs() {
    const QString start = FPath.isEmpty() ? QDir::home().filePath("Untitled.absentia") : FPath;
    QFileDialog dialog(FWindow, "Save As", start, FileFilter);
    dialog.setObjectName("SaveScenarioDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension is given ".absentia".
    dialog.setDefaultSuffix("absentia");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    return SaveTo(dialog.selectedFiles().front());
}

void TScenarioDocument::OpenRecent(const QString& path) {
    // Gone before the question on unsaved changes, which it would make pointless.
    if (!QFileInfo(path).isFile()) {
        ShowFailure(FWindow, QString("Could not open %1: the file is no longer there.").arg(QDir::toNativeSeparators(path)));
        RecentFiles::Remove(path);
        return;
    }
    // Asked only once the file is known to exist.
    if (MayDiscardChanges()) OpenFile(path);
}

// The scenario's Ctrl+S yields to a Save of the control that holds the focus.
void TScenarioDocument::FollowFocus(QWidget* focus) {
    // An empty sequence removes the key while the menu entry stays usable.
    SaveAction->setShortcut(HasOwnSave(focus, SaveAction) ? QKeySequence() : QKeySequence(QKeySequence::Save));
}

bool TScenarioDocument::eventFilter(QObject* watched, QEvent* event) {
    // Checked once the event has done its work.
    if (MayChangeInputs(watched, event) && !FCheckPending) {
        FCheckPending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                FCheckPending = false;
                ShowModified();
            },
            Qt::QueuedConnection);
    }
    // Always passes the event on, so the filter only observes and never stops an event.
    return QObject::eventFilter(watched, event);
}
