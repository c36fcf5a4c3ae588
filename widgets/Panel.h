#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

class QPainter;

// A flat panel that paints its background and its caption. Children are placed by a layout of the
// panel's own; the caption is drawn beneath them.
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(const QString &caption = {}, QWidget *parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString &caption);
    void setCaptionAlignment(Qt::Alignment alignment);
    Qt::Alignment CaptionAlignment() const { return alignment_; }
    void setShowCaption(bool show);
    QColor Color() const { return color_; }
    void setColor(const QColor &color);
    QColor FontColor() const { return fontColor_; }
    void setFontColor(const QColor &color);
    // Draws the caption inset from the edges by these pixels (left, top, right).
    void setCaptionInset(int left, int top, int right);
    // Where the caption is drawn, in the panel's coordinates (one line, never wrapped).
    QRect captionArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    virtual QColor backgroundForState() const { return color_; }

private:
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    bool showCaption_ = true;
    QColor color_;
    QColor fontColor_ = Qt::black;
    int insetLeft_ = 0;
    int insetTop_ = 0;
    int insetRight_ = 0;
};

// A column of the Hardware Setup page: single-line border, caption at the top edge, 5-pixel margins.
class ColumnPanel : public Panel {
    Q_OBJECT
public:
    explicit ColumnPanel(const QString &caption = {}, QWidget *parent = nullptr);
};

// A large panel that serves as a button on a touch screen: it darkens under the pointer and while
// pressed, greys out when disabled, and emits clicked() when released over itself. Tab reaches it, a
// ring shows it has the keyboard focus, and Space or Enter presses it; a tap leaves the focus where it is, in
// the number field the keypad types into.
class ButtonPanel : public Panel {
    Q_OBJECT
public:
    static constexpr QRgb DefaultColor = qRgb(79, 112, 113);
    static constexpr QRgb FocusRingColor = qRgb(255, 196, 0); // amber: stands out on the panel and the window
    static constexpr int FocusRingWidth = 3;

    // The focus ring along the inside of `area`'s edges; a check box on a panel draws it too.
    static void DrawFocusRing(QPainter &painter, const QRect &area);

    explicit ButtonPanel(const QString &caption = {}, QWidget *parent = nullptr);

    // Raised bevel, as the "Exit" and "Return" panels have.
    void setRaised(bool raised);
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    QColor backgroundForState() const override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool hovered_ = false;
    bool pressed_ = false;
};
