/*
 * Gives TPageControl a tab bar whose tabs are TabWidth by TabHeight pixels whatever their
 * captions. The minimum hint returns the same size, so Qt has no smaller size to shrink a tab to.
 */
#include "TPageControl.h"

#include <QTabBar>

namespace {

class FixedSizeTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int) const override { return QSize(TPageControl::TabWidth, TPageControl::TabHeight); }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

}  // namespace

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
    setTabBar(new FixedSizeTabBar(this));
}
