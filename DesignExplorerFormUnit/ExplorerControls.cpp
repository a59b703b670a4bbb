/*
 * Builds the explorer's controls with their object names set, and holds the plot and save-dialog
 * steps the tabs share. Each New function except NewAction makes its widget without a parent, so
 * the widget is owned by whatever layout or widget it is later added to. NewAction instead parents
 * the action to `owner` and adds it there.
 */
#include "ExplorerControls.h"

#include <QAction>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLegend>
#include <QToolTip>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

QPushButton* NewButton(const QString& name, const QString& caption) {
    auto* button = Named(new QPushButton(caption), name);
    // With autoDefault off, the button does not become the dialog's default when it takes focus.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* NewEdit(const QString& name, const QString& help, int maximumWidth) {
    auto* edit = Named(new QLineEdit, name);
    edit->setToolTip(help);
    edit->setMaximumWidth(maximumWidth);
    return edit;
}

QLineEdit* NewRangeEdit(const QString& name, const QString& help) {
    QLineEdit* edit = NewEdit(name, help);
    edit->setPlaceholderText("FROM:TO:STEP");
    edit->setMinimumWidth(110);
    return edit;
}

QSpinBox* NewSpinBox(const QString& name, int most) {
    auto* spin = Named(new QSpinBox, name);
    // Zero is the only bound the field enforces by default, so a negative count cannot be entered
    // but any too-large one can.
    spin->setRange(0, most);
    spin->setAccelerated(true);
    // Narrower than the widest number, which would push its label out.
    spin->setMinimumWidth(80);
    return spin;
}

QAction* NewAction(QWidget* owner, const QString& name, const QString& caption, const QKeySequence& shortcut) {
    auto* action = Named(new QAction(caption, owner), name);
    action->setShortcut(shortcut);
    // The shortcut fires only while focus is in the owner or one of its children, so several tabs
    // can give their actions the same key.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    owner->addAction(action);
    return action;
}

QTableWidgetItem* TableCell(const std::string& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setTextAlignment(alignment);
    return item;
}

void StyleCompactPlot(QChartView* view) {
    view->setRenderHint(QPainter::Antialiasing);
    QChart* chart = view->chart();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
}

void ClearPlot(QChart* chart) {
    QToolTip::hideText();
    chart->removeAllSeries();
    // removeAxis hands each axis back to the caller, so each one is deleted here; without that,
    // every redraw would leave its axes behind.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

QString AskSavePath(QWidget* parent, const QString& caption, const QString& fileName, const QString& filter) {
    // The dialog opens in the home folder with fileName already filled in, listing only the files
    // that match the filter.
    return QFileDialog::getSaveFileName(parent, caption, QDir::home().filePath(fileName), filter);
}
