#include "widgets/PageControl.h"

#include <QTabBar>

PageControl::PageControl(QWidget *parent) : QTabWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    tabBar()->setExpanding(false);
    tabBar()->setDrawBase(false);
    applyTabStyle();
}

void PageControl::setTabWidth(int width) {
    tabWidth_ = width;
    applyTabStyle();
}

void PageControl::showOnly(QWidget *page) {
    const int shown = indexOf(page);
    setTabVisible(shown, true);
    setCurrentIndex(shown);
    for (int i = 0; i < count(); ++i)
        if (i != shown)
            setTabVisible(i, false);
}

void PageControl::applyTabStyle() {
    QString style =
        QStringLiteral("QTabBar::tab { height: %1px; margin: 0px; padding: 0px; border: 1px solid "
                       "#8a9a9a; border-radius: 3px; background: #e8ecd0; }"
                       "QTabBar::tab:selected { background: #fdfdcc; }")
            .arg(TabHeight - 2);
    if (tabWidth_ > 0)
        style += QStringLiteral("QTabBar::tab { min-width: %1px; max-width: %1px; }").arg(tabWidth_ - 2);
    // On the tab bar alone: a style sheet on the page control would restyle every control of its pages.
    tabBar()->setStyleSheet(style);
}
