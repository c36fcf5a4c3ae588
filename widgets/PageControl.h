#pragma once

#include <QTabWidget>

class PageTabBar;

// A page control whose tabs are drawn as buttons of a settable width and a fixed height.
class PageControl : public QTabWidget {
    Q_OBJECT
public:
    static constexpr int TabHeight = 50;

    explicit PageControl(QWidget *parent = nullptr);

    int TabWidth() const;
    void setTabWidth(int width);
    // Shows `page` with its tab as the only one visible.
    void showOnly(QWidget *page);

private:
    PageTabBar *tabs_;
};
