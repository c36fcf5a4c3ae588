#include "widgets/PageControl.h"

#include <QPainter>
#include <QTabBar>

// The tab strip: each tab a framed button, the current one lighter, its caption centred. Drawn here
// rather than by a style sheet, which would bring the style sheet engine into the start of the program.
class PageTabBar : public QTabBar {
public:
    explicit PageTabBar(QWidget *parent) : QTabBar(parent) {}
    // 0: as wide as its caption.
    int tabWidth = 0;

protected:
    QSize tabSizeHint(int index) const override {
        const int width =
            tabWidth > 0 ? tabWidth : fontMetrics().horizontalAdvance(tabText(index)) + 2 * BorderWidth;
        return {width, PageControl::TabHeight};
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < count(); ++i) {
            const QRect tab = tabRect(i);
            if (!isTabVisible(i) || tab.isEmpty())
                continue;
            painter.setPen(BorderColor);
            painter.setBrush(i == currentIndex() ? CurrentColor : TabColor);
            painter.drawRoundedRect(QRectF(tab).adjusted(0.5, 0.5, -0.5, -0.5), CornerRadius, CornerRadius);
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(tab, Qt::AlignCenter, tabText(i));
        }
    }

private:
    static constexpr int BorderWidth = 1;
    static constexpr qreal CornerRadius = 3;
    inline static const QColor BorderColor{0x8a, 0x9a, 0x9a};
    inline static const QColor TabColor{0xe8, 0xec, 0xd0};
    inline static const QColor CurrentColor{0xfd, 0xfd, 0xcc};
};

PageControl::PageControl(QWidget *parent) : QTabWidget(parent), tabs_(new PageTabBar(this)) {
    setTabBar(tabs_);
    setFocusPolicy(Qt::NoFocus);
    tabs_->setFocusPolicy(Qt::NoFocus);
    tabs_->setExpanding(false);
    tabs_->setDrawBase(false);
}

int PageControl::TabWidth() const {
    return tabs_->tabWidth;
}

void PageControl::setTabWidth(int width) {
    tabs_->tabWidth = width;
    // The tabs take their new size hints.
    tabs_->setIconSize(tabs_->iconSize());
    updateGeometry();
}

void PageControl::showOnly(QWidget *page) {
    const int shown = indexOf(page);
    setTabVisible(shown, true);
    setCurrentIndex(shown);
    for (int i = 0; i < count(); ++i)
        if (i != shown)
            setTabVisible(i, false);
}
