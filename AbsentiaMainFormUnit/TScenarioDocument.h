#pragma once
// The calculation on screen as a scenario file (extension .absentia): the
// commands of the windows' File menus (Open… Ctrl+O, Open Recent, Save
// Ctrl+S, Save As… Ctrl+Shift+S), the title of the window it belongs to
// ("Absentia - herd.absentia", a "*" after it while there are unsaved
// changes; "Absentia" until a file is opened or saved), and the question
// Save / Discard / Cancel before unsaved changes would be lost.
//
// Unsaved changes: the scenario the windows hold now differs from the one
// last opened or saved, or at start from the one they started with. The
// files are read and written by the scenario file layer, which names the
// file in every refusal; a refused file changes nothing on screen.
//
// Ctrl+S goes to what holds the focus when that has a Save of its own (the
// iteration list, the explorer's plot); the results windows, which are
// windows of their own, keep theirs.

#include <QObject>
#include <QString>

#include <functional>

#include "Scenario.h"

class QAction;
class QMenu;
class QWidget;

class TScenarioDocument : public QObject {
    Q_OBJECT

public:
    struct Windows {
        // The scenario the windows hold now.
        std::function<Absentia::Scenario()> Gather;
        // Puts a scenario on screen.
        std::function<void(const Absentia::Scenario&)> Apply;
    };

    // `window` shows the title and owns the dialogs; the scenario the
    // windows hold now is the one saved so far.
    TScenarioDocument(QWidget* window, Windows windows);

    QAction* OpenAction;
    QAction* SaveAction;
    QAction* SaveAsAction;
    QAction* ClearRecentAction;

    static constexpr const char* FileFilter = "Absentia scenarios (*.absentia)";

    // The shared commands into a window's File menu, with its own Open Recent.
    void FillFileMenu(QMenu* menu);

    // The file opened or saved last; empty before.
    QString FilePath() const { return FPath; }
    bool HasUnsavedChanges() const;

    // Reads the file onto the screen without asking first; a refusal is
    // shown, changes nothing, and gives false.
    bool OpenFile(const QString& path);
    // Writes the windows' scenario to the file; a failure is shown and gives false.
    bool SaveTo(const QString& path);
    // With unsaved changes, asks whether to save them first: true when
    // saved or discarded, false when cancelled or the save failed.
    bool MayDiscardChanges();

    // Shows the title as the unsaved state stands now.
    void ShowModified();

public slots:
    // Asks for the file (after the question on unsaved changes), then opens it.
    void Open();
    // Saves to the file opened or saved last, else asks as Save As… does.
    bool Save();
    bool SaveAs();
    // A recent file; one that is gone is reported and leaves the list.
    void OpenRecent(const QString& path);

private:
    void FillRecentMenu(QMenu* menu);
    void FollowFocus(QWidget* focus);
    void ShowTitle();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* FWindow;
    Windows FWindows;
    QString FPath;
    Absentia::Scenario FSaved;
    bool FCheckPending = false;
};
