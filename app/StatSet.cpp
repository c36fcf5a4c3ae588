/*
 * Builds the frameless countdown window and leaves its running to others. The constructor stacks a
 * panel of fixed height over one that takes the remaining room, and hides a label inside the lower
 * one. SetTarget() keeps the target time and that label's text in step, without checking the
 * format.
 */
#include "app/StatSet.h"

#include "widgets/FormStyle.h"
#include "widgets/Panel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

// Null until RunProgram has made the window, and again after the event loop returns, so code that
// can run outside that span must check it.
TForm2 *Form2 = nullptr;

namespace {
QFont tahoma(int pixelSize, bool bold) {
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}
} // namespace

TForm2::TForm2(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(253, 253, 204));
    setPalette(p);
    setFont(tahoma(13, false));
    resize(DesignClientWidth, DesignClientHeight);
    // The window must already have its design size here. On a 1920 by 1080 screen at the origin
    // its corner lands at (959 - 318, 539 - 292) = (641, 247).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel1 = new Panel(QStringLiteral("Clear"), this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setColor(QColor(79, 112, 113));
    Panel1->setFontColor(Qt::white);
    Panel1->setFont(tahoma(48, true));
    Panel1->setFixedHeight(65);
    auto *top = new QVBoxLayout;
    top->setContentsMargins(50, 50, 50, 25);
    top->addWidget(Panel1);
    layout->addLayout(top);

    Panel2 = new Panel(QStringLiteral("3"), this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setColor(QColor(79, 112, 113));
    Panel2->setFontColor(QColor(255, 0, 0));
    Panel2->setFont(tahoma(333, true));
    auto *fill = new QVBoxLayout;
    fill->setContentsMargins(50, 25, 50, 50);
    fill->addWidget(Panel2, 1);
    layout->addLayout(fill, 1);

    // A child of Panel2 outside any layout, so it takes no room from the panels.
    Label1 = new QLabel(Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(tahoma(13, true));
    Label1->setAlignment(Qt::AlignCenter);
    FormStyle::setTextColor(Label1, Qt::red);
    Label1->setVisible(false);
}

void TForm2::ShowMaximized() {
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    showMaximized();
}

void TForm2::SetTarget(const QString &target) {
    target_ = target;
    Label1->setText(target);
}
