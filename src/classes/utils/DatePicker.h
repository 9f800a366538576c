#pragma once

#include "Clock.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPainter;

// The month calendar with which every screen lets the coach pick a day: Italian names, Monday
// first, the open season's match and training days marked when it is made with a season id. A
// tapped day is reported as "dd/mm/yyyy" through selected(); the picker does not close itself on a
// day, its caller removes it (and the dimming layer of showOver()) on that signal. A tap on the
// dimming layer of showOver() takes both away and reports nothing.
//
// Made by the training and match headers and the player form without a season, and by the
// statistics screens with the open season's id and setDatum() before each showing.
class DatePicker : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 920;
    static constexpr int HEIGHT = 700;
    // Where the picker stands on the 1280x800 stage: centred.
    static constexpr int STAGE_X = 190;
    static constexpr int STAGE_Y = 50;

    // One day of the month on display, where it is drawn and what it carries.
    struct Giorno
    {
        int day = 0;
        int row = 0;    // 0 for the row of day 1
        int column = 0; // 0 Monday to 6 Sunday
        QRect rect;     // its tile, in the picker's coordinates
        QString chiave; // ddMMyyyy, zero-filled
        bool partita = false;
        bool allenamento = false;
        bool preset = false; // the preset date: drawn dimmed
        bool oggi = false;   // the creation day: its number bold and orange
    };

    // -1: no season, no marks. Any other id reads that season's match and training days once, now.
    // oggi is the day taken as today (the creation day), which is also the first preset date.
    explicit DatePicker(int idStagione = -1, QWidget *parent = nullptr, const QDate &oggi = Clock::today());

    // The preset date, shown (dimmed) the next time the picker is shown. Month 1 to 12.
    void setDatum(int day, int month, int year);
    // The text of the last tapped day, "05/03/2024"; empty before any tap.
    QString getDatum() const { return m_datum; }

    // Puts the dimming layer over the whole container and the picker above it, at its place.
    void showOver(QWidget *container);
    // Takes the picker and its dimming layer away; the picker itself is deleted later.
    void dismiss();
    // A press on the layer (the dimming layer of the caller's own, or that of showOver()) hides the
    // picker and the layer and reports no day: the coach's way out without a pick.
    void closeOnPress(QWidget *layer);

    // --- The month on display -----------------------------------------------------------------
    int shownMonth() const { return m_month; }
    int shownYear() const { return m_year; }
    // "Settembre 2024".
    QString titolo() const;
    const QList<Giorno> &giorni() const { return m_giorni; }
    int rows() const;
    // Where the weekday label of the column (0 Monday) is drawn: over the column's tiles.
    static QRect weekdayRect(int column);
    QRect prevArrowRect() const;
    QRect nextArrowRect() const;
    void showPreviousMonth();
    void showNextMonth();

    // --- The calendar ---------------------------------------------------------------------------
    static const QStringList &MESI();
    static const QStringList &GIORNI_SETTIMANA();
    static bool isBisestile(int year);
    static int giorniDelMese(int month, int year);
    // Weekday of the first of the month, Monday = 1 to Sunday = 7 (proleptic Gregorian calendar).
    static int primoGiorno(int month, int year);
    // Rows, columns and tiles of one month, without marks.
    static QList<Giorno> layoutMonth(int month, int year);
    static QString chiave(int day, int month, int year);

    // The two marks, drawn in the box given; other screens may use them too.
    static void paintIconaPartita(QPainter &p, const QRectF &box);
    static void paintIconaAllenamento(QPainter &p, const QRectF &box);

signals:
    // A day was tapped; getDatum() already gives it.
    void selected(const QString &datum);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class Hit
    {
        None,
        Prev,
        Next,
        Day
    };
    struct Target
    {
        Hit hit = Hit::None;
        int index = -1;
        bool operator==(const Target &o) const { return hit == o.hit && index == o.index; }
    };

    void drawMonth(int month, int year);
    Target targetAt(const QPoint &pos) const;
    void setHover(const Target &target);

    QSet<QString> m_partite;
    QSet<QString> m_allenamenti;
    QDate m_oggi;
    QDate m_preset;
    int m_month = 1;
    int m_year = 2000;
    QList<Giorno> m_giorni;
    QString m_datum;
    Target m_hover;
    Target m_pressed;
    // The preset tile loses its dimming once the pointer has left it, until the month is drawn again.
    bool m_presetDimmed = true;
    QPointer<QWidget> m_trasparenza;
    QPointer<QWidget> m_closingLayer;
};
