#pragma once

#include <QWidget>

#include <optional>

// Whether a master station is plugged in: a round light, green when it is and red when not, and the
// words beside it.
class StationIndicator : public QWidget {
    Q_OBJECT
public:
    explicit StationIndicator(QWidget *parent = nullptr);

    void setPresent(std::optional<bool> present);
    std::optional<bool> present() const { return present_; }
    QString text() const;
    QColor lightColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::optional<bool> present_;
};
