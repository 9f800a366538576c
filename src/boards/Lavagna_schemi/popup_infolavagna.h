#pragma once

#include <QPixmap>
#include <QWidget>

// The exercise board's help page: what each toolbar button does, over a veil that covers the whole
// stage. The board's controller makes it at the first tap on btn_info and keeps it; a tap anywhere
// on it tells the controller, which takes it away.
class popup_infolavagna : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize PAGE{1200, 776};

    explicit popup_infolavagna(QWidget *parent = nullptr);

    static inline const QString TITOLO = QStringLiteral("Come si usa la lavagna");
    static inline const QString CHIUDI = QStringLiteral("Tocca in un punto qualsiasi per chiudere");

    // The page as drawn, once.
    const QPixmap &page() const { return m_page; }

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_page;
};
